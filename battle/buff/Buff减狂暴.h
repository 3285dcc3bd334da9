#pragma once

#include <optional>
#include <string>

#include "battle/buff/时间Buff.h"

// Forbids a head's rage skill while it is held.
class Buff减狂暴 : public 时间Buff {
 public:
  explicit Buff减狂暴(std::string key) : 时间Buff(std::move(key)) { Type = 影响类型::标记; }

  float 幅度 = 0;
  std::optional<float> 时间;

  void SetUp(float 减速幅度, std::optional<float> 时间 = std::nullopt);
  void 处理特效() override;
  void 回收buff(bool 并移除) override;
  // Ends the effect and leaves the ban in place (another field holds it).
  void 不允许回收移除() { BaseBuff::回收buff(true); }
};
