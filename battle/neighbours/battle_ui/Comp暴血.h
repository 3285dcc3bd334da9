#pragma once

#include <utility>

#include "battle/neighbours/battle_ui/图片数值.h"
#include "engine/core/Vec2.h"

// A sprite-digit number with an element-counter icon: a floating damage
// number of the battle screens, and the riders' hit points.
class Comp暴血 : public 图片数值 {
  ENG_COMPONENT(Comp暴血)

 public:
  Comp暴血() = default;
  Comp暴血(const Comp暴血& o);

  场景引用<eng::GameObject> 克制图标;

  void 直接设置数值(int 值, bool 暴击, int 克制, int 主角类型);
  // A floating number: drawn at once, the counter icon shown for a hit that
  // countered the carriage, and the small or large scale of its kind (large
  // at or above the range's top), left as it is without a range.
  void SetUp(int 血量, bool 暴击, eng::Vec2 范围大小, eng::Vec2 暴击范围大小, int 克制, int 主角类型,
             std::pair<int, int> 伤害范围);
  // The scale SetUp gives (none without a range).
  static float 大小(int 血量, eng::Vec2 大小, std::pair<int, int> 伤害范围, bool& 有);
};

ENG_FIELDS_DERIVED(Comp暴血, 图片数值, 克制图标)
