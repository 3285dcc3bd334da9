#pragma once

#include <cstdint>

#include "engine/util/DeviceClock.h"

namespace M0 {

// The game's time sources, held by the boot object: the device clock for
// day-based rules, and a server-anchored clock for timers that must not
// move with the device clock or with pauses (it counts unscaled time on top
// of the server's time once that is known, and reads the device clock
// before).
class GameClock {
 public:
  // Server time in Unix seconds when received; 0 or less: none yet.
  int64_t 精准时间 = 0;
  // Unscaled seconds counted since 精准时间 was set. Kept in double: a float
  // stops resolving frame times after a few hours of play.
  double 补充时间 = 0;
  bool 开始补充时间 = false;
  int 模拟年 = 0, 模拟月 = 0, 模拟日 = 0, 模拟时 = 0, 模拟分 = 0, 模拟秒 = 0;

  // The device's local time.
  eng::LocalDateTime GetNow() const;
  // Anchors the clock at the server's time. (The game-server client also
  // keeps it as the player record's first server time.)
  void Set精准时间(int64_t l);
  // Anchored Unix seconds, or the device's before any server time.
  int64_t Getlong精准时间() const;
  // The anchored time as a UTC clock reading, or the device's local time.
  eng::LocalDateTime Get精准时间() const;
  // Midnight at the start of the local day after GetNow().
  eng::LocalDateTime Get明天() const;
  void 刷新模拟时间();

  // Run once per frame by the boot object.
  void 时钟步进(double unscaledDelta) {
    if (开始补充时间) 补充时间 += unscaledDelta;
  }
};

}  // namespace M0
