#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/增加伤害Buff.h"

// Damage by count: while the hero holds at least 数量 weapons of the
// category, its hits of the category gain 幅度 of the bullet's attack.
class 检查数量增加伤害Buff : public 增加伤害Buff {
 public:
  检查数量增加伤害Buff(std::string key, std::int32_t 数量v, float p, ::套装类型 对象)
      : 增加伤害Buff(std::move(key), 对象), 数量(数量v), 幅度(p) {}

  std::int32_t 数量 = 0;
  float 幅度 = 0;

  int 增加伤害(子弹* 单, 车厢* 车) override;
};
