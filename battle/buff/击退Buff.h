#pragma once

#include <string>

#include "battle/buff/时间Buff.h"

// A knock-back of the dragon with strength 击退效果 for 持续几秒 seconds
// (unless its knock-back protection refuses it); when it ends (also when a
// newer one of the key replaces it) it may stun the dragon.
class 击退Buff : public 时间Buff {
 public:
  explicit 击退Buff(std::string key) : 时间Buff(std::move(key)) { 可叠加次数 = 0; }

  float 击退效果 = 0;
  bool 击退后眩晕 = false;
  float 眩晕时间 = 0;

  void 处理特效() override;
  void 回收buff(bool 并移除) override;
};
