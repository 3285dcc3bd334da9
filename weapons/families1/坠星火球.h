#pragma once

#include "battle/weapon/子弹.h"

// A fireball left where a star landed: it stands still and hurts what
// touches it for 呆多久 seconds, and goes back to the pool at once when its
// weapon is gone, disarmed or sealed.
class 坠星火球 : public 子弹 {
  ENG_COMPONENT(坠星火球)

 public:
  坠星火球() = default;
  坠星火球(const 坠星火球& o) : 子弹(o) {}

  float 呆多久 = 0;
  float cur呆多久 = 0;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

ENG_FIELDS_DERIVED(坠星火球, 子弹, 呆多久)
