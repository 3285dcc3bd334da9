#pragma once

#include <functional>
#include <string>

#include "engine/core/Context.h"

// The where-to-get window 跳转界面 of the main-screen subsystem: the
// player-data service opens it for a missing currency or missing fragments.
// That window installs its opener here (OpenWindow through the window
// manager, then SetUp with the item name, the purpose text and the item
// id). Until it does, nothing opens. One per world.
struct 跳转界面接口 {
  std::function<void(const std::string& 名字, const std::string& 目的, int id)> 打开 =
      [](const std::string&, const std::string&, int) {};

  static 跳转界面接口& Current() { return eng::Context::Current().Service<跳转界面接口>(); }
};
