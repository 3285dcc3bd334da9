#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"

// Base of effects that act once when applied and keep nothing of their own.
class 一次性Buff : public BaseBuff {
 public:
  explicit 一次性Buff(std::string key) : BaseBuff(std::move(key)) {}
};
