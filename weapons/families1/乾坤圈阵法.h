#pragma once

#include <vector>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class 乾坤圈;
class 乾坤圈旋转子弹;

// The ring formation: two circles that open on the hero and carry target
// points round it, each with a rotating ring; it goes with its rings.
class 乾坤圈阵法 : public 子弹 {
  ENG_COMPONENT(乾坤圈阵法)

 public:
  乾坤圈阵法() = default;
  乾坤圈阵法(const 乾坤圈阵法& o);

  场景引用<eng::RectTransform> 内圈;  // editor
  场景引用<eng::RectTransform> 外圈;  // editor
  // editor: the object whose children are the target points; it turns by
  // 旋转速度 degrees a second, carrying the points round the centre.
  场景引用<eng::GameObject> 目标点;
  float 旋转速度 = 90;       // editor
  float 法阵展开时间 = 0.5f;  // editor
  float 内圈大小 = -1;
  float 外圈大小 = -1;
  std::vector<eng::Ref<乾坤圈旋转子弹>> 子子弹;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

 private:
  void 收子子弹();
};

ENG_FIELDS_DERIVED(乾坤圈阵法, 子弹, 内圈, 外圈, 目标点, 旋转速度, 法阵展开时间)
