#pragma once

#include <functional>
#include <string>

namespace M1 {

// The way in of windows that their opener sets up before showing them (the
// difficulty window takes the main screen's chapter and difficulty, ...):
// tools that open a window by name (the UI script's "open") go through the
// entry its screen registered, as the player's own way in would, and fall
// back to the window manager's open by name. Per world.
class 窗口入口 {
 public:
  // Registers (or replaces) the way in of the window of that name.
  static void 登记(const std::string& 窗口名, std::function<void()> 打开);
  static bool 有入口(const std::string& 窗口名);
  // Opens the window through its entry, else by name. False when neither
  // made a window of that name (no entry, no template).
  static bool 打开(const std::string& 窗口名);
};

}  // namespace M1
