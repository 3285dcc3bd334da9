#pragma once

#include <utility>

// The floating damage numbers (爆血管理器 of the battle screens) as the
// battle feeds them. Until the battle screens install them no number shows.
class 爆血管理器接口 {
 public:
  virtual ~爆血管理器接口() = default;
  // 本场伤害范围: the battle's damage range (lowest, highest) for the styles.
  virtual void Set本场伤害范围(std::pair<int, int> 范围) { (void)范围; }
};
