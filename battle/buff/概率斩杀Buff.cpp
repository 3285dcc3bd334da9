/*
 * Tests category, remaining hit points and a random roll in turn, then strikes for all the
 * carriage has left.
 */
#include "battle/buff/概率斩杀Buff.h"

#include "battle/dragon/车厢.h"
#include "engine/core/Context.h"
#include "engine/util/Random.h"

int 概率斩杀Buff::增加伤害(子弹* 单, 车厢* 车) {
  // Ruling out 生命 of 0 also protects the division below.
  if (类别外(单) || !车 || 车->生命 <= 0) return -1;
  if (static_cast<float>(车->cur生命) / static_cast<float>(车->生命) > 剩余血量) return -1;
  if (eng::Context::Current().random().Range(0.f, 1.f) > 斩杀概率) return -1;
  车->受伤(单, 车->cur生命, true, true, false, 0);
  return 车->cur生命;
}
