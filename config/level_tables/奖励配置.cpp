#include "config/level_tables/奖励配置.h"

#include "config/neighbours/奖励模拟接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(奖励配置)

void 奖励配置::添加奖励行(std::vector<行>& out, ::奖励类型 kind, int item, int count, int chance) {
  if (count <= 0) return;
  auto r = std::make_shared<奖励Data>();
  r->奖励类型 = kind;
  r->item = item;
  r->Count = count;
  r->概率 = chance;
  out.push_back(std::move(r));
}

std::vector<奖励配置::行> 奖励配置::Get奖励数据(int id) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->奖励ID == id) out.push_back(r);
  return out;
}

std::vector<奖励配置::行> 奖励配置::预设奖励(int 离线奖励) const {
  std::vector<行> out;
  auto drawn = [&](::奖励类型 kind, int item, int count) {
    auto row = std::make_shared<奖励Data>();
    row->奖励类型 = kind;
    row->item = item;
    row->Count = count;
    out.push_back(std::move(row));
  };
  for (const auto& r : Get奖励数据(离线奖励)) {
    if (r->奖励类型 == ::奖励类型::随机武器碎片) {
      for (auto [weapon, count] :
           eng::Seam<奖励模拟接口>::Get().模拟一次随机武器(static_cast<武器品质枚举>(r->item), r->Count))
        drawn(::奖励类型::选定武器碎片, weapon, count);
    } else if (r->奖励类型 == ::奖励类型::装备碎片) {
      for (auto [piece, count] : eng::Seam<奖励模拟接口>::Get().模拟一次随机装备(r->Count)) drawn(::奖励类型::装备碎片, piece, count);
    } else {
      out.push_back(std::make_shared<奖励Data>(*r));
    }
  }
  return out;
}

namespace {

void CheckRewardRow(const 奖励Data& r, cfg::RowContext& ctx) {
  auto itemIs = [&](bool ok, const std::string& what) {
    if (!ok)
      ctx.Error("item",
                "expected " + what + " for a " + cfg::EnumText(r.奖励类型) + " reward, got " + std::to_string(r.item));
  };
  switch (r.奖励类型) {
    case ::奖励类型::货币:
      itemIs(cfg::IsMember(static_cast<货币枚举>(r.item)), "a 货币枚举 value");
      break;
    case ::奖励类型::随机武器碎片:
      itemIs(cfg::IsMember(static_cast<武器品质枚举>(r.item)), "a 武器品质枚举 value");
      break;
    case ::奖励类型::选定武器碎片:
    case ::奖励类型::指定武器:
      ctx.Ref("item", "武器", std::to_string(r.item));
      break;
    case ::奖励类型::主角碎片:
      ctx.Ref("item", "主角", std::to_string(r.item));
      break;
    case ::奖励类型::经验:
    case ::奖励类型::装备碎片:
      itemIs(r.item == 0, "0");
      break;
    default:
      break;
  }
  if (r.Count <= 0) ctx.Error("Count", "a reward row must give something");
  if (r.概率 > 100 && r.奖励类型 != ::奖励类型::指定武器)
    ctx.Error("概率", "above 100 only carries fragments on a 指定武器 row; use 0 for always");
}

}  // namespace

const cfg::TableSchema<奖励配置, 奖励Data>& 奖励配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<奖励配置, 奖励Data>();
    s.rows()
        .Add("Id", &奖励Data::Id).Key("奖励行")
        .Add("奖励ID", &奖励Data::奖励ID).Key("奖励", false)
        .Add("奖励类型", &奖励Data::奖励类型)
        .Add("item", &奖励Data::item)
        .Add("Count", &奖励Data::Count)
        .Add("概率", &奖励Data::概率)
        .Check(CheckRewardRow);
    return s;
  }();
  return schema;
}
