#pragma once

#include <string>

#include "battle/buff/类别Buff.h"

// A shorter cooldown (by the fraction value of the weapon's own) for every
// new weapon whose table row is of the category.
class 类别CDBuff : public 类别Buff {
 public:
  类别CDBuff(std::string key, ::套装类型 type, float f) : 类别Buff(std::move(key), type, f) {}

  void 触发效果(Base武器* 武器) override;
};
