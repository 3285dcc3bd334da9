#pragma once

#include "battle/weapon/子弹.h"

// A web: lies 蛛网时间 seconds and slows ("蛛网减速") every carriage it hits.
class 蛛网 : public 子弹 {
  ENG_COMPONENT(蛛网)

 public:
  float 蛛网速度 = 0;
  float 蛛网减速 = 0;
  float 蛛网时间 = 0;
  float 消失倒计时 = 0;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};
