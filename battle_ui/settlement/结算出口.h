#pragma once

#include <functional>

#include "engine/async/Task.h"

struct 关卡Data;

// The ways from a battle window back to the main screen. A return outlives
// the window that asked for it (the scene switch destroys every window), so
// it runs on the loading controller, which lives across scenes; whatever
// happens on the way, the transition it showed is hidden at the end.
class 结算出口 {
 public:
  struct 回主界面 {
    // The chapter the main screen lands on; null or 最新章节: the newest.
    关卡Data* 目标 = nullptr;
    bool 最新章节 = false;
    // After a loss: the main screen counts the failed attempt.
    bool 失败归来 = false;
    // Announce the character system (the new-feature guide is on and not yet closed).
    bool 新功能 = false;
    // Announce the companion system.
    bool 小师妹 = false;
    // Run after the return (the jumps); not run when the character system
    // was announced instead.
    std::function<void()> 之后;
  };

  // Starts the return: transition shown, time scale 1, scene "主界面" (the
  // launch scene while the game has no main screen), the main screen and
  // what 回主界面 asks, transition hidden. Returns at once.
  static void 开始(回主界面 r);
  // The scene a return lands on.
  static const char* 目标场景();
  // The new-feature guide is on and its announcement not yet closed.
  static bool 需要新功能公告();

 private:
  static eng::Task<> 过程(回主界面 r);
};
