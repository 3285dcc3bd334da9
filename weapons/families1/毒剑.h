#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

class 子弹;
class 毒剑子弹;
class 毒液池;

// The poison sword: each cooldown a volley of piercing swords fired one
// after another from the hero; a sword poisons every carriage it passes
// through, turns toward a segment of another carriage after its first hit
// and may leave a poison pool.
class 毒剑 : public Base武器 {
 public:
  float 发射间隔 = 0;
  float 中毒伤害加成 = 1;
  float 中毒间隔加成 = 1;
  float 中毒持续时间 = 3;  // 0: the poison never runs out
  int 毒层数 = 1;
  bool 中毒减速 = false;
  float 减速幅度 = 0;
  float 减速时间 = 0;
  int 减速层数 = 0;
  float 毒液攻击 = 0;
  float 毒液时间 = 0;
  float 毒液概率 = 0;
  bool 留下毒池 = false;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  毒液池* Get毒液池(const std::string& path);
  int Get毒液攻击() const;
  毒剑子弹* 发射一把剑();
  static std::string Get子弹路径() { return "武器/毒剑/毒剑"; }
  static std::string Get毒液池路径() { return "武器/毒剑/毒液陷阱"; }
  void 不可继承子子弹词条(子弹* 子弹) const;

 private:
  static eng::Task<> 发射过程(毒剑* self, eng::Ref<Player> hero, int count);
};
