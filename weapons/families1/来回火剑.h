#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 来回火剑子弹;

// The back-and-forth fire sword: each volley swings 连击次数 flying swords
// half a second apart out ahead of the hero and back to a point below where
// the hero stood; they pierce every carriage they pass, and the last swing
// always strikes critically. Hits may burn and make vulnerable.
class 来回火剑 : public Base武器 {
 public:
  int 连击次数 = 2;
  // Its own timer: volleys start one cooldown apart, volley or not.
  float cur冷却 = 0;
  float 攻击范围 = 5;
  bool 攻击带火焰 = false;
  bool 攻击带重伤 = false;
  float 重伤幅度 = 0;
  float 重伤时间 = 0;
  int 重伤层数 = 0;
  bool 刀刀暴击 = false;
  float 火焰伤害百分比 = 0;
  float 火焰伤害持续时间 = 0;
  float 火焰伤害间隔 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑();
  来回火剑子弹* 发射一把剑();
  std::string Get子弹路径() const { return "武器/来回火剑/来回火剑"; }
  void 不可继承子子弹词条(子弹* b) const;

 private:
  static eng::Task<> 齐射(来回火剑* self, std::weak_ptr<char> alive);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
