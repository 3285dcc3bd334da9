#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

class 乾坤圈;

// A ring: flies straight out in the hero's facing, turns back toward the
// hero after 最终射程返回 of flight and vanishes within 0.2 of it. Its hits
// may set up a chance of heavy damage and burn the carriage.
class 乾坤圈子弹 : public 子弹 {
  ENG_COMPONENT(乾坤圈子弹)

 public:
  乾坤圈子弹() = default;
  乾坤圈子弹(const 乾坤圈子弹& o);

  float 射程返回 = 7;  // editor
  float 最终射程返回 = 7;
  场景引用<eng::GameObject> 火焰特效;  // editor: the burn visual's template
  乾坤圈* 专属 = nullptr;
  float 初始角度 = 0;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

ENG_FIELDS_DERIVED(乾坤圈子弹, 子弹, 射程返回, 火焰特效)
