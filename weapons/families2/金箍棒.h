#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"

namespace eng {
class GameObject;
}
class 车厢;
class 金箍棒旋转子弹;
class 金箍棒发射子弹;
class 金箍棒棒击打子弹;
class 定海神针子弹;
class 无双剑气;

// The golden staff: one staff at a time spins around the hero for its spin
// time, following the hero and hitting what it touches. Affixes make its
// hits burn, throw staffs from the spin at random targets, end the spin
// with a heavy strike and drop pillars on carriages on screen. The cooldown
// runs only while none of its bullets is alive.
class 金箍棒 : public Base武器 {
 public:
  float 旋转时间 = 0;
  float 子弹放大 = 1;
  float 最后一棒攻击力加成 = 0;
  int 发射剑气数量 = 0;
  bool is发射剑气 = false;
  float 发射剑气间隔 = 0;
  float 剑气伤害百分比 = 0;
  bool is带火焰 = false;
  float 火焰伤害间隔 = 0;
  float 火焰伤害 = 0;
  float 火焰持续时间 = 0;
  bool is最后棒打击 = false;
  float 棒打击伤害百分比 = 0;
  bool is定海神针 = false;
  float 定海神针伤害百分比 = 0;
  float 定海神针间隔 = 0;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  void 开局2把剑(int count);
  金箍棒旋转子弹* 发射一把剑();
  金箍棒发射子弹* 发射金箍棒();
  金箍棒棒击打子弹* 发射最后一棒();
  定海神针子弹* 发射定海神针();
  无双剑气* 发射剑气();
  金箍棒棒击打子弹* 发射最后一棒击打();
  void 不可继承子子弹词条(子弹*) const {}

  std::string Get子弹路径() const { return "武器/金箍棒/金箍棒旋转"; }
  std::string Get金箍棒子弹路径() const { return "武器/金箍棒/金箍棒发射"; }
  std::string Get最后一棒() const { return "武器/金箍棒/棒击打"; }
  std::string Get定海神针() const { return "武器/金箍棒/定海神针"; }
  std::string Get棒气子弹路径() const { return "武器/金箍棒/无双剑气"; }

  // A hit of a spinning or thrown staff: the burn "金箍棒火焰Buff" when the
  // weapon has it, after the bullet's own damage.
  void 火焰命中(const 子弹& b, 车厢* 车, const eng::GameObject* 特效) const;
  // The middle of the bullet layer's bottom edge (the ring battlefield's strike point).
  bool 层级底边中点(eng::Vec2& out) const;
};
