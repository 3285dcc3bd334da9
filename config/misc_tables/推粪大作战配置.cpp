/*
 * Finds the dung-beetle tuning by Id and declares its columns. One check looks at the values of a
 * single row, the other at the whole table, because a missing row cannot be noticed from any row
 * that is present.
 */
#include "config/misc_tables/推粪大作战配置.h"

CFG_REGISTER_TABLE(推粪大作战配置)

推粪大作战配置Data* 推粪大作战配置::根据Id获取数据(int Id) const {
  for (const auto& r : Datas)
    if (r->Id == Id) return r.get();
  return nullptr;
}

namespace {

void CheckBeetleRow(const 推粪大作战配置Data& r, cfg::RowContext& ctx) {
  // The first delay may be 0, so a beetle can come at once, whereas the interval below must be
  // positive.
  if (r.初始刷新时间 < 0) ctx.Error("初始刷新时间", "cannot be negative");
  if (r.间隔刷新时间 <= 0) ctx.Error("间隔刷新时间", "must be above 0, or beetles come every frame");
  if (r.初始刷新血量 <= 0) ctx.Error("初始刷新血量", "must be above 0");
  if (r.递增血量 < 0) ctx.Error("递增血量", "cannot be negative");
  if (r.移速 <= 0) ctx.Error("移速", "must be above 0");
  if (r.Buff池.empty()) ctx.Error("Buff池", "empty: a beetle has no affix to carry");
}

void CheckBeetleTable(const std::vector<推粪大作战配置Data>& rows, const std::vector<int>&, cfg::TableReport& rep) {
  for (const auto& r : rows)
    if (r.Id == 1) return;
  // Reached only when the loop found no row 1, also for an empty table; -1 is passed because no
  // row can be named.
  rep.Error(-1, "Id", "no row 1, which the dung-beetle mode reads");
}

}  // namespace

const cfg::TableSchema<推粪大作战配置, 推粪大作战配置Data>& 推粪大作战配置::Schema() {
  // The lambda runs once, on the first call, and later calls return the same schema object.
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<推粪大作战配置, 推粪大作战配置Data>();
    s.rows()
        .Add("Id", &推粪大作战配置Data::Id).Key("推粪大作战")
        .Add("初始刷新时间", &推粪大作战配置Data::初始刷新时间)
        .Add("间隔刷新时间", &推粪大作战配置Data::间隔刷新时间)
        .Add("初始刷新血量", &推粪大作战配置Data::初始刷新血量)
        .Add("递增血量", &推粪大作战配置Data::递增血量)
        .Add("移速", &推粪大作战配置Data::移速)
        .Add("Buff池", &推粪大作战配置Data::Buff池).Ref("武器词条")
        .Check(CheckBeetleRow)
        .CheckAll(CheckBeetleTable);
    return s;
  }();
  return schema;
}
