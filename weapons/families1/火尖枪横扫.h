#pragma once

#include "battle/weapon/子弹.h"

// The sweep: one skeleton animation, removed when it completes.
class 火尖枪横扫 : public 子弹 {
  ENG_COMPONENT(火尖枪横扫)

 public:
  void Init() override;
};
