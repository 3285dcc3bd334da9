#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 来回伸缩剑子弹;

// The extending sword: blades grow from the hero to a fixed tip point, hold
// there while following the hero, shrink back and vanish. It strikes in
// combos: a volley after the full cooldown, then 连击次数 − 1 volleys after
// a short pause, each once the previous blades are gone. The last blade of
// every volley strikes critically; hits may burn and make vulnerable.
class 来回伸缩剑 : public Base武器 {
 public:
  int 连击次数 = 2;
  int cur连击次数 = 2;
  float 连击冷却 = 0.2f;
  float cur连击冷却 = 0;
  bool 发射中 = false;
  float 发射间隔 = 0;
  float 攻击范围 = 1;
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
  void 武器攻击距离(float f) override;
  void 添加词条(const 武器词条Data& data) override;

  // One volley, started without waiting for it.
  eng::Task<> 开局2把剑();
  来回伸缩剑子弹* 发射一把剑();
  std::string Get子弹路径() const { return "武器/来回火剑/来回伸缩剑"; }

 private:
  static eng::Task<> 齐射(来回伸缩剑* self, std::weak_ptr<char> alive);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
