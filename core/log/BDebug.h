#pragma once

#include <string_view>

namespace M0 {

// The game's switchable log: writes to the engine log only while the switch
// is on. The switch starts off in every world and the boot object sets it
// from its configured value, so messages sent before that are dropped.
class BDebug {
 public:
  static void Log(std::string_view s);
  static void Warn(std::string_view s);
  static void Error(std::string_view s);
  static void 监听开关日志(bool b);
  static bool b打印日志();
};

}  // namespace M0
