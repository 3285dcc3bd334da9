/*
 * Replaces the out-and-back flight with following a target point, and stays where it is when that
 * target is gone.
 */
#include "weapons/families1/乾坤圈旋转子弹.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(乾坤圈旋转子弹)

乾坤圈旋转子弹::乾坤圈旋转子弹(const 乾坤圈旋转子弹& o) : 乾坤圈子弹(o), 跟随速度(o.跟随速度) {}

void 乾坤圈旋转子弹::子弹运行() {
  if (已经销毁) return;
  eng::GameObject* t = 跟随目标.Get();
  if (!t) return;
  const eng::Vec2 at = transform().position();
  // At 0.3 a gap of 10 shrinks to 7, then 4.9. The clamp keeps the ring from overshooting.
  transform().set_position(at + (t->transform().position() - at) * std::clamp(跟随速度, 0.f, 1.f));
}
