/*
 * Turns a stun into a 紧固 call on the dragon's head; without a carriage or head nothing happens.
 */
#include "battle/buff/眩晕Buff.h"

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"

void 眩晕Buff::眩晕(车厢* 车, const std::string& name, float 击退时间) {
  if (车 && 车->龙头老大) 车->龙头老大->紧固(name + "眩晕", 击退时间);
}
