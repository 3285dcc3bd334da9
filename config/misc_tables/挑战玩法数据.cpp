/*
 * Turns a dungeon row into the list of reward rows for clearing it, and declares and checks the
 * table's columns. Both Get奖励内容 methods build the list through RewardOf and differ just in the
 * chance they give the whole weapon. The one on the row passes 武器转碎片个数 as it is, while the one on
 * the table first finds the row by level id and adds 100.
 */
#include "config/misc_tables/挑战玩法数据.h"

CFG_REGISTER_TABLE(挑战玩法数据)

namespace {

std::vector<奖励配置::行> RewardOf(const 挑战玩法Data& d, int weaponChance) {
  std::vector<奖励配置::行> out;
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::灵玉), d.钻石);
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::金币), d.金币);
  奖励配置::添加奖励行(out, 奖励类型::货币, static_cast<int>(货币枚举::体力), d.体力);
  // For random weapon fragments the third argument is the tier, 0 to 3 from green to gold; only
  // the gold row is given a chance from the table.
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 0, d.绿色碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 1, d.蓝色碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 2, d.紫色碎片);
  奖励配置::添加奖励行(out, 奖励类型::随机武器碎片, 3, d.金色碎片, d.金色碎片概率);
  // A 指定武器 of 0 adds no weapon row; otherwise one weapon is added with the caller's chance.
  if (d.指定武器 > 0) 奖励配置::添加奖励行(out, 奖励类型::指定武器, d.指定武器, 1, weaponChance);
  return out;
}

}  // namespace

std::vector<奖励配置::行> 挑战玩法Data::Get奖励内容() const { return RewardOf(*this, 武器转碎片个数); }

std::vector<奖励配置::行> 挑战玩法数据::Get奖励内容(int id) const {
  // The argument is compared with 副本关卡, not with the row's id. With 武器转碎片个数 at 30 the weapon row
  // carries 130 here, but 30 from the row's own method.
  for (const auto& r : Datas)
    if (r->副本关卡 == id) return RewardOf(*r, r->武器转碎片个数 + 100);
  return {};
}

namespace {

void CheckDungeonRow(const 挑战玩法Data& r, cfg::RowContext& ctx) {
  // 9999 is refused and 10000 is the lowest level id accepted.
  if (r.副本关卡 <= 9999) ctx.Error("副本关卡", "a dungeon's level id lies above 9999");
  if (r.每日挑战次数 < 0) ctx.Error("每日挑战次数", "cannot be negative");
  if (r.广告扫荡次数 < 0) ctx.Error("广告扫荡次数", "cannot be negative");
  if (r.武器转碎片个数 < 0) ctx.Error("武器转碎片个数", "cannot be negative");
}

}  // namespace

const cfg::TableSchema<挑战玩法数据, 挑战玩法Data>& 挑战玩法数据::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<挑战玩法数据, 挑战玩法Data>();
    s.rows()
        .Add("id", &挑战玩法Data::id).Key("挑战玩法")
        .Add("title", &挑战玩法Data::title)
        .Add("激活", &挑战玩法Data::激活)
        .Add("说明", &挑战玩法Data::说明)
        .Add("钻石", &挑战玩法Data::钻石)
        .Add("金币", &挑战玩法Data::金币)
        .Add("体力", &挑战玩法Data::体力)
        .Add("绿色碎片", &挑战玩法Data::绿色碎片)
        .Add("蓝色碎片", &挑战玩法Data::蓝色碎片)
        .Add("紫色碎片", &挑战玩法Data::紫色碎片)
        .Add("金色碎片", &挑战玩法Data::金色碎片)
        .Add("金色碎片概率", &挑战玩法Data::金色碎片概率)
        .Add("指定武器", &挑战玩法Data::指定武器).Ref("武器", true)
        .Add("武器转碎片个数", &挑战玩法Data::武器转碎片个数)
        .Add("每日挑战次数", &挑战玩法Data::每日挑战次数)
        .Add("广告扫荡次数", &挑战玩法Data::广告扫荡次数)
        .Add("副本关卡", &挑战玩法Data::副本关卡).Key("挑战副本关卡").Ref("关卡Id")
        .Add("IconPath", &挑战玩法Data::IconPath)
        .Add("Icon", &挑战玩法Data::Icon)
        .Check(CheckDungeonRow);
    return s;
  }();
  return schema;
}
