#pragma once

#include "battle/weapon/子弹.h"

// The straight bullet aimed at the hero (dragon skills and minions). Its
// warning marker shows where its line crosses the hero's height and hides
// once the bullet has passed that height.
class 龙直线子弹 : public 子弹 {
  ENG_COMPONENT(龙直线子弹)

 public:
  龙直线子弹();
  龙直线子弹(const 龙直线子弹& o);

  eng::Vec2 目标{0, 0};  // the hero's position when aimed
  bool 时刻更新 = false;  // the marker follows the line every frame
  eng::Ref<eng::GameObject> 枪口;
  float 偏移 = 0;  // degrees added to the aim
  float angle = 0;
  float lineB = 0;  // the hero's height at Init
  eng::Ref<eng::RectTransform> 子弹层级;
  float y差 = 0;

  void Init() override;
  void 朝向目标(float 偏移);
  // Aims at the hero from the muzzle (itself when unset).
  void 朝向目标2();
  // Shows the marker and notes on which side of the hero the muzzle was.
  void 预警();
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(龙直线子弹, 子弹, 时刻更新)
