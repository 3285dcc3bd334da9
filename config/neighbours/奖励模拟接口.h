#pragma once

#include <functional>
#include <map>

#include "config/config_enums.h"
#include "engine/core/Context.h"

// The random fragment draws of the reward-granting service (奖励Help of
// subsystem 9, which installs them here), used by reward previews. Until
// then every draw is empty. One per world.
struct 奖励模拟接口 {
  // 奖励Help.模拟一次随机武器: weapon id -> fragments, getCount draws of that quality.
  std::function<std::map<int, int>(武器品质枚举 品质, int getCount)> 模拟一次随机武器 = [](武器品质枚举, int) {
    return std::map<int, int>{};
  };
  // 奖励Help.模拟一次随机装备: equipment id -> fragments.
  std::function<std::map<int, int>(int getCount)> 模拟一次随机装备 = [](int) { return std::map<int, int>{}; };

  static 奖励模拟接口& Current() { return eng::Context::Current().Service<奖励模拟接口>(); }
};
