#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

// Minion weapon 10: homing bullets from the owner, the cooldown restarting
// as each bullet leaves.
class 小怪跟踪 : public Base武器 {
 public:
  void 发射子弹() override;
  const std::string& Get子弹路径() const {
    static const std::string k路径 = "武器/小怪子弹/跟踪子弹";
    return k路径;
  }
  static eng::Task<> 开局2把剑(小怪跟踪* self, std::weak_ptr<char> life, int count);
  子弹* 发射一把剑();

 private:
  std::shared_ptr<char> 存活_ = std::make_shared<char>(0);
};
