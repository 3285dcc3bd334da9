#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/ITimeBuff.h"

// Fear of a head or a unit: afraid for 恐惧时间 seconds (a head ignores
// speed-ups and does not use skills, a unit's weapons do not tick); the
// effect itself stays 持续几秒 (the fear and a protection time after it).
// Ending the effect does not lift the fear; the fear timer does.
class 龙恐惧Buff : public BaseBuff, public ITimeBuff {
 public:
  explicit 龙恐惧Buff(std::string key) : BaseBuff(std::move(key)) {}

  float 恐惧时间 = 0;
  float cur计时 = 0;  // life
  float cur恐惧 = 0;  // fear

  // 恐惧时间 = 专属恐惧时间; 持续几秒 = 专属恐惧时间 + 恐惧保护时间.
  void SetUp(float 专属恐惧时间, float 恐惧保护时间);
  void 处理特效() override;
  void 每帧执行() override;
  void 冷却重置() override {}
  std::int32_t Get克制() const override { return 克制; }
  void Set克制(std::int32_t v) override { 克制 = v; }

 private:
  void 不再恐惧();
};
