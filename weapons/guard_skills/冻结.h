#pragma once

#include <string>

#include "battle/weapon/保安武器.h"

// The freeze: the battlefield's dragon freeze for 参数 seconds, and every
// head slowed ("保安冻结减速") the harder the nearer it is to the hero.
class 冻结 : public 保安武器 {
 public:
  std::string 技能名() const override { return "冻结"; }
  void 执行() override;
  static std::string Get子弹路径() { return "武器/保安武器/冻结子弹"; }
};
