#pragma once

#include <optional>
#include <string>

#include "battle/buff/时间Buff.h"

// A slower fire of the unit's weapons: every weapon's effect cooldown is
// 幅度 times its own cooldown while it holds.
class Buff减攻速 : public 时间Buff {
 public:
  explicit Buff减攻速(std::string key) : 时间Buff(std::move(key)) {}

  float 幅度 = 0;
  std::optional<float> 时间;

  void SetUp(float 减速幅度, std::optional<float> 时间 = std::nullopt);
  void 处理特效() override;
  void 回收buff(bool 并移除) override;
  // Ends the effect and leaves the cut in place (another field holds it).
  void 不允许回收移除() { BaseBuff::回收buff(true); }
};
