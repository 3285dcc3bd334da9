#pragma once

#include "battle/weapon/子弹.h"

namespace eng {
class Animator;
}

// The spear: waits 本体延迟, then strikes (its animation and skeleton shown)
// and flies as a plain bullet for 呆多久 seconds.
class 火尖枪子弹 : public 子弹 {
  ENG_COMPONENT(火尖枪子弹)

 public:
  火尖枪子弹() = default;
  火尖枪子弹(const 火尖枪子弹& o);

  float 本体延迟 = 0;    // editor
  float 长枪延迟 = 0.1f;  // editor
  float 横扫延迟 = 0.2f;  // editor
  场景引用<eng::Animator> 动画;  // editor
  bool 延迟等待 = false;
  float 呆多久 = 0;
  float cur冷却 = 0;
  float cur延迟 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

 private:
  void 出枪();
};

ENG_FIELDS_DERIVED(火尖枪子弹, 子弹, 本体延迟, 长枪延迟, 横扫延迟, 动画)
