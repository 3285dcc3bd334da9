/*
 * Finds a companion seat by its number with a linear scan and declares the table's columns, keys
 * and row check.
 */
#include "config/misc_tables/小师妹配置.h"

CFG_REGISTER_TABLE(小师妹配置)

小师妹配置Data* 小师妹配置::根据座位号号获取小师妹数据(int n) const {
  // The first match wins; the pointer refers to a row Datas still owns, and an unknown number
  // gives null.
  for (const auto& r : Datas)
    if (r->出现的小师妹编号 == n) return r.get();
  return nullptr;
}

namespace {

void CheckSeatRow(const 小师妹配置Data& r, cfg::RowContext& ctx) {
  if (r.产生Buff间隔 <= 0) ctx.Error("产生Buff间隔", "must be above 0");
}

}  // namespace

const cfg::TableSchema<小师妹配置, 小师妹配置Data>& 小师妹配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<小师妹配置, 小师妹配置Data>();
    s.rows()
        .Add("Id", &小师妹配置Data::Id)
        .Add("出现的关卡序号", &小师妹配置Data::出现的关卡序号).Ref("关卡序号")
        .Add("出现的小师妹编号", &小师妹配置Data::出现的小师妹编号).Key("小师妹")
        .Add("产生Buff间隔", &小师妹配置Data::产生Buff间隔)
        .Check(CheckSeatRow);
    return s;
  }();
  return schema;
}
