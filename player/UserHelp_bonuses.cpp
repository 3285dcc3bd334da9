/*
 * Gathers bonuses from growth rows, talents, worn equipment, sets, heroes and running fruit
 * effects, and computes combat power. The stat map first adds up every source and only then folds
 * percentages into their base values. The output bonuses are fractions, each summed from the
 * sources that affect it. Combat power does not read the stat map; it is built from levels, owned
 * weapons, worn pieces and active sets. A missing table contributes nothing instead of failing.
 */
#include <algorithm>
#include <charconv>

#include "config/equipment_tables/装备套装配置.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/growth_tables/天赋配置.h"
#include "config/growth_tables/角色主角技能.h"
#include "config/misc_tables/果实配置.h"
#include "player/UserHelp.h"

namespace {
using 加成表 = std::map<玩家常用属性, float>;

void 加入(加成表& into, const 加成表& from) {
  // A key new to the target starts at 0, so sources add up and none overwrites another.
  for (const auto& [k, v] : from) into[k] += v;
}

std::vector<天赋配置::行> 已点天赋() {
  const 天赋配置* t = 天赋配置::Instance();
  return t ? t->GetAll天赋获得(User::Instance().Light).second : std::vector<天赋配置::行>{};
}

// The fruit kinds of the effects still running, one per effect with a row.
std::vector<const 果实配置Data*> 在效果实() {
  std::vector<const 果实配置Data*> out;
  const 果实配置* fruits = 果实配置::Instance();
  if (!fruits) return out;
  for (const auto& e : User::Instance().获取在效buff列表()) {
    int id = 0;
    auto [end, ec] = std::from_chars(e.t2.data(), e.t2.data() + e.t2.size(), id);
    // The text must be a number to its last character: "12" is looked up, while "12a" or an empty
    // text is skipped.
    if (ec != std::errc() || end != e.t2.data() + e.t2.size()) continue;
    if (const 果实配置Data* row = fruits->根据果实Id获取数据(id)) out.push_back(row);
  }
  return out;
}

// Buffnum is in percent, so two running effects of 25 and 10 give 0.35.
float 果实加成(int kind) {
  float sum = 0;
  for (const 果实配置Data* f : 在效果实())
    if (f->BuffType == kind) sum += static_cast<float>(f->Buffnum) / 100.f;
  return sum;
}

// 参数1 is added as it stands, without the division by 100 used for fruits, because both end up in
// the same sums as fractions.
float 天赋加成(天赋类型 kind) {
  float sum = 0;
  for (const auto& t : 已点天赋())
    if (t->Type == kind) sum += t->参数1;
  return sum;
}

int 品质战力(std::optional<武器品质枚举> q) {
  if (!q) return 0;
  switch (*q) {
    case 武器品质枚举::绿色: return 150;
    case 武器品质枚举::蓝色: return 250;
    case 武器品质枚举::紫色: return 400;
    case 武器品质枚举::金色:
    case 武器品质枚举::红色: return 700;
    default: return 0;
  }
}
}  // namespace

std::map<玩家常用属性, float> UserHelp::GetAll加成() const {
  加成表 all;
  if (const Exp配置* exp = Exp配置::Instance()) 加入(all, exp->Get加成());
  if (const 天赋配置* talents = 天赋配置::Instance()) 加入(all, talents->GetAll天赋获得(记录().Light).first);
  // Worn equipment counts twice over: here with its growth row's own stats, and in the slot loop
  // below with the affixes reached at the slot's level.
  for (const auto& growth : Get已装备装备养成配置())
    if (growth) 加入(all, growth->转常用属性());
  if (const 装备养成配置* growth = 装备养成配置::Instance())
    for (const auto& slot : 记录().equip1) {
      if (slot.t1 == -1) continue;
      const 装备配置Data* row = 装备配置::Instance() ? 装备配置::Instance()->Get装备(slot.t1) : nullptr;
      if (!row) continue;
      for (const auto& affix : growth->Get装备养成词条(row->养成, slot.t2)) 加入(all, affix->转常用属性());
    }
  if (const 装备套装配置* sets = 装备套装配置::Instance())
    if (const 武器词条配置* affixes = 武器词条配置::Instance())
      for (int id : sets->Get已触发套装效果())
        if (const 武器词条Data* affix = affixes->GetOne词条(id)) 加入(all, affix->转常用属性());
  if (const 角色主角技能* heroes = 角色主角技能::Instance()) 加入(all, heroes->Get特殊天赋加成());

  using S = 玩家常用属性;
  // Folding has to come after all sources are in, or later flat amounts would miss the percentage.
  // With 生命 at 1000 and 生命值百分比 at 0.2 the result is 1200, and the percentage entry is removed so
  // that nobody applies it again.
  const std::pair<S, S> folds[] = {{S::生命值百分比, S::生命}, {S::金系攻击百分比, S::金系攻击},
                                   {S::木系攻击百分比, S::木系攻击}, {S::水系攻击百分比, S::水系攻击},
                                   {S::火系攻击百分比, S::火系攻击}, {S::土系攻击百分比, S::土系攻击},
                                   {S::伤害, S::攻击}};
  for (const auto& [pct, base] : folds) {
    auto p = all.find(pct);
    auto b = all.find(base);
    // A percentage without its base value stays in the map under its own key.
    if (p == all.end() || b == all.end()) continue;
    b->second = (p->second + 1) * b->second;
    all.erase(p);
  }
  return all;
}

float UserHelp::Get金币产出加成() const {
  float sum = 0;
  const auto special = GetAll装备特殊词条();
  if (auto it = special.find(词条类别::金币加成); it != special.end())
    for (const auto& a : it->second) sum += static_cast<float>(a->参数1) / 100.f;
  sum += 天赋加成(天赋类型::关卡产出金币);
  sum += 果实加成(果实配置常量::过关金币加成);
  return sum;
}

float UserHelp::Get灵玉产出加成() const {
  return 天赋加成(天赋类型::关卡产出灵玉) + 果实加成(果实配置常量::过关钻石加成);
}

float UserHelp::Get经验产出加成() const {
  float sum = 0;
  for (const auto& growth : Get已装备装备养成配置())
    if (growth && growth->加成类型 == 装备加成类型::经验加成) sum += growth->加成数值;
  const auto special = GetAll装备特殊词条();
  if (auto it = special.find(词条类别::经验加成); it != special.end())
    for (const auto& a : it->second) sum += static_cast<float>(a->参数1) / 100.f;
  return sum;
}

std::map<int, float> UserHelp::Get碎片产出加成() const {
  std::map<int, float> out;
  for (const auto& t : 已点天赋())
    if (t->Type == 天赋类型::关卡产出碎片) out[t->参数2] += t->参数1;
  return out;
}

std::map<int, float> UserHelp::Get装备碎片产出加成() const {
  // Equipment-fragment talents hold running totals: the largest counts.
  float best = 0;
  for (const auto& t : 已点天赋())
    if (t->Type == 天赋类型::关卡产出装备碎片) best = std::max(best, t->参数1);
  // The result has a single entry, under key 0, even when the bonus is 0.
  return {{0, best + 果实加成(果实配置常量::过关装备碎片)}};
}

int UserHelp::战斗力() const {
  const User& u = 记录();
  // With growth levels summing to 10 and Light at 2, the start value is 50 + 500 + 400 = 950.
  int power = 50 + 50 * Getlevel() + 200 * u.Light;
  for (int id : u.L) {
    // Ids below 1000 give no power; the weapon granted with hero 3, id 903, is one of them.
    if (id < 1000) continue;
    const 武器单独Data* row = 武器行查找(id);
    if (!row) continue;
    // Level 0 already counts once, so a purple weapon at level 3 gives 4 × 400 = 1600.
    power += (Get武器等级(id) + 1) * 品质战力(row->Get品质());
    auto [favoured, extra] = 武器Get法宝的是否加成(*row);
    if (favoured) power += 200;
    if (extra) power += 200;
  }
  for (const auto& slot : u.equip1)
    if (slot.t1 != -1) power += 100 * (slot.t2 + 1);
  if (const 装备套装配置* sets = 装备套装配置::Instance())
    for (const auto& [name, count] : sets->Get已激活的套装()) {
      // Only the highest tier reached counts: six pieces give 800, not 800 + 400 + 200.
      if (count >= 6) power += 800;
      else if (count >= 4) power += 400;
      else if (count >= 2) power += 200;
    }
  return power;
}
