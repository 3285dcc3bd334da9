#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/ITimeBuff.h"

// Vulnerability: every blow its holder takes is raised by 增伤 (a fraction),
// for 持续几秒 seconds (0 or less: until removed). On a carriage it shows
// the riders' vulnerability markers while it lasts.
class 易伤Buff : public BaseBuff, public ITimeBuff {
 public:
  易伤Buff(float 伤害, std::string key);

  float 增伤 = 0;
  float cur计时 = 0;

  float 处理属性(float 攻击力, 子弹* 子弹) override;
  void 处理特效() override;
  void 解除特效() override;
  void 每帧执行() override;
  void 冷却重置() override { cur计时 = 0; }
  std::int32_t Get克制() const override { return 克制; }
  void Set克制(std::int32_t v) override { 克制 = v; }
};
