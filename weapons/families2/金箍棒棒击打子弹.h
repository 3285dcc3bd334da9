#pragma once

#include "battle/weapon/子弹.h"

namespace eng {
class BoxCollider2D;
}

// The golden staff's final strike: stands where it is made, its hit box
// switched on 攻击延迟 seconds into its "attack3" animation, and gone when
// that animation completes.
class 金箍棒棒击打子弹 : public 子弹 {
  ENG_COMPONENT(金箍棒棒击打子弹)

 public:
  金箍棒棒击打子弹() = default;
  金箍棒棒击打子弹(const 金箍棒棒击打子弹& o);

  场景引用<eng::BoxCollider2D> collider;  // editor
  float 攻击延迟 = 0.5f;                  // editor

  void Init() override;
  void 子弹运行() override {}
  void 播放动画();
  // Back to the middle of its parent's bottom edge.
  void 自己更新();

 private:
  static eng::Task<> 延迟打击(eng::Ref<金箍棒棒击打子弹> self, std::string 唯一);
};

ENG_FIELDS_DERIVED(金箍棒棒击打子弹, 子弹, collider, 攻击延迟)
