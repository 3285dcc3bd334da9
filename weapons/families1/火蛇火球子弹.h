#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Vec2.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng
class 火蛇阵;

// A fireball of the fire-snake formation: flies its arc harmless, then
// for half a second where it lands hurts what it touches, burns it and
// makes it vulnerable as the weapon's affixes say.
class 火蛇火球子弹 : public 子弹 {
  ENG_COMPONENT(火蛇火球子弹)

 public:
  火蛇火球子弹() = default;
  火蛇火球子弹(const 火蛇火球子弹& o);

  float 最高点偏移 = 0.5f;                    // editor
  场景引用<eng::GameObject> 携带火焰特效;     // editor
  火蛇阵* 专属 = nullptr;
  场景引用<eng::Collider2D> 范围;             // editor
  场景引用<eng::GameObject> 形象;             // editor
  // Its size as made (the size bonuses), taken back where it lands.
  eng::Vec2 落地大小{1, 1};

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  eng::Task<> 展示();
  // Whether it has landed and may hit.
  bool 已落地() const { return 落地_; }

 private:
  static eng::Task<> 落地(eng::Ref<火蛇火球子弹> self);
  bool 落地_ = false;
};

ENG_FIELDS_DERIVED(火蛇火球子弹, 子弹, 最高点偏移, 携带火焰特效, 范围, 形象)
