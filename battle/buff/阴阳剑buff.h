#pragma once

#include <string>

#include "battle/buff/时间Buff.h"

// The mark of one sword side that the yin/yang sword leaves on the carriage
// it hits (0.5 s); a bullet of the other side finds it by class. It clears
// the segments' other-effect flags of its half of the carriage.
class 阴阳剑buff : public 时间Buff {
 public:
  阴阳剑buff(std::string key, bool 阴剑v) : 时间Buff(std::move(key)), 阴剑(阴剑v) { Type = 影响类型::标记; }

  bool 阴剑 = false;

  void 处理特效() override;
  void 解除特效() override;

 private:
  void 设特效(bool show);
};
