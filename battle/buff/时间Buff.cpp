#include "battle/buff/时间Buff.h"

#include "core/common/Common.h"

void 时间Buff::每帧执行() {
  if (持续几秒 <= 0) return;
  // The accumulator is done with the timer before the effect ends (and may
  // be released by its holder).
  bool 到时 = false;
  Common::冷却触发事件(持续几秒, cur计时, [&到时] { 到时 = true; }, true);
  if (到时) 回收buff(true);
}

void 时间Buff::冷却重置() {
  cur计时 = 0;
  cur计时2 = 0;
}
