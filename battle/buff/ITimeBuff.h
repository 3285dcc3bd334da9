#pragma once

#include <cstdint>

// An effect that its holder ticks once per frame. The three numbers are the
// ones an applier's refresh action rewrites before it restarts the timers:
// the timed life (0 or less: none), the tick period and the damage per tick.
class ITimeBuff {
 public:
  virtual ~ITimeBuff() = default;

  float 持续几秒 = 0;
  float 间隔伤害 = 0;
  std::int32_t 伤害 = 0;

  // One frame of work; the effect may recycle itself and leave its holder.
  virtual void 每帧执行() = 0;
  // Restarts the life and tick timers.
  virtual void 冷却重置() = 0;
  // The element-counter result passed on when the effect deals damage.
  virtual std::int32_t Get克制() const = 0;
  virtual void Set克制(std::int32_t v) = 0;
};
