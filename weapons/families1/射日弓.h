#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"

namespace eng {
class Transform;
}
class 子弹;

// The sun-shooting bow: each cooldown a fan of fast arrows from the hero
// that fly a limited distance, bounce off the arena edges, split on their
// first hit into reflected arrows and, with an affix, set off one
// explosion at the first carriage they hit.
class 射日弓 : public Base武器 {
 public:
  int 剑气攻击力 = 0;
  float 爆炸伤害 = 0;
  bool 产生爆炸 = false;
  float 爆炸持续时间 = 3;
  int 反弹次数 = 1;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  // The reflected arrows' damage: 参数1 of the level row, raised by 真气伤害.
  int Get剑气攻击力();
  int Get爆炸伤害() const;
  void 主觉发射子弹有连发() { 主角发射子弹(); }
  void 主角发射子弹();
  void 不可继承子子弹词条(子弹* 子弹) const;
  // A fan symmetric about the hero's facing, 间隔角度 apart.
  void 整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间隔角度) const;
  static std::string Get子弹路径() { return "武器/射日弓"; }
  static std::string Get反射子弹路径() { return "武器/射日弓反射"; }
  static std::string Get爆炸子弹路径() { return "武器/射日箭爆炸"; }
};
