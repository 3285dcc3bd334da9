#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"

// A mark that weapons count by key (the light formation's "灵光标记").
class 通用标记Buff : public BaseBuff {
 public:
  explicit 通用标记Buff(std::string key) : BaseBuff(std::move(key)) { Type = 影响类型::标记; }
};
