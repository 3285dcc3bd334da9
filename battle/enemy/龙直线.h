#pragma once

#include "battle/enemy/龙主动触发武器.h"

class 龙直线子弹;

// Skill 110: one straight bullet aimed at the hero, its marker on the hero.
class 龙直线 : public 龙主动触发武器 {
 public:
  eng::Ref<龙直线子弹> 子弹1;

  void 发射龙子弹() override;
  void 龙子弹开始发射() override;
};
