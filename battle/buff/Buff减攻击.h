#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/buff/时间Buff.h"

class Base武器;

// A cut of the holder's weapon damage by 幅度 percent: an entry of the
// weapons' effect bonuses under the effect's key, set back to 0 when it ends.
class Buff减攻击 : public 时间Buff {
 public:
  explicit Buff减攻击(std::string key) : 时间Buff(std::move(key)) {}

  std::int32_t 幅度 = 0;
  std::optional<float> 时间;

  void SetUp(std::int32_t 减速幅度, std::optional<float> 时间 = std::nullopt);
  void 更新时长(float 专属攻击降低时间) { 多久后回收 = 专属攻击降低时间; }
  void 处理特效() override;
  void 回收buff(bool 并移除) override;

 private:
  // The unit's weapons, then the head's skills.
  template <class F>
  void 每把武器(F&& fn) const;
};
