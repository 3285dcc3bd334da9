#pragma once

#include "battle/weapon/子弹.h"

// The mine's big explosion (and its thunder strikes): shown unarmed, armed
// after 延迟 seconds (its trigger on), removed a further 延迟 seconds later
// or when its animation completes.
class 地雷爆炸 : public 子弹 {
  ENG_COMPONENT(地雷爆炸)

 public:
  地雷爆炸() = default;
  地雷爆炸(const 地雷爆炸& o);

  场景引用<eng::Collider2D> 触发范围;  // editor
  float 延迟 = 0.5f;                  // editor
  float cur延迟 = 0;
  bool 准备移除 = false;

  void Init() override;
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(地雷爆炸, 子弹, 触发范围, 延迟)
