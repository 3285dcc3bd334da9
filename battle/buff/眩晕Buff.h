#pragma once

#include <string>

#include "battle/buff/一次性Buff.h"

class 车厢;

// A stun: a hold of the dragon under the applier's key followed by "眩晕".
// Knock-backs stun through the static 眩晕 when they end.
class 眩晕Buff : public 一次性Buff {
 public:
  眩晕Buff(std::string key, float 击退时间) : 一次性Buff(std::move(key)), 击退时间_(击退时间) {}

  static void 眩晕(车厢* 车, const std::string& name, float 击退时间);

 private:
  float 击退时间_ = 0;
};
