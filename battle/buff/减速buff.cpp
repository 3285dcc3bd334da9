/*
 * Stores a slow's numbers and passes them to the dragon's head, reached directly or through the
 * carriage.
 */
#include "battle/buff/减速buff.h"

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"

void 减速buff::SetUp(float 幅度, float 时间, std::optional<float> 保护) {
  减速幅度 = 幅度;
  减速时间 = 时间;
  保护时间 = 保护;
  // A slow of 2 s with 3 s of protection stays 5 s.
  持续几秒 = 保护 ? 时间 + *保护 : 时间;
}

void 减速buff::处理特效() {
  龙头* head = 龙 ? 龙 : (车 ? 车->龙头老大 : nullptr);
  if (head) head->set几秒后恢复加速(buff名, 减速幅度, 减速时间);
}
