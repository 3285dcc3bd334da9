/*
 * Raises a blow only when its bullet reports a sword side and that side differs from 阴阳.
 */
#include "battle/buff/特定阴阳增伤.h"

#include "battle/weapon/子弹.h"

float 特定阴阳增伤::处理属性(float 攻击力, 子弹* 子弹) {
  const std::optional<bool> side = 子弹 ? 子弹->阴阳剑侧() : std::nullopt;
  if (side && *side != 阴阳) return (增伤 + 1) * 攻击力;
  return 攻击力;
}
