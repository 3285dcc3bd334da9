/*
 * Handles one blow, raised or unchanged by the roll, and recycles itself on both paths.
 */
#include "battle/buff/概率易伤Buff.h"

#include "engine/core/Context.h"
#include "engine/util/Random.h"

概率易伤Buff::概率易伤Buff(float 伤害, float 概率, std::string key)
    : BaseBuff(std::move(key)), 增伤(伤害), 概率增伤(概率) {
  Type = 影响类型::易伤;
}

float 概率易伤Buff::处理属性(float 攻击力, 子弹*) {
  if (概率增伤 >= 0 && 概率增伤 <= 1) {
    const float r = eng::Context::Current().random().Range(0.f, 1.f);
    // With 概率增伤 0.3 a roll of 0.5 leaves the blow as it was.
    if (r > 概率增伤) {
      回收buff(true);
      return 攻击力;
    }
  }
  回收buff(true);
  return (增伤 + 1) * 攻击力;
}
