/*
 * Sets each weapon's Buff冷却 from its Self冷却 on joining, and zeroes it on ending.
 */
#include "battle/buff/Buff减攻速.h"

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"

void Buff减攻速::SetUp(float 减速幅度, std::optional<float> t) {
  幅度 = 减速幅度;
  时间 = t;
  if (t) 持续几秒 = *t;
}

void Buff减攻速::处理特效() {
  if (主角)
    for (Base武器* w : 主角->装备的武器) w->Buff冷却 = w->Self冷却 * 幅度;
}

void Buff减攻速::回收buff(bool 并移除) {
  if (!激活) return;
  // Copied first, since the base call may release this effect.
  Player* unit = 主角;
  BaseBuff::回收buff(并移除);
  if (unit)
    for (Base武器* w : unit->装备的武器) w->Buff冷却 = 0;
}
