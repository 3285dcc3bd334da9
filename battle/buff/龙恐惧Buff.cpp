/*
 * Sets the fear flags on the head or unit, then runs two timers each frame: one ends the effect,
 * the other clears the flags.
 */
#include "battle/buff/龙恐惧Buff.h"

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"

void 龙恐惧Buff::SetUp(float 专属恐惧时间, float 恐惧保护时间) {
  恐惧时间 = 专属恐惧时间;
  // Fear of 2 s with 3 s of protection stays 5 s, so the fear timer runs out first.
  持续几秒 = 专属恐惧时间 + 恐惧保护时间;
}

void 龙恐惧Buff::处理特效() {
  if (龙) 龙->恐惧 = true;
  if (主角) 主角->is恐惧 = true;
}

void 龙恐惧Buff::不再恐惧() {
  if (龙) 龙->恐惧 = false;
  if (主角) 主角->is恐惧 = false;
}

void 龙恐惧Buff::每帧执行() {
  if (持续几秒 > 0) {
    bool 到时 = false;
    Common::冷却触发事件(持续几秒, cur计时, [&到时] { 到时 = true; }, true);
    if (到时) {
      回收buff(true);
      if (恐惧时间 >= 持续几秒) 不再恐惧();
    }
  }
  bool 吓完 = false;
  Common::冷却触发事件(恐惧时间, cur恐惧, [&吓完] { 吓完 = true; }, true);
  if (吓完) 不再恐惧();
}
