/*
 * Switches the holder's 发射子弹 off on joining and on again at the end, when a unit's weapons also
 * get cur冷却 reset to 0.
 */
#include "battle/buff/Buff禁止开枪.h"

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"

void Buff禁止开枪::SetUp(std::optional<float> t) {
  时间 = t;
  if (t) 持续几秒 = *t;
}

void Buff禁止开枪::处理特效() {
  if (主角) 主角->发射子弹 = false;
  if (龙) 龙->发射子弹 = false;
}

void Buff禁止开枪::回收buff(bool 并移除) {
  if (!激活) return;
  Player* unit = 主角;
  龙头* head = 龙;
  BaseBuff::回收buff(并移除);
  if (unit) {
    unit->发射子弹 = true;
    for (Base武器* w : unit->装备的武器) w->cur冷却 = 0;
  }
  if (head) head->发射子弹 = true;
}
