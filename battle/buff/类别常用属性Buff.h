#pragma once

#include <string>

#include "battle/buff/类别Buff.h"
#include "battle/weapon/词条枚举.h"

// One weapon bonus (词条type, value) under the effect's key for every new
// weapon whose table row is of the category.
class 类别常用属性Buff : public 类别Buff {
 public:
  类别常用属性Buff(std::string key, ::套装类型 type, ::词条枚举 词条, float f)
      : 类别Buff(std::move(key), type, f), 词条type(词条) {}

  ::词条枚举 词条type = ::词条枚举::真气伤害;

  void 触发效果(Base武器* 武器) override;
};
