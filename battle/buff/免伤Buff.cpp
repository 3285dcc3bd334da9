/*
 * Zeroes a bullet's blow on a random roll below 免伤概率; a chance of 0 never does.
 */
#include "battle/buff/免伤Buff.h"

#include "engine/core/Context.h"
#include "engine/util/Random.h"

float 免伤Buff::处理属性(float 攻击力, 子弹* 子弹) {
  if (子弹 && eng::Context::Current().random().Range(0.f, 1.f) < 免伤概率) return 0;
  return 攻击力;
}
