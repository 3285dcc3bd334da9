#pragma once

#include "battle/weapon/子弹.h"

// Skill 140's bullet: it starts facing the hero and keeps turning toward
// it by a fraction of the remaining angle that grows over time.
class 小角度跟踪子弹 : public 子弹 {
  ENG_COMPONENT(小角度跟踪子弹)

 public:
  小角度跟踪子弹();
  小角度跟踪子弹(const 小角度跟踪子弹& o);

  float 转弯时间1 = 0.01f;
  float 转弯时间2 = 0.05f;
  float 满转弯时间 = 2;
  float cur转弯时间 = 0;
  eng::Ref<eng::GameObject> 目标;
  float 延迟 = 0.6f;  // the warning time of its skill

  void Init() override;
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(小角度跟踪子弹, 子弹, 转弯时间1, 转弯时间2, 满转弯时间, 延迟)
