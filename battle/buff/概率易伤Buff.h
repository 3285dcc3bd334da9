#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"

// A one-shot vulnerability: the next blow is raised by 增伤 with the chance
// 概率增伤 (outside 0..1: always), and the effect is gone either way.
class 概率易伤Buff : public BaseBuff {
 public:
  概率易伤Buff(float 伤害, float 概率, std::string key);

  float 增伤 = 0;
  float 概率增伤 = 0;

  float 处理属性(float 攻击力, 子弹* 子弹) override;
};
