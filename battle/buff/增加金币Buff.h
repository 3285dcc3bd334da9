#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"

// More coins or experience ("金币" or "经验"): held by the hero for the
// battle; nothing in battle reads it.
class 增加金币Buff : public BaseBuff {
 public:
  增加金币Buff(std::string key, float f) : BaseBuff(std::move(key)), 增幅(f) { Type = 影响类型::经济增加; }

  float 增幅 = 0;
  std::string 货币;

  std::int32_t 触发增加(std::int32_t inc) const;
};
