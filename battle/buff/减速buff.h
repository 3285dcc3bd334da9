#pragma once

#include <optional>
#include <string>

#include "battle/buff/时间Buff.h"

// A slow of the dragon: its head is slowed by 减速幅度 for 减速时间 seconds
// (the head's own speed entry ends it); the effect stays on its holder for
// 持续几秒, which the appliers read as a protection against a second slow.
class 减速buff : public 时间Buff {
 public:
  explicit 减速buff(std::string key) : 时间Buff(std::move(key)) {}

  float 减速幅度 = 0;
  float 减速时间 = 0;
  std::optional<float> 保护时间;

  // 持续几秒 = 时间 + 保护时间 (when given), else 时间.
  void SetUp(float 幅度, float 时间, std::optional<float> 保护时间 = std::nullopt);
  void 处理特效() override;
};
