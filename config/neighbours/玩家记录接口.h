#pragma once

#include <functional>

#include "engine/core/Context.h"

// What the design tables read of the player's stored state: the player
// record (User) and the task record (Task数据) of the player layer, which
// installs its own answers here when it starts. Until then nothing is
// cleared or collected and the player stands on chapter 1 with no ads
// watched. One per world.
struct 玩家记录接口 {
  // User.Is完成第几关: the level of that key has progress 100 or more.
  std::function<bool(int 关卡序号)> Is完成第几关 = [](int) { return false; };
  // User.Level进度1: the player's current chapter.
  std::function<int()> Level进度1 = [] { return 1; };
  // User.Get广告总次数: every rewarded ad ever watched.
  std::function<int()> Get广告总次数 = [] { return 0; };
  // Task数据.收集完成 holds the task id.
  std::function<bool(int 任务id)> 收集完成含有 = [](int) { return false; };

  static 玩家记录接口& Current() { return eng::Context::Current().Service<玩家记录接口>(); }
};
