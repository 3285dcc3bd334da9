/*
 * Ignores every touch but that of the stored carriage.
 */
#include "weapons/families2/玄武反伤子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(玄武反伤子弹)

void 玄武反伤子弹::子弹打中我(小怪列车*, 车厢* 车) {
  if (!车 || 车 != 受到攻击的车厢.Get()) return;
  const auto [damage, crit] = get最终伤害();
  // The blow may end this bullet, so 关闭范围 runs only if the reference still holds.
  eng::Ref<玄武反伤子弹> self(this);
  车->受伤(this, damage, crit, true, false, 0);
  if (self) 关闭范围();
}
