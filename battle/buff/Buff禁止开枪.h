#pragma once

#include <optional>
#include <string>

#include "battle/buff/时间Buff.h"

// No firing: a head stops using skills, a unit stops firing (and with it
// ticking its effects, so on a unit only its applier ends the ban). When it
// ends the weapons start their cooldown from empty.
class Buff禁止开枪 : public 时间Buff {
 public:
  explicit Buff禁止开枪(std::string key) : 时间Buff(std::move(key)) {}

  std::optional<float> 时间;

  void SetUp(std::optional<float> 时间 = std::nullopt);
  void 处理特效() override;
  void 回收buff(bool 并移除) override;
  // Ends the effect and leaves the ban in place (another field holds it).
  void 不允许回收移除() { BaseBuff::回收buff(true); }
};
