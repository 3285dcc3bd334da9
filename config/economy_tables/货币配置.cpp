/*
 * Defines the currency table's layout and checks, and answers lookups by scanning its rows. Get上限
 * and 检查体力 both go through Get货币, so a missing row reaches them as null. 检查体力 also writes to the
 * player record, which it gets through the seam.
 */
#include "config/economy_tables/货币配置.h"

#include <set>

#include "config/neighbours/玩家记录接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(货币配置)

namespace {

void CheckRow(const 货币Data& r, cfg::RowContext& ctx) {
  if (!cfg::IsMember(static_cast<货币枚举>(r.Id))) ctx.Error("Id", std::to_string(r.Id) + " is no 货币枚举 value");
  if (r.名字.empty()) ctx.Error("名字", "empty");
  if (r.上限 < 0) ctx.Error("上限", "must not be below 0");
}

// Every currency has its row: the stamina cap and the currency labels read them.
void CheckAll(const std::vector<货币Data>& rows, const std::vector<int>&, cfg::TableReport& report) {
  // The ids are gathered first so that every missing enum member gets its own error; -1 stands
  // where a row position would, since a missing row has none.
  std::set<int> ids;
  for (const auto& r : rows) ids.insert(r.Id);
  for (const auto& [value, name] : cfg::EnumInfo<货币枚举>::members)
    if (!ids.count(static_cast<int>(value))) report.Error(-1, "Id", "no row for 货币枚举 " + std::string(name));
}

}  // namespace

const 货币Data* 货币配置::Get货币(货币枚举 id) const {
  for (const auto& r : Datas)
    if (r->Id == static_cast<int>(id)) return r.get();
  return nullptr;
}

int 货币配置::Get上限(货币枚举 id) const {
  const 货币Data* r = Get货币(id);
  return r ? r->上限 : 0;
}

void 货币配置::检查体力() const {
  auto& record = eng::Seam<玩家记录接口>::Get();
  const int key = static_cast<int>(货币枚举::体力);
  if (record.有货币条目(key)) return;
  // Get上限 would turn a missing row into a cap of 0 and store that as a real entry; here nothing is
  // appended, so a later call can still add it.
  if (const 货币Data* r = Get货币(货币枚举::体力)) record.追加货币条目(key, r->上限);
}

const cfg::TableSchema<货币配置, 货币Data>& 货币配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<货币配置, 货币Data>();
    s.rows()
        .Add("Id", &货币Data::Id).Key("货币")
        .Add("名字", &货币Data::名字)
        .Add("path", &货币Data::path)
        .Add("Icon", &货币Data::Icon)
        .Add("上限", &货币Data::上限)
        .Check(CheckRow)
        .CheckAll(CheckAll);
    return s;
  }();
  return schema;
}
