#pragma once

#include "config/config_enums.h"

class Player;

// A weapon of a unit (the hero, a minion, a companion) or of a dragon's
// skill, as far as the battle reads it so far: what it is, its element and
// its owner. The weapon families and their firing come with the weapon
// subsystem.
class Base武器 {
 public:
  virtual ~Base武器() = default;
  武器枚举 ID = 武器枚举::无;
  ::属性 属性 = ::属性::普;
  Player* 主人 = nullptr;
};
