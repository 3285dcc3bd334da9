/*
 * Computes the extra amount as a fraction of inc, cut toward zero: 0.25 of 10 gives 2.
 */
#include "battle/buff/增加金币Buff.h"

#include <cmath>

std::int32_t 增加金币Buff::触发增加(std::int32_t inc) const {
  return static_cast<std::int32_t>(std::trunc(增幅 * static_cast<float>(inc)));
}
