#pragma once

#include <memory>

#include "config/config_enums.h"

class 龙主动触发武器;

// Makes the skill weapon of a dragon skill id; null for an id that is not
// a dragon skill.
class 龙技能工厂 {
 public:
  static std::unique_ptr<龙主动触发武器> 创建(武器枚举 id);
};
