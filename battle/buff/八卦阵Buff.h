#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"

// The bagua formation's mark on a chosen carriage; the formation lists and
// removes its marks itself.
class 八卦阵Buff : public BaseBuff {
 public:
  explicit 八卦阵Buff(std::string key) : BaseBuff(std::move(key)) { Type = 影响类型::标记; }
};
