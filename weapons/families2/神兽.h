#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

// The divine beast: when its cooldown is full and none of its companions
// is left, it sends 数量 beast companions near the hero, each breathing
// fire (weapon 16000) for 角色存活 seconds of life.
class 神兽 : public Base武器 {
 public:
  int 数量 = 1;
  float 角色存活 = 6;
  int 流落在外 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override { Base武器::添加词条(data); }

  eng::Task<> 开局2把剑(int count);
  Player* 发射一把剑();
  void 前往战场并开枪(Player* play);
  void 回收弓箭手(Player* play);
  static std::string Get子弹路径() { return "武器/神兽配角"; }
};
