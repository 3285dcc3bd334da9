#pragma once

#include <string>

#include "battle/buff/易伤Buff.h"

// A vulnerability to one sword side: only blows of yin/yang sword bullets
// whose side differs from 阴阳 are raised; every other blow (ticks too)
// passes unchanged.
class 特定阴阳增伤 : public 易伤Buff {
 public:
  特定阴阳增伤(bool 阴阳v, float 伤害, std::string key) : 易伤Buff(伤害, std::move(key)), 阴阳(阴阳v) {}

  // The side that does not profit (true: yin).
  bool 阴阳 = false;

  float 处理属性(float 攻击力, 子弹* 子弹) override;
};
