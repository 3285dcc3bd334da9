#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"

// Damage protection: a blow that carries a bullet is cancelled with the
// chance 免伤概率; effect ticks pass unchanged.
class 免伤Buff : public BaseBuff {
 public:
  explicit 免伤Buff(std::string key) : BaseBuff(std::move(key)) { Type = 影响类型::易伤; }

  float 免伤概率 = 0;

  float 处理属性(float 攻击力, 子弹* 子弹) override;
};
