#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "config/weapon_tables/武器配置.h"

// Extra shots by chance: at a volley of a weapon of the category, with the
// chance 概率 the next volley fires 额外发射 more.
class 发射触发Buff : public BaseBuff {
 public:
  发射触发Buff(std::string key, std::int32_t 额外, float p, ::套装类型 对象v)
      : BaseBuff(std::move(key)), 对象(对象v), 概率(p), 额外发射(额外) {
    Type = 影响类型::发射触发;
  }

  ::套装类型 对象 = ::套装类型::无;
  float 概率 = 0;
  std::int32_t 额外发射 = 0;

  virtual void 触发逻辑(Base武器* 武器);
};
