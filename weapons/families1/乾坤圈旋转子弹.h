#pragma once

#include "engine/core/Ref.h"
#include "weapons/families1/乾坤圈子弹.h"

// A ring of the formation: follows its target point, covering a fixed
// fraction of the remaining way each frame.
class 乾坤圈旋转子弹 : public 乾坤圈子弹 {
  ENG_COMPONENT(乾坤圈旋转子弹)

 public:
  乾坤圈旋转子弹() = default;
  乾坤圈旋转子弹(const 乾坤圈旋转子弹& o);

  float 跟随速度 = 0.3f;  // editor
  eng::Ref<eng::GameObject> 跟随目标;

  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(乾坤圈旋转子弹, 乾坤圈子弹, 跟随速度)
