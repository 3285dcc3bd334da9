#pragma once

#include <memory>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

// Minion weapon 20: pulse beams from the minion; it counts its cooldown
// only while no beam of its own lives.
class 小怪脉冲 : public Base武器 {
 public:
  eng::Ref<小怪> 小怪主人;

  void Init敌人子弹(小怪* 主人, int 武器ID) override;
  void 发射子弹() override;
  static eng::Task<> 开局2把剑(小怪脉冲* self, std::weak_ptr<char> life, int count);
  子弹* 发射一把剑();

 private:
  std::shared_ptr<char> 存活_ = std::make_shared<char>(0);
};
