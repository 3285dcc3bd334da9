#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 追踪子弹;

// The homing-arrow weapon: every cooldown it looses 数量 arrows from its
// owner, half a second apart, regardless of the arrows in flight.
class 追踪 : public Base武器 {
 public:
  float cur冷却 = 0;
  int 数量 = 1;

  void 发射子弹() override;
  using Base武器::创建并初始化子弹;
  // With a grandparent the arrow comes from the pool as it is (no Init, not
  // counted among this weapon's bullets), given the grandparent's numbers.
  子弹* 创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型) override;

  eng::Task<> 开局2把剑(int count);
  追踪子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹) const;
  static std::string Get子弹路径() { return "武器/追踪子弹"; }
};
