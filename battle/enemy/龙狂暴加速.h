#pragma once

#include "battle/enemy/龙主动触发武器.h"

// Skill 120: the head speeds up for a while; no bullets, no stop.
class 龙狂暴加速 : public 龙主动触发武器 {
 public:
  float 加速效果 = 0;
  float 加速时间 = 0;

  void Init敌人子弹(小怪* 主人, int 武器ID) override;
  void 执行(const std::string& path) override;
};
