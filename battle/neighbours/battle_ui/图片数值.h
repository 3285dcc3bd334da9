#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

// A number of the battle screens shown in digits (the floating damage
// numbers, the riders' hit points): the digits, or the miss picture for 0.
// The digit set and tint follow the critical flag, the element counter and
// the hero kind. The placeholder art draws the digits as text.
class 图片数值 : public eng::Component {
  ENG_COMPONENT(图片数值)

 public:
  图片数值() = default;
  图片数值(const 图片数值& o);

  场景引用<eng::Text> 数字;
  场景引用<eng::GameObject> miss图;

  void 直接设置数值(int 值, bool 暴击, int 克制, int 主角类型);
  int 当前值() const { return 值_; }

 private:
  int 值_ = 0;
};

ENG_FIELDS(图片数值, 数字, miss图)
