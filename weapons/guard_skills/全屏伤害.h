#pragma once

#include <string>

#include "battle/weapon/保安武器.h"

// The palm strike: time stops while a great palm comes down, then every
// carriage on the field at that moment is hit once, one after another.
class 全屏伤害 : public 保安武器 {
 public:
  std::string 技能名() const override { return "全屏伤害"; }
  void 执行() override;
  static std::string Get子弹路径() { return "武器/保安武器/全屏伤害子弹"; }
};
