#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"
#include "engine/render/ColorUtil.h"

class 冻结;

// The freeze's bullet: it puts the slows on the heads when it is made and
// then flies on as a plain bullet (its template's speed and lifetime).
class 保安冻结子弹 : public 子弹 {
  ENG_COMPONENT(保安冻结子弹)

 public:
  // The slow strength at the far corner (x) and beside the hero (y).
  eng::Vec2 冻结程度{0.1f, 0.9f};
  float 屏幕最远距离 = 0;
  冻结* 保安武器 = nullptr;

  void Init() override;
  void 执行即销毁();
  // The slow of a head d away from the hero.
  float 强度(float d) const;
};

ENG_FIELDS_DERIVED(保安冻结子弹, 子弹, 冻结程度)
