/*
 * Declares how minion rows are read from the table and rejects rows whose weapon, attack speed or
 * bullet path the battle could not use.
 */
#include "config/misc_tables/小怪配置.h"

#include "config/config_enums.h"

CFG_REGISTER_TABLE(小怪配置)

namespace {

void CheckMinionRow(const 小怪Data& r, cfg::RowContext& ctx) {
  // The minion's weapon factory knows only the minion weapons.
  auto w = cfg::ParseEnum<武器枚举>(r.武器名字);
  // The failed parse is tested first, so *w is read only when the name is a 武器枚举 member. A name
  // that parses but belongs to another weapon is reported just the same.
  if (!w || (*w != 武器枚举::小怪跟踪 && *w != 武器枚举::小怪脉冲 && *w != 武器枚举::小怪直线))
    ctx.Error("武器名字", "\"" + r.武器名字 + "\" is no minion weapon (小怪跟踪, 小怪脉冲, 小怪直线)");
  if (r.攻击速度 <= 0) ctx.Error("攻击速度", "must be above 0");
  if (r.子弹路径.empty()) ctx.Error("子弹路径", "empty: the minion's bullet has no template");
}

}  // namespace

const cfg::TableSchema<小怪配置, 小怪Data>& 小怪配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<小怪配置, 小怪Data>();
    s.rows()
        .Add("Id", &小怪Data::Id).Key("小怪")
        .Add("龙攻击百分比", &小怪Data::龙攻击百分比)
        .Add("攻击速度", &小怪Data::攻击速度)
        .Add("子弹速度", &小怪Data::子弹速度)
        .Add("武器名字", &小怪Data::武器名字)
        .Add("小怪形象", &小怪Data::小怪形象)
        .Add("子弹路径", &小怪Data::子弹路径)
        .Add("Icon", &小怪Data::Icon)
        .Check(CheckMinionRow);
    return s;
  }();
  return schema;
}
