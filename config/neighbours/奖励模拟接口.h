#pragma once

#include <map>

#include "config/config_enums.h"

// The random fragment draws of the reward-granting service, used by reward
// previews. Filled by the progression layer (progression/: 奖励Help, which
// installs itself when it starts; not built yet).
//
// Nothing installed: every draw is empty.
class 奖励模拟接口 {
 public:
  virtual ~奖励模拟接口() = default;
  // 奖励Help.模拟一次随机武器: weapon id -> fragments, getCount draws of that quality.
  virtual std::map<int, int> 模拟一次随机武器(武器品质枚举 品质, int getCount) {
    (void)品质;
    (void)getCount;
    return {};
  }
  // 奖励Help.模拟一次随机装备: equipment id -> fragments.
  virtual std::map<int, int> 模拟一次随机装备(int getCount) {
    (void)getCount;
    return {};
  }
};
