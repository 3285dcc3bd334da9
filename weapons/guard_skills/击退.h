#pragma once

#include <string>

#include "battle/weapon/保安武器.h"

// The knock-back: every dragon is pushed back on its path by the skill's
// 参数 path points (a head nearer its start goes back to the start).
class 击退 : public 保安武器 {
 public:
  std::string 技能名() const override { return "击退"; }
  void 执行() override;
};
