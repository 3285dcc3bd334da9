#pragma once

#include <cstdint>

// What an effect does, as the damage and weapon code looks it up: the
// carriage's and the unit's damage entries pass blows through every
// 易伤 effect, the weapon factory hands new weapons to every 监听武器
// effect, a bullet hit adds every 增加伤害 effect, every volley calls every
// 发射触发 effect. The other kinds are never dispatched.
enum class 影响类型 : std::int32_t {
  易伤 = 0,
  标记 = 1,
  持续伤害 = 2,
  无 = 3,
  监听武器 = 4,
  增加伤害 = 5,
  经济增加 = 6,
  发射触发 = 7,
};
