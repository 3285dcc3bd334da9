/*
 * Writes the cut into each weapon's Buff词条 when the effect joins and zeroes it when the effect
 * ends.
 */
#include "battle/buff/Buff减攻击.h"

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"

template <class F>
void Buff减攻击::每把武器(F&& fn) const {
  if (主角)
    for (Base武器* w : 主角->装备的武器) fn(*w);
  if (龙)
    for (Base武器* w : 龙->装备的武器) fn(*w);
}

void Buff减攻击::SetUp(std::int32_t 减速幅度, std::optional<float> t) {
  幅度 = 减速幅度;
  时间 = t;
  if (t) 持续几秒 = *t;
}

void Buff减攻击::处理特效() {
  // 幅度 30 becomes -0.3, a negative bonus.
  const float cut = static_cast<float>(幅度) / -100.f;
  每把武器([&](Base武器& w) {
    for (auto& [key, m] : w.Buff词条)
      if (key == buff名) {
        // An existing entry is overwritten, so joining again under one key neither adds a
        // duplicate nor sums the cuts.
        m[词条枚举::真气伤害] = cut;
        return;
      }
    w.Buff词条.emplace_back(buff名, std::map<词条枚举, float>{{词条枚举::真气伤害, cut}});
  });
}

void Buff减攻击::回收buff(bool 并移除) {
  if (!激活) return;
  BaseBuff::回收buff(并移除);
  每把武器([&](Base武器& w) {
    for (auto& [key, m] : w.Buff词条)
      if (key == buff名) m[词条枚举::真气伤害] = 0;
  });
}
