#include "core/common/Common.h"

// The counter cycle 木 → 土 → 水 → 火 → 金 → 木 over the element numbers;
// neighbours by number counter each other, 金 closes the cycle on 木.
int Common::属性克制(int 属性1, int 属性2) {
  if (属性1 == 0 || 属性2 == 0) return 0;
  const int d = 属性2 - 属性1;
  if (d == 1 || d == -1) return d;
  if (属性1 == 5 && 属性2 == 1) return 1;
  if (属性1 == 1 && 属性2 == 5) return -1;
  return 0;
}
