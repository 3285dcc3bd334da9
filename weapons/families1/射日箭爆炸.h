#pragma once

#include "battle/weapon/子弹.h"

// The bow's explosion: stays where it was set off for 持续时间 seconds and
// hits what its area touches.
class 射日箭爆炸 : public 子弹 {
  ENG_COMPONENT(射日箭爆炸)

 public:
  射日箭爆炸() = default;
  射日箭爆炸(const 射日箭爆炸& o) = default;

  float 持续时间 = 3;  // the weapon sets it at Init
  float cur冷却 = 0;

  void Init() override;
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(射日箭爆炸, 子弹, 持续时间)
