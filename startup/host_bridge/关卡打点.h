#pragma once

#include <optional>

struct 关卡Data;

namespace startup {

// How the host is told a level: a normal level (Id below 10000) by its
// 关卡序号 with type 1, a dungeon level by its Id with type 2.
struct 关卡打点 {
  int level_num = 0;
  int level_type = 0;

  static 关卡打点 Of(const 关卡Data& row);
  // The running battlefield's level; none when no battlefield exists.
  static std::optional<关卡打点> 当前();
};

}  // namespace startup
