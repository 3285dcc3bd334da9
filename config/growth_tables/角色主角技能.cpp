/*
 * Picks one hero's rows from the skill table and folds them to one row per skill key. The lookups
 * walk Datas in table order and gather key and row pairs in a vector, so row order sets the order
 * of the keys and settles ties. The hero's level comes from 玩家记录接口 unless the caller passes one
 * in. Get特殊天赋加成 builds on Get角色已学技能 and turns the passive rows it returns into stats through
 * 武器词条配置.
 */
#include "config/growth_tables/角色主角技能.h"

#include <algorithm>

#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(角色主角技能)

namespace {

void CheckRow(const 角色主角技能Data& r, cfg::RowContext& ctx) {
  if (!cfg::IsMember(static_cast<主角Enum>(r.角色))) ctx.Error("角色", std::to_string(r.角色) + " is no 主角Enum value");
  if (r.level < 0) ctx.Error("level", "must not be below 0");
  if (r.金币 < 0 || r.钻石 < 0 || r.材料1Count < 0) ctx.Error("金币", "costs must not be below 0");
  // 0 means the row grants no affix, so only other values must name a row of 武器词条.
  if (r.词条Id != 0) ctx.Ref("词条Id", "武器词条", std::to_string(r.词条Id));
  if (r.解锁技能名字 == 角色主角技能Data::被动技能名字 && r.词条Id == 0)
    ctx.Error("词条Id", "a passive skill (解锁技能名字 无) grants its affix, and none is named");
}

using 技能表 = 角色主角技能::技能表;

// The iterator lets a caller swap the row in place, which keeps the key at the position where it
// was first met.
技能表::iterator FindKey(技能表& skills, const std::string& key) {
  return std::find_if(skills.begin(), skills.end(), [&](const auto& e) { return e.first == key; });
}

}  // namespace

角色主角技能::行 角色主角技能::Find(const 技能表& skills, const std::string& key) {
  for (const auto& [k, row] : skills)
    if (k == key) return row;
  return nullptr;
}

// The heroes come from the members of 主角Enum, not from the rows, so a hero without rows simply
// adds nothing. Without the affix table the result is empty.
std::map<玩家常用属性, float> 角色主角技能::Get特殊天赋加成() const {
  std::map<玩家常用属性, float> out;
  auto* affixes = 武器词条配置::Instance();
  if (!affixes) return out;
  for (const auto& [hero, name] : cfg::EnumInfo<主角Enum>::members) {
    (void)name;
    int id = static_cast<int>(hero);
    std::map<玩家常用属性, float> own;
    for (const auto& [key, row] : Get角色已学技能(id, eng::Seam<玩家记录接口>::Get().Get主角等级(id))) {
      (void)key;
      if (row->解锁技能名字 != 角色主角技能Data::被动技能名字 || row->词条Id == 0) continue;
      const 武器词条Data* affix = affixes->GetOne词条(row->词条Id);
      if (!affix) continue;
      // One value per hero: a later skill of the same kind replaces, it does not add.
      if (affix->词条类型 == "伤害") own[玩家常用属性::伤害] = static_cast<float>(affix->参数1) / 100;
      else if (affix->词条类型 == "生命值百分比") own[玩家常用属性::生命值百分比] = static_cast<float>(affix->参数1) / 100;
    }
    // Values of different heroes do add up: 参数1 of 10 for one hero and 5 for another, both 伤害,
    // give 0.1 + 0.05 = 0.15.
    for (const auto& [stat, v] : own) out[stat] += v;
  }
  return out;
}

技能表 角色主角技能::Get角色已学技能(int id, int curLevel) const {
  技能表 out;
  for (const auto& r : Datas) {
    if (r->角色 != id || r->level > curLevel) continue;
    // The comparison below is strict, so of two rows with the same key and 技能等级 the earlier one
    // stays.
    auto it = FindKey(out, r->解锁标识);
    if (it == out.end()) out.emplace_back(r->解锁标识, r);
    else if (r->技能等级 > it->second->技能等级) it->second = r;
  }
  return out;
}

技能表 角色主角技能::已学习(主角Enum 主角) const {
  技能表 out;
  int id = static_cast<int>(主角);
  int level = eng::Seam<玩家记录接口>::Get().Get主角等级(id);
  for (const auto& r : Datas) {
    if (r->角色 != id || r->level > level || r->解锁标识.empty()) continue;
    // A later row replaces the kept one without a look at 技能等级, so the table order of a key's rows
    // decides the result here.
    auto it = FindKey(out, r->解锁标识);
    if (it == out.end()) out.emplace_back(r->解锁标识, r);
    else it->second = r;
  }
  return out;
}

std::vector<std::pair<int, std::string>> 角色主角技能::GetAll角色() const {
  std::vector<std::pair<int, std::string>> out;
  for (const auto& r : Datas)
    if (std::none_of(out.begin(), out.end(), [&](const auto& e) { return e.first == r->角色; }))
      out.emplace_back(r->角色, r->Name);
  return out;
}

std::vector<std::pair<int, 角色主角技能::行>> 角色主角技能::GetAll角色加当前等级() const {
  std::vector<std::pair<int, 行>> out;
  for (const auto& [hero, name] : GetAll角色()) {
    (void)name;
    int level = std::max(0, eng::Seam<玩家记录接口>::Get().Get主角等级(hero));
    for (const auto& r : Datas)
      if (r->角色 == hero && r->level == level) {
        out.emplace_back(hero, r);
        // One entry per hero: the first row at that exact level ends the search.
        break;
      }
  }
  return out;
}

技能表 角色主角技能::Get角色不重复技能(int id, int level) const {
  技能表 out;
  for (const auto& r : Datas) {
    if (r->角色 != id) continue;
    auto it = FindKey(out, r->解锁标识);
    // With rows of 技能等级 1 at level 5 and 技能等级 2 at level 10, a `level` of 7 keeps the first and 10
    // gives the second; a `level` of 1 still lists the first.
    if (it == out.end()) out.emplace_back(r->解锁标识, r);
    else if (r->技能等级 > it->second->技能等级 && r->level <= level) it->second = r;
  }
  return out;
}

角色主角技能::行 角色主角技能::学习的主动技能(int id) const {
  int level = eng::Seam<玩家记录接口>::Get().Get主角等级(id);
  行 best;
  for (const auto& r : Datas)
    if (r->角色 == id && r->level <= level && r->解锁标识 == 角色主角技能Data::主动技能标识 &&
        (!best || r->技能等级 > best->技能等级))
      best = r;
  return best;
}

const cfg::TableSchema<角色主角技能, 角色主角技能Data>& 角色主角技能::Schema() {
  // The lambda runs on the first call only; later calls return the same schema.
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<角色主角技能, 角色主角技能Data>();
    s.rows()
        .Add("Id", &角色主角技能Data::Id).Key("角色主角技能")
        .Add("角色", &角色主角技能Data::角色)
        .Add("Name", &角色主角技能Data::Name)
        .Add("level", &角色主角技能Data::level)
        .Add("品质", &角色主角技能Data::品质)
        .Add("星级", &角色主角技能Data::星级)
        .Add("金币", &角色主角技能Data::金币)
        .Add("钻石", &角色主角技能Data::钻石)
        .Add("材料1", &角色主角技能Data::材料1)
        .Add("材料1Count", &角色主角技能Data::材料1Count)
        .Add("词条Id", &角色主角技能Data::词条Id)
        .Add("解锁技能名字", &角色主角技能Data::解锁技能名字)
        .Add("解锁标识", &角色主角技能Data::解锁标识)
        .Add("技能描述", &角色主角技能Data::技能描述)
        .Add("技能等级", &角色主角技能Data::技能等级)
        .Add("技能品质", &角色主角技能Data::技能品质)
        .Add("技能图标", &角色主角技能Data::技能图标)
        .Add("Icon", &角色主角技能Data::Icon)
        .Check(CheckRow);
    return s;
  }();
  return schema;
}
