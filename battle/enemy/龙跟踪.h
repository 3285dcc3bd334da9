#pragma once

#include <string>
#include <vector>

#include "battle/enemy/龙主动触发武器.h"
#include "engine/async/Task.h"

class 小怪跟踪子弹;

// Skill 100: a volley of homing bullets from the head, shown together when
// the warning time ends.
class 龙跟踪 : public 龙主动触发武器 {
 public:
  std::vector<eng::Ref<小怪跟踪子弹>> 子弹ss;

  void 发射龙子弹() override;
  void 龙子弹开始发射() override;
  std::string Get子弹路径() const { return "武器/小怪子弹/跟踪子弹"; }
  // The volley's bullets, one 发射间隔 apart.
  static eng::Task<> 开局2把剑(龙跟踪* self, std::shared_ptr<char> alive, int count);
  小怪跟踪子弹* 发射一把剑();
};
