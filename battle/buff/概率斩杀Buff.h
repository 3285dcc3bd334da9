#pragma once

#include <string>

#include "battle/buff/增加伤害Buff.h"

// Execution: a hit of the category on a carriage at or below 剩余血量 of its
// hit points kills it outright with the chance 斩杀概率 (a critical blow of
// what it has left); the hit itself follows as usual.
class 概率斩杀Buff : public 增加伤害Buff {
 public:
  概率斩杀Buff(std::string key, float res, float p, ::套装类型 对象)
      : 增加伤害Buff(std::move(key), 对象), 剩余血量(res), 斩杀概率(p) {}

  float 剩余血量 = 0;
  float 斩杀概率 = 0;

  int 增加伤害(子弹* 单, 车厢* 车) override;
};
