#pragma once

#include "battle/weapon/子弹.h"

namespace eng {
class CircleCollider2D;
}

// A pillar dropped by the golden staff's spin: falls on a segment that is
// on screen (else on a random point of its layer), strikes critically from
// 延迟打击时间 after its drop until its "attack2" animation completes.
class 定海神针子弹 : public 子弹 {
  ENG_COMPONENT(定海神针子弹)

 public:
  定海神针子弹() = default;
  定海神针子弹(const 定海神针子弹& o);

  float 到位时间 = 0.5f;
  场景引用<eng::CircleCollider2D> 触发范围;  // editor
  float 延迟打击时间 = 0.5f;                 // editor
  float cur延迟 = 0;
  场景引用<eng::GameObject> Test目标;        // editor

  void Init() override;
  void 子弹运行() override;
  void Test跳到目标();
};

ENG_FIELDS_DERIVED(定海神针子弹, 子弹, 触发范围, 延迟打击时间, Test目标)
