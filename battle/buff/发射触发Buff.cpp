/*
 * Rolls once per call for a weapon of the category; a success overwrites 浮动一次发射数量, so successes do
 * not add up.
 */
#include "battle/buff/发射触发Buff.h"

#include "battle/weapon/Base武器.h"
#include "engine/core/Context.h"
#include "engine/util/Random.h"

void 发射触发Buff::触发逻辑(Base武器* 武器) {
  if (!武器 || 武器->套装类型 != 对象) return;
  if (eng::Context::Current().random().Range(0.f, 1.f) <= 概率) 武器->浮动一次发射数量 = 额外发射;
}
