#pragma once

#include "battle/weapon/子弹.h"

// A fire column left where a star landed: it stands still and hurts what
// touches it for 火柱时间 seconds from its birth, and goes back to the pool
// at once when its weapon is gone, disarmed or sealed.
class 坠星火柱 : public 子弹 {
  ENG_COMPONENT(坠星火柱)

 public:
  坠星火柱() = default;
  坠星火柱(const 坠星火柱& o) : 子弹(o) {}

  float 火柱时间 = 0;
  bool 开始 = false;
  float cur火柱 = 0;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  void 出生动画(float 专属产生火柱时间);
};

ENG_FIELDS_DERIVED(坠星火柱, 子弹, 火柱时间)
