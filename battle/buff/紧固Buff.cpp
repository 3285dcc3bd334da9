/*
 * Asks the dragon's head for the hold and logs its length.
 */
#include "battle/buff/紧固Buff.h"

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include <sstream>

#include "engine/log/Log.h"

void 紧固Buff::处理特效() {
  // A hold of 2 s with 3 s of cooldown stays 5 s.
  持续几秒 = 击退时间 + 紧固冷却时间;
  if (车 && 车->龙头老大) 车->龙头老大->紧固(buff名, 击退时间);
  std::ostringstream line;
  line << "紧固时间：" << 击退时间;
  eng::Log::Info(line.str());
}
