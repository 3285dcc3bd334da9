#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 护卫贴身子弹;
class 车厢;

// The guards: when the cooldown is full and none of its guard units is
// left, a volley of guard units lands on random trains inside the battle
// area. A unit stays where it landed for its life, strikes the carriages
// passing through it with a share of their dragon's own attack, and may
// strike once more around itself when it vanishes.
class 护卫 : public Base武器 {
 public:
  float 攻击间隔 = 0;
  float 龙攻击加成 = 1;
  float 角色存活 = 6;
  // Companions out (the companion path only).
  std::vector<Player*> 流落在外;
  bool 反击 = false;
  float 反击伤害 = 0;
  float 消失伤害 = 0;
  bool 消失反击 = false;
  bool 概率免伤 = false;
  float 免伤概率 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  void 解除武器() override;

  eng::Task<> 开局2把剑(int count);
  // Null when no train stands inside the battle area.
  护卫贴身子弹* 发射一把剑();
  static std::string Get子弹路径() { return "武器/护卫配角"; }
  static std::string Get贴身子弹路径() { return "武器/护卫贴身子弹"; }
  float Get移速() const;
  void 贴身子弹处理(护卫贴身子弹* obj) const;

  // The companion path (nothing in the game sends guard companions).
  bool 前往战场并开枪(Player* play);
  void 回收弓箭手(Player* play);
  void 监听目标();
  void 受伤事件(子弹*, Player*, float) {}
  void 处理攻击事件(车厢*) {}
};
