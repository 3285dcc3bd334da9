#pragma once

#include "engine/async/Task.h"

// The lobby scene "主界面": a camera, the interface canvas (720 × 1280)
// with its window layers (0 background, 1 full screens, 2 the top bar,
// 4 popups, 5 toasts, 6 covers), and the main screen opened on it at the
// player's latest chapter, so whoever switched here finds it answering.
class 主界面场景 {
 public:
  static constexpr const char* kScene = "主界面";
  // Registers the scene with the scene manager.
  static void 注册();
  // Fills the active scene as the lobby.
  static void 构建();
  // Straight to the lobby at the latest chapter (a record not yet made
  // gets the new-player record, 30 stamina), without the launch: the game
  // itself enters through the launch scene.
  static eng::Task<> 进入主界面();
};
