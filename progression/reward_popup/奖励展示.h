#pragma once

#include <memory>
#include <vector>

#include "config/level_tables/奖励配置.h"

// The developer's look at the reward windows, until the main screen's stage
// rewards open them: the reward popup with one preview cell of every reward
// kind (nothing is granted), and the preview bar over it.
class 奖励展示 {
 public:
  // One row of every reward kind, with items the shipped tables know.
  static std::vector<奖励配置::行> 每种一行();
  static void 打开();
};
