#pragma once

#include "battle/weapon/子弹.h"

// The mine's split bullet: passes through every carriage.
class 地雷陷阱分类子弹 : public 子弹 {
  ENG_COMPONENT(地雷陷阱分类子弹)

 public:
  void Init() override;
};
