/*
 * Describes the upgrade lines of equipment, one row per line and level, and answers what a level
 * costs, grants and unlocks. Lookups filter the rows by line and level and keep table order, which
 * CheckLines requires to be the level order. Worn items and wallet amounts come from the player
 * record, items from 装备配置 and affixes from 武器词条配置. An item reaches its rows through its 养成 value,
 * not through its own id.
 */
#include "config/equipment_tables/装备养成配置.h"

#include <algorithm>

#include "config/equipment_tables/装备配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/玩家记录接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(装备养成配置)

namespace {

void CheckRow(const 装备养成Data& r, cfg::RowContext& ctx) {
  if (r.level < 0) ctx.Error("level", "must not be below 0");
  if (!cfg::IsMember(r.Get品质())) ctx.Error("星级", std::to_string(r.星级) + ": 星级 - 1 is no 武器品质枚举 value");
  if (r.所需金币 < 0 || r.所需钻石 < 0 || r.所需碎片 < 0) ctx.Error("所需金币", "costs must not be below 0");
  if (r.解锁词条 > 0) ctx.Ref("解锁词条", "武器词条", std::to_string(r.解锁词条));
}

// Each line's levels are one run of rows, level 0, 1, 2 ... in order, so the
// upgrade screen's next row is the one after.
void CheckLines(const std::vector<装备养成Data>& rows, const std::vector<int>& pos, cfg::TableReport& report) {
  // Holds one counter per line, so a line that resumes after another is still compared with its
  // own last level, besides being reported as split.
  std::map<int, int> next;  // line -> expected level
  int prevLine = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    auto [it, fresh] = next.emplace(r.装备, 0);
    if (!fresh && prevLine != r.装备)
      report.Error(pos[i], "装备", "rows of line " + std::to_string(r.装备) + " are not together");
    if (r.level != it->second)
      report.Error(pos[i], "level", "expected " + std::to_string(it->second) + " after the line's previous row");
    // Counting goes on from the level found, not the one expected, so one gap gives one error:
    // levels 0, 2, 3 report the 2 and accept the 3.
    it->second = r.level + 1;
    prevLine = r.装备;
  }
}

}  // namespace

// The fragment count is asked for this row's level, so call it on the row of the item's current
// level. 所需钻石 is paid in the 灵玉 currency.
bool 装备养成Data::资源充足(int 装备Id, bool 已装备) const {
  auto& wallet = eng::Seam<玩家记录接口>::Get();
  // All three are read every time, as the upgrade screen's badges expect.
  bool gold = wallet.货币(货币枚举::金币) >= 所需金币;
  bool jade = wallet.货币(货币枚举::灵玉) >= 所需钻石;
  bool pieces = eng::Seam<玩家记录接口>::Get().Get拥有装备数量(装备Id, level, 已装备) >= 所需碎片;
  return gold && jade && pieces;
}

// A bonus to every element is spread over five keys with the full value on each, not a fifth of
// it. Types without a matching stat give an empty map.
std::map<玩家常用属性, float> 装备养成Data::转常用属性() const {
  using S = 玩家常用属性;
  std::map<S, float> out;
  const float v = 加成数值;
  switch (加成类型) {
    case 装备加成类型::暴击率: out[S::暴击率] = v; break;
    case 装备加成类型::暴击伤害: out[S::暴击伤害] = v; break;
    case 装备加成类型::技能cd: out[S::技能CD] = v; break;
    case 装备加成类型::基础攻击: out[S::攻击] = v; break;
    case 装备加成类型::全属性抗性:
      for (S s : {S::金系防御, S::木系防御, S::水系防御, S::火系防御, S::土系防御}) out[s] = v;
      break;
    case 装备加成类型::全属性攻击:
      for (S s : {S::金系攻击, S::木系攻击, S::水系攻击, S::火系攻击, S::土系攻击}) out[s] = v;
      break;
    default:
      break;  // family damages and experience are read elsewhere
  }
  return out;
}

// Compares enum positions, so it depends on the weapon family damages standing first in 装备加成类型,
// with 名器类伤害 as the last of them. A new member placed before that one would count as a family
// damage too.
const 装备养成Data* 装备养成Data::Get特殊养成() const {
  return static_cast<int>(加成类型) <= static_cast<int>(装备加成类型::名器类伤害) ? this : nullptr;
}

装备养成配置::行 装备养成配置::Get当前装备等级(int 武器, int level) const {
  for (const auto& r : Datas)
    if (r->装备 == 武器 && r->level == level) return r;
  return nullptr;
}

std::vector<装备养成配置::行> 装备养成配置::Get装备培养数据(int 武器) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->装备 == 武器) out.push_back(r);
  return out;
}

std::vector<装备养成配置::行> 装备养成配置::装备有效养成(int id, int level) const {
  std::vector<行> out;
  for (const auto& r : Datas)
    if (r->装备 == id && r->level <= level) out.push_back(r);
  return out;
}

int 装备养成配置::Max等级(int 养成) const {
  int top = 0;
  for (const auto& r : Datas)
    if (r->装备 == 养成) top = std::max(top, r->等级);
  return top;
}

// A row holds the cost of leaving its level, so the row at d1Level itself is not counted; the
// starting 1 is the item itself. With costs 2, 3 and 5 at levels 0, 1 and 2, reaching level 2
// takes 1 + 2 + 3 = 6.
int 装备养成配置::到此级需要碎片(int d1装备, int d1Level) const {
  int n = 1;
  for (const auto& r : Datas)
    if (r->装备 == d1装备 && r->level < d1Level) n += r->所需碎片;
  return n;
}

// The level 培养 itself counts, unlike in 到此级需要碎片, because an affix is unlocked on reaching its row.
// Without the affix table the result is empty.
std::vector<武器词条配置::行> 装备养成配置::Get装备养成词条(int id, int 培养) const {
  std::vector<武器词条配置::行> out;
  auto* affixes = 武器词条配置::Instance();
  if (!affixes) return out;
  for (const auto& r : Datas)
    if (r->装备 == id && r->解锁词条 > 0 && r->level <= 培养)
      if (auto a = affixes->Get词条行(r->解锁词条)) out.push_back(std::move(a));
  return out;
}

std::vector<装备养成配置::行> 装备养成配置::Get玩家上阵装备数据() const {
  std::vector<行> out;
  auto* items = 装备配置::Instance();
  if (!items) return out;
  for (const auto& [id, level] : eng::Seam<玩家记录接口>::Get().已装备()) {
    if (id == -1) continue;
    const 装备配置Data* item = items->Get装备(id);
    if (!item) continue;
    // Pushed even when null, so callers must test each entry before using it.
    out.push_back(Get当前装备等级(item->养成, level));
  }
  return out;
}

const cfg::TableSchema<装备养成配置, 装备养成Data>& 装备养成配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<装备养成配置, 装备养成Data>();
    s.rows()
        .Add("Id", &装备养成Data::Id).Key("装备养成")
        .Add("装备", &装备养成Data::装备).Key("装备养成线", false)
        .Add("level", &装备养成Data::level)
        .Add("等级", &装备养成Data::等级)
        .Add("星级", &装备养成Data::星级)
        .Add("属性加成", &装备养成Data::属性加成)
        .Add("所需金币", &装备养成Data::所需金币)
        .Add("所需钻石", &装备养成Data::所需钻石)
        .Add("所需碎片", &装备养成Data::所需碎片)
        .Add("解锁词条", &装备养成Data::解锁词条)
        .Add("加成类型", &装备养成Data::加成类型)
        .Add("加成数值", &装备养成Data::加成数值)
        .Check(CheckRow)
        .CheckAll(CheckLines);
    return s;
  }();
  return schema;
}
