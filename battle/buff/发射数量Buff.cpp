/*
 * Adds value, cut toward zero, to a matching weapon's 固定一次发射数量: 2.9 adds 2.
 */
#include "battle/buff/发射数量Buff.h"

#include <cmath>

#include "battle/weapon/Base武器.h"

void 发射数量Buff::触发效果(Base武器* 武器) {
  if (武器 && 武器->套装类型 == 影响对象) 武器->固定一次发射数量 += static_cast<int>(std::trunc(value));
}
