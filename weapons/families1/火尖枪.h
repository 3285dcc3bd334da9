#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 火尖枪子弹;

// The fire-tipped spear: each thrust is a spear from the hero, with a sweep
// and a dragon spear after their own delays once learnt. The thrusts of a
// burst wait for every bullet to end and follow at the spear's firing
// interval; after the burst the full cooldown runs.
class 火尖枪 : public Base武器 {
 public:
  float 呆多久 = 0;
  int 发射子弹数量 = 0;
  float 应该的冷却 = 0.2f;
  int cur发射次数 = 0;
  float 横扫延迟 = 0;
  float 长枪延迟 = 0;
  float 发射间隔 = 0;
  bool 使用红色 = false;
  float 使用红色攻击加成 = 1;
  bool 横扫 = false;
  float 横扫伤害 = 0;
  bool 枪出如龙 = false;
  float 枪出如龙伤害 = 0;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One thrust: the spear now, the sweep and the dragon spear after their delays.
  void 主角发射子弹();
  火尖枪子弹* 主角发射火尖枪();
  子弹* 主角发射横扫();
  子弹* 主角发射枪出如龙();
  // Runs a after f seconds of game time while the weapon is still armed.
  eng::Task<> 直接延迟发射(float f, std::function<void()> a);
  std::string Get子弹路径() const { return 使用红色 ? "武器/火尖枪/红色火尖枪" : "武器/火尖枪/火尖枪"; }

 private:
  // One part of the thrust done; the third settles it.
  void 计一部分();
  void 一次发射结算();
  // Under the hero at its origin, keeping the world placement first.
  void 挂到主角(子弹* b, float 角度) const;
  static eng::Task<> 延迟(火尖枪* self, std::weak_ptr<char> alive, float f, std::function<void()> a);

  // Expires with the weapon, for the delayed parts of a thrust.
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
