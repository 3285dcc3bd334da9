/*
 * Each carriage touched gets its own damage and crit result from get最终伤害.
 */
#include "weapons/families2/玄武全屏伤害子弹.h"

#include "battle/dragon/车厢.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(玄武全屏伤害子弹)

void 玄武全屏伤害子弹::子弹打中我(小怪列车*, 车厢* 车) {
  if (!车) return;
  const auto [damage, crit] = get最终伤害();
  车->受伤(this, damage, crit, true, false, 0);
}
