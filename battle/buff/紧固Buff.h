#pragma once

#include <string>

#include "battle/buff/时间Buff.h"

// A hold of the dragon for 击退时间 seconds (unless the head's freeze
// protection refuses it), then 紧固冷却时间 seconds more of presence on the
// carriage, which keeps appliers from holding the dragon again at once.
class 紧固Buff : public 时间Buff {
 public:
  explicit 紧固Buff(std::string key) : 时间Buff(std::move(key)) {}

  float 击退时间 = 0;
  float 紧固冷却时间 = 0;

  void 处理特效() override;
};
