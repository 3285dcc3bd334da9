#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

// A web bullet: flies from its start to its destination in 蛛网速度 seconds;
// arriving over a carriage it drops a web there.
class 蛛网子弹 : public 子弹 {
  ENG_COMPONENT(蛛网子弹)

 public:
  eng::Vec2 目的地;
  eng::Vec2 现在;
  float 蛛网速度 = 0;
  float 蛛网减速 = 0;
  float 蛛网时间 = 0;
  float cur移动时间 = 0;
  bool 有人 = false;

  void Init() override;
  void 子弹运行() override;
  void Set目的地(eng::Vec2 目的, eng::Vec2 现在);
  // A carriage under it: one web at its position.
  void 检测范围();
};
