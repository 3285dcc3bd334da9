#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Vec2.h"

class 弓箭手带人子弹;
class 追踪子弹;

// The archers: when the cooldown is full and none of its units or arrows
// is out, a squad of archer units takes random cells of a 6 × 3 grid over
// the archers' band (interface layer 7); each shoots homing arrows at its
// own rhythm until its life runs out. Four affixes weigh how weakened the
// struck carriage is.
class 弓箭手 : public Base武器 {
 public:
  float 角色存活 = 6;
  int 流落在外 = 0;
  bool 加成70 = false;
  bool 加成50 = false;
  bool 加成30 = false;
  bool 加成10 = false;
  float 加成70参数 = 0;
  float 加成70伤害加成 = 0;
  float 加成50参数 = 0;
  int 加成50分裂数量 = 0;
  float 加成50分裂伤害 = 0;
  float 加成30参数 = 0;
  float 加成10参数 = 0;
  float 斩杀概率 = 0;

  void 发射子弹() override;
  void 各类战场初始化角度(子弹* 子弹) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  弓箭手带人子弹* 发射一把剑(std::vector<int>& last);
  追踪子弹* 发射一把剑(eng::Vec2 pos);
  void 不可继承子子弹词条(子弹* 子弹) const;
  static std::string Get子弹路径() { return "武器/主角模型"; }

  // The companion path (nothing in the game sends archer companions): the
  // cell index it took.
  int 前往战场并开枪(Player* play, std::vector<int>& last);
  void 回收弓箭手(Player* play);
  static std::string Get配角路径() { return "弓箭手配角"; }
};
