#pragma once

#include "battle/weapon/子弹.h"

// The dragon spear: its grow part stretches along y over 出枪时间 while
// its one skeleton animation plays; removed when that completes.
class 火尖枪枪出如龙 : public 子弹 {
  ENG_COMPONENT(火尖枪枪出如龙)

 public:
  火尖枪枪出如龙() = default;
  火尖枪枪出如龙(const 火尖枪枪出如龙& o);

  float 出枪时间 = 0.5f;             // editor
  eng::Vec2 枪长度变化{1, 5};        // editor
  场景引用<eng::GameObject> 枪长度变化Tran;  // editor

  void Init() override;
};

ENG_FIELDS_DERIVED(火尖枪枪出如龙, 子弹, 出枪时间, 枪长度变化, 枪长度变化Tran)
