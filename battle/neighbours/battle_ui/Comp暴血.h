#pragma once

#include "battle/neighbours/battle_ui/图片数值.h"

// A sprite-digit number with an element-counter icon, as the riders carry
// it for their carriage's hit points.
class Comp暴血 : public 图片数值 {
  ENG_COMPONENT(Comp暴血)

 public:
  Comp暴血() = default;
  Comp暴血(const Comp暴血& o);

  场景引用<eng::GameObject> 克制图标;

  void 直接设置数值(int 值, bool 暴击, int 克制, int 主角类型);
};

ENG_FIELDS_DERIVED(Comp暴血, 图片数值, 克制图标)
