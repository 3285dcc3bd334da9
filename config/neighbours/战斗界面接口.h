#pragma once

#include <functional>

#include "engine/core/Context.h"

// The battle screens the tables open (subsystem 10, which installs its
// answers here). Until then nothing opens. One per world.
struct 战斗界面接口 {
  // Opens the slot machine 老虎机变化界面 through the window manager, calls
  // its SetUp and then 完成后修改龙属性: the dragons' element is re-rolled.
  std::function<void()> 打开老虎机变化界面 = [] {};

  static 战斗界面接口& Current() { return eng::Context::Current().Service<战斗界面接口>(); }
};
