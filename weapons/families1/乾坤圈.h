#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class 乾坤圈阵法;
class 乾坤圈旋转子弹;

// The ring: each volley throws rings one after another from the hero (big,
// then normal, then small); each flies out in the hero's facing, turns back
// after a set distance and vanishes at the hero. Hits may set up a chance
// of heavy damage and burn the carriage. A learnt formation holds rotating
// rings on the hero while the straight rings are out. The next volley is
// prepared only once every ring of the last one is gone.
class 乾坤圈 : public Base武器 {
 public:
  eng::Ref<::乾坤圈阵法> 当前阵法;
  bool 发射完成 = true;
  int 大乾坤圈 = 0;
  int 小乾坤圈 = 0;
  bool 乾坤圈阵法 = false;
  bool 概率5倍伤害 = false;
  float 概率伤害加成 = 0;
  float 概率伤害加成概率 = 0;
  float 攻击范围百分比 = 1;
  float 基础火焰伤害 = 0;
  float 火焰伤害 = 0;
  float 火焰时长 = 0;
  float 火焰间隔 = 0;
  float 小乾坤圈伤害 = 0;
  float 大乾坤圈伤害 = 0;
  // The burn affix is learnt: rings burn only from then on.
  bool 火焰已学 = false;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void 添加词条(const 武器词条Data& data) override;

  // The straight rings still out (formation and rotating rings aside).
  int 除直发外子弹() const;
  void 主觉发射子弹有连发();
  eng::Task<> 主角发射子弹();
  void 不可继承子子弹词条(子弹*) {}
  乾坤圈旋转子弹* 创建跟随乾坤圈(eng::GameObject* 目标);
  // Whether a ring hit burns (the burn affix learnt, period and damage set).
  bool 会灼烧() const { return 火焰已学 && 火焰间隔 > 0 && 火焰伤害 > 0; }

  static std::string Get子弹路径() { return "武器/乾坤圈/乾坤圈"; }
  static std::string Get大子弹路径() { return "武器/乾坤圈/大乾坤圈"; }
  static std::string Get小子弹路径() { return "武器/乾坤圈/小乾坤圈"; }
  static std::string Get法阵路径() { return "武器/乾坤圈/乾坤圈阵法"; }
  static std::string Get旋转子弹路径() { return "武器/乾坤圈/乾坤圈旋转"; }

 private:
  static eng::Task<> 发射过程(乾坤圈* self, eng::Ref<Player> hero);
};
