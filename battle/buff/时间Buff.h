#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/ITimeBuff.h"

// An effect with a timed life: after 持续几秒 seconds of game time (0 or
// less: never) it recycles itself and leaves its holder.
class 时间Buff : public BaseBuff, public ITimeBuff {
 public:
  explicit 时间Buff(std::string key) : BaseBuff(std::move(key)) {}

  float cur计时 = 0;
  // A second timer for subclasses.
  float cur计时2 = 0;

  void 每帧执行() override;
  void 冷却重置() override;
  std::int32_t Get克制() const override { return 克制; }
  void Set克制(std::int32_t v) override { 克制 = v; }
};
