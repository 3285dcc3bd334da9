#pragma once

#include <string>

#include "weapons/families2/脉冲波.h"

// The first dungeon's pulse (weapon 53): the pulse wave with its dungeon
// beams; its own affix 5306 also brings the great pulse.
class 副本脉冲波 : public 脉冲波 {
 public:
  void 添加词条(const 武器词条Data& data) override;
  std::string Get子弹路径() const override {
    return 大脉冲 ? "武器/副本脉冲子弹大脉冲" : "武器/副本脉冲子弹";
  }
};
