#include "config/misc_tables/主角资源配置.h"

#include "config/neighbours/美术资源接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(主角资源配置)

eng::Task<eng::SkeletonDataAsset> 主角资源配置::Get主角资源(int id) const {
  std::shared_ptr<主角资源Data> row;
  for (const auto& r : Datas)
    if (r->Id == id) {
      row = r;
      break;
    }
  if (!row) co_return eng::SkeletonDataAsset{};
  if (row->resourcesPath.empty()) co_return co_await eng::Seam<美术资源接口>::Get().加载骨骼(row->assetbundleName, row->assetName);
  co_return 美术资源接口::内置骨骼(row->resourcesPath);
}

std::vector<int> 主角资源配置::解锁的角色s(int 关卡) const {
  std::vector<int> out;
  for (const auto& r : Datas)
    if (r->解锁 <= 关卡) out.push_back(r->Id);
  return out;
}

namespace {

void CheckHeroRow(const 主角资源Data& r, cfg::RowContext& ctx) {
  if (!cfg::IsMember(static_cast<主角Enum>(r.Id))) ctx.Error("Id", std::to_string(r.Id) + " is no 主角Enum hero");
  if (r.resourcesPath.empty()) {
    if (r.assetbundleName.empty()) ctx.Error("assetbundleName", "empty, and no built-in resourcesPath either");
    if (r.assetName.empty()) ctx.Error("assetName", "empty, and no built-in resourcesPath either");
  }
  if (r.解锁 < 0) ctx.Error("解锁", "cannot be negative");
}

}  // namespace

const cfg::TableSchema<主角资源配置, 主角资源Data>& 主角资源配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<主角资源配置, 主角资源Data>();
    s.rows()
        .Add("Id", &主角资源Data::Id).Key("主角")
        .Add("Name", &主角资源Data::Name)
        .Add("resourcesPath", &主角资源Data::resourcesPath)
        .Add("assetbundleName", &主角资源Data::assetbundleName)
        .Add("assetName", &主角资源Data::assetName)
        .Add("立绘bundle", &主角资源Data::立绘bundle)
        .Add("奖励path", &主角资源Data::奖励path)
        .Add("解锁", &主角资源Data::解锁)
        .Add("奖励Icon", &主角资源Data::奖励Icon)
        .Check(CheckHeroRow);
    return s;
  }();
  return schema;
}
