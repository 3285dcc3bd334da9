/*
 * Pushes the dragon through its head when applied and, if 击退后眩晕 is set, stuns it on recycling.
 */
#include "battle/buff/击退Buff.h"

#include "battle/buff/眩晕Buff.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"

void 击退Buff::处理特效() {
  if (车 && 车->龙头老大) 车->龙头老大->龙头击退(buff名, 击退效果, 持续几秒);
}

void 击退Buff::回收buff(bool 并移除) {
  if (!激活) return;
  // Read before the base recycling, for the stun that follows it.
  车厢* car = 车;
  BaseBuff::回收buff(并移除);
  if (击退后眩晕) 眩晕Buff::眩晕(car, buff名, 眩晕时间);
}
