#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"
#include "config/weapon_tables/武器配置.h"

// A growth effect that acts once on every weapon the hero's factory makes
// (the battle's first weapons and those that affixes add later), when the
// weapon belongs to its category.
class 类别Buff : public BaseBuff {
 public:
  类别Buff(std::string key, ::套装类型 type, float f) : BaseBuff(std::move(key)), 影响对象(type), value(f) {
    Type = 影响类型::监听武器;
  }

  ::套装类型 影响对象 = ::套装类型::无;
  float value = 0;

  virtual void 触发效果(Base武器* 武器) { (void)武器; }

 protected:
  // Whether the weapon's row in 武器单独配置 is of the category (a weapon
  // with no row is in none).
  bool 表中同类(const Base武器* 武器) const;
};
