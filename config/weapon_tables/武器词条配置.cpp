/*
 * Turns affix rows into checked data, stat bonuses, description text and unlock answers. Schema
 * maps the JSON columns and hands each row to CheckAffixRow, and the conversions build on the
 * values that check lets through. Unlocking joins three sources: the affix's weapon and Id, the
 * level row in 武器配置 that names both, and the player's weapon level behind the 玩家记录接口 seam. Lookups
 * are linear scans, so table order decides which row wins and how lists are sorted.
 */
#include "config/weapon_tables/武器词条配置.h"

#include <algorithm>

#include "config/equipment_tables/装备养成配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器配置.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(武器词条配置)

namespace {

// The first level row of the weapon that unlocks the affix, or null.
const 武器Data* UnlockingLevel(int weapon, int affix) {
  auto* levels = M1::Model管理器::Instance()->GetModel<武器配置>();
  // A missing level table gives the same null as an affix that no level row names, and the callers
  // read null as no level requirement.
  if (!levels) return nullptr;
  for (const auto& r : levels->GetData())
    if (r->武器ID == weapon && r->解锁词条 == affix) return r.get();
  return nullptr;
}

void CheckAffixRow(const 武器词条Data& r, cfg::RowContext& ctx) {
  if (!cfg::ParseEnum<武器品质枚举>(r.品质)) ctx.Error("品质", "\"" + r.品质 + "\" is no 武器品质枚举 member");
  if (!cfg::ParseEnum<词条类别>(r.词条类型)) ctx.Error("词条类型", "\"" + r.词条类型 + "\" is no 词条类别 member");
  if (r.可学习次数 < 1) ctx.Error("可学习次数", "must be at least 1");
  // 0 means no dependency; other values must be an Id in the key space that Schema declares below
  // under the same name.
  if (r.依赖 != 0) ctx.Ref("依赖", "武器词条", std::to_string(r.依赖));
  // Growth affixes name the weapon family they act on in 参数2; the family
  // effects (类别专属) are picked by their Id.
  auto kind = r.Get词条类型();
  // The range test relies on the declaration order of 词条类别: a member inserted between the two ends
  // becomes a growth affix here and needs a family in 参数2.
  bool growth = (kind >= 词条类别::类别飞行速度 && kind <= 词条类别::类别cd) || kind == 词条类别::经验加成 ||
                kind == 词条类别::金币加成;
  if (growth && (r.参数2 <= 0 || !cfg::IsMember(static_cast<套装类型>(r.参数2))))
    ctx.Error("参数2", std::to_string(r.参数2) + " is no weapon family (套装类型) for a growth affix");
  if (kind == 词条类别::类别专属 && r.Id != 19002 && r.Id != 29002 && r.Id != 39002 && r.Id != 49002 && r.Id != 59002)
    ctx.Error("Id", std::to_string(r.Id) + " has no family effect; 类别专属 rows are 19002, 29002, 39002, 49002, 59002");
  // Element-composed stats need an element with its own stat names.
  if (kind == 词条类别::属性攻击 || kind == 词条类别::属性伤害 || kind == 词条类别::属性抗性) {
    // The cast accepts any number, so the list below does the validation. All passes for attack
    // and damage, where 转常用属性 also has a general stat to fill, but not for resistance, which has
    // none there.
    auto e = static_cast<属性>(r.参数2);
    bool ok = e == 属性::金 || e == 属性::木 || e == 属性::水 || e == 属性::火 || e == 属性::土 || e == 属性::五行 ||
              (e == 属性::All && kind != 词条类别::属性抗性);
    if (!ok) ctx.Error("参数2", std::to_string(r.参数2) + " is no element this category converts");
  }
}

std::string Format(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string slot = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so an argument that contains its own slot is not
    // expanded again and the loop ends. A slot used twice is filled twice.
    for (auto p = text.find(slot); p != std::string::npos; p = text.find(slot, p + args[i].size()))
      text.replace(p, slot.size(), args[i]);
  }
  return text;
}

}  // namespace


// The fallback to 专属 means a row with unknown type text still converts: 转常用属性 has no case for it
// and returns an empty map.
词条类别 武器词条Data::Get词条类型() const { return cfg::ParseEnum<词条类别>(词条类型).value_or(词条类别::专属); }

std::map<玩家常用属性, float> 武器词条Data::转常用属性() const {
  using S = 玩家常用属性;
  std::map<S, float> out;
  // 参数1 is the amount and 参数2 the element. Flat stats take the amount as it is, percentage stats
  // divide it by 100, so 15 becomes 0.15.
  float k = static_cast<float>(参数1);
  auto e = static_cast<属性>(参数2);
  auto five = [&](S gold, S wood, S water, S fire, S earth, float v) {
    out[gold] = v, out[wood] = v, out[water] = v, out[fire] = v, out[earth] = v;
  };
  auto one = [&](S gold, S wood, S water, S fire, S earth, float v) {
    switch (e) {
      case 属性::金: out[gold] = v; break;
      case 属性::木: out[wood] = v; break;
      case 属性::水: out[water] = v; break;
      case 属性::火: out[fire] = v; break;
      case 属性::土: out[earth] = v; break;
      default: break;  // no stat of its own; the checker refuses such rows
    }
  };
  // Kinds without a case leave the map empty, which callers must accept as no common stat rather
  // than as an error.
  switch (Get词条类型()) {
    case 词条类别::伤害: out[S::攻击] = k; break;
    case 词条类别::暴击率: out[S::暴击率] = k / 100; break;
    case 词条类别::暴击伤害: out[S::暴击伤害] = k / 100; break;
    case 词条类别::生命值百分比: out[S::生命值百分比] = k / 100; break;
    case 词条类别::冷却: out[S::技能CD] = k / 100; break;
    case 词条类别::属性攻击:
      // 五行 spreads the full amount to each of the five elements instead of dividing it: 20 gives
      // 20 to all five. All does the same and adds 20 to the general attack.
      if (e == 属性::五行 || e == 属性::All) {
        five(S::金系攻击, S::木系攻击, S::水系攻击, S::火系攻击, S::土系攻击, k);
        if (e == 属性::All) out[S::攻击] = k;
      } else {
        one(S::金系攻击, S::木系攻击, S::水系攻击, S::火系攻击, S::土系攻击, k);
      }
      break;
    case 词条类别::属性伤害:
      if (e == 属性::五行 || e == 属性::All) {
        five(S::金系攻击百分比, S::木系攻击百分比, S::水系攻击百分比, S::火系攻击百分比, S::土系攻击百分比, k / 100);
        if (e == 属性::All) out[S::伤害] = k / 100;
      } else {
        one(S::金系攻击百分比, S::木系攻击百分比, S::水系攻击百分比, S::火系攻击百分比, S::土系攻击百分比, k / 100);
      }
      break;
    case 词条类别::属性抗性:
      if (e == 属性::五行)
        five(S::金系防御, S::木系防御, S::水系防御, S::火系防御, S::土系防御, k);
      else
        one(S::金系防御, S::木系防御, S::水系防御, S::火系防御, S::土系防御, k);
      break;
    default: break;
  }
  return out;
}

多语言文本 武器词条Data::Get详情多语言() const {
  // The format and its arguments stay separate and unfilled here, and the written line break marks
  // are still in the text; Get详情 resolves both.
  return {词条描述, {std::to_string(参数1), std::to_string(参数2), std::to_string(参数3)}};
}

std::string 武器词条Data::Get详情() const {
  auto [format, args] = Get详情多语言();
  std::string text = Format(format, args);
  // The table text holds a backslash followed by the letter n. Those two characters shrink to one
  // real line break, so continuing at p + 1 lands just behind it.
  for (auto p = text.find("\\n"); p != std::string::npos; p = text.find("\\n", p + 1)) text.replace(p, 2, "\n");
  return text;
}

// Without an unlocking level row the answer is true even when the weapon is not owned. With a row
// at 等级 3, a weapon at level 2 gives false, level 3 gives true, and an unowned weapon gives false.
bool 武器词条Data::is解锁() const {
  const 武器Data* level = UnlockingLevel(专属武器ID, Id);
  if (!level) return true;
  auto owned = eng::Seam<玩家记录接口>::Get().武器等级(专属武器ID);
  return owned && *owned >= level->等级;
}

// Here 专属武器ID is matched against the 装备 column of the upgrade table, and the first row that also
// names this affix decides.
bool 武器词条Data::is装备解锁(const 装备配置Data*, int level) const {
  auto* lines = M1::Model管理器::Instance()->GetModel<装备养成配置>();
  if (!lines) return true;
  for (const auto& r : lines->GetData())
    if (r->装备 == 专属武器ID && r->解锁词条 == Id) return level >= r->level;
  return true;
}

const cfg::TableSchema<武器词条配置, 武器词条Data>& 武器词条配置::Schema() {
  // The schema is built once, on the first call, and the same object is returned afterwards.
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<武器词条配置, 武器词条Data>();
    s.rows()
        .Add("Id", &武器词条Data::Id).Key("武器词条")
        .Add("专属武器ID", &武器词条Data::专属武器ID)
        .Add("参数1", &武器词条Data::参数1)
        .Add("参数2", &武器词条Data::参数2)
        .Add("参数3", &武器词条Data::参数3)
        .Add("依赖", &武器词条Data::依赖)
        .Add("可学习次数", &武器词条Data::可学习次数)
        .Add("词条描述", &武器词条Data::词条描述)
        .Add("品质", &武器词条Data::品质)
        .Add("词条类型", &武器词条Data::词条类型)
        .Add("词条名字", &武器词条Data::词条名字)
        .Add("推送词条", &武器词条Data::推送词条)
        .Add("补充词条", &武器词条Data::补充词条)
        .Add("解锁", &武器词条Data::解锁)
        .Check(CheckAffixRow);
    return s;
  }();
  return schema;
}

// Ownership is tested first, so an affix without a level row still needs its weapon, unlike in
// is解锁. Base rows are not filtered out.
std::vector<武器词条配置::行> 武器词条配置::Get已解锁词条() const {
  std::vector<行> out;
  auto& player = eng::Seam<玩家记录接口>::Get();
  for (const auto& r : Datas) {
    auto owned = player.武器等级(r->专属武器ID);
    if (!owned) continue;
    const 武器Data* level = UnlockingLevel(r->专属武器ID, r->Id);
    // Being exactly at the unlocking level is enough; only a lower level drops the affix.
    if (level && *owned < level->等级) continue;
    out.push_back(r);
  }
  return out;
}

const 武器词条Data* 武器词条配置::GetOne词条(int Id) const {
  for (const auto& r : Datas)
    if (r->Id == Id) return r.get();
  return nullptr;
}

// Returns shared ownership, so a kept row stays alive on its own, while the pointer from GetOne词条
// is valid only as long as something else holds the row. Null when no row has the Id.
武器词条配置::行 武器词条配置::Get词条行(int Id) const {
  for (const auto& r : Datas)
    if (r->Id == Id) return r;
  return nullptr;
}

std::vector<武器词条配置::行> 武器词条配置::Get已学习武器的词条技能(const std::vector<int>& 武器,
                                                                        武器品质枚举 p) const {
  std::vector<行> out;
  // Quality is stored as text in the rows, so the enum is turned into its member name once and
  // compared as a string.
  std::string name = cfg::EnumText(p);
  for (const auto& r : Datas)
    if (!r->IsBase() && r->品质 == name && std::find(武器.begin(), 武器.end(), r->专属武器ID) != 武器.end())
      out.push_back(r);
  return out;
}
