#pragma once

#include <string>

#include "battle/buff/类别Buff.h"

// More shots per volley for every new weapon of the category (by the
// weapon's own category field).
class 发射数量Buff : public 类别Buff {
 public:
  发射数量Buff(std::string key, ::套装类型 type, float f) : 类别Buff(std::move(key), type, f) {}

  void 触发效果(Base武器* 武器) override;
};
