#pragma once

#include <string>

#include "battle/enemy/龙主动触发武器.h"

class 小角度跟踪子弹;

// Skill 140: one slowly turning bullet, its marker on the hero.
class 龙小角度跟踪 : public 龙主动触发武器 {
 public:
  eng::Ref<小角度跟踪子弹> 子弹1;

  void 发射龙子弹() override;
  void 龙子弹开始发射() override;
  std::string Get子弹路径() const { return "武器/龙/小角度跟踪"; }
};
