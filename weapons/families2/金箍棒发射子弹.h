#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class CircleCollider2D;
class Image;
}

// A staff thrown from the spin: flies straight from the hero toward a
// random segment (straight up without one), piercing everything, until it
// has flown the weapon's range.
class 金箍棒发射子弹 : public 子弹 {
  ENG_COMPONENT(金箍棒发射子弹)

 public:
  金箍棒发射子弹() = default;
  金箍棒发射子弹(const 金箍棒发射子弹& o);

  场景引用<eng::Image> 模型;             // editor
  场景引用<eng::CircleCollider2D> 范围;  // editor
  float 模型初始高 = 0;
  float 范围初始高 = 0;
  float 动画初始高 = 0;
  eng::Vec2 子弹模型{};
  eng::Vec2 方向{};
  eng::Ref<小怪列车> 目标;
  场景引用<eng::GameObject> 携带火焰特效;  // editor

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 播放动画(bool is带火焰);
  void 子弹放大(float f);

 private:
  bool 记录过_ = false;
};

ENG_FIELDS_DERIVED(金箍棒发射子弹, 子弹, 模型, 范围, 携带火焰特效)
