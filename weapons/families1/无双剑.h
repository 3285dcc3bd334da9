#pragma once

#include <string>

#include "battle/weapon/Base武器.h"

class 子弹;
class 无双剑气;

// The peerless sword: each volley is one great sword held at the hero that
// swings back and forth through a half circle centred on a random target,
// throwing sword-qi toward it during each swing. The next cooldown counts
// only once the sword of the last volley is gone.
class 无双剑 : public Base武器 {
 public:
  int 剑气攻击力 = 0;
  int 攻击次数 = 1;  // swings per volley
  int 剑刃数量 = 1;  // sword-qi per volley, spread over the swings
  // The cooldown runs only while true: false from a volley's start until its
  // sword is gone.
  bool 同意再次发射 = true;
  bool 红色路径 = false;  // red sword-qi: another template, every hit critical
  float 剑刃伤害加成 = 1;
  float 剑气射程百分比 = 1;

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // The sword-qi damage: 参数1 of the level row, raised by 真气伤害.
  int Get剑气攻击力();
  // One volley of c swings.
  void 开局2把剑(int c);
  // One sword at the hero; null without a layer or template.
  class 无双剑子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹);
  std::string Get子弹路径() const { return "武器/无双重剑/无双重剑"; }
  static std::string Get剑气路径(bool 红色) { return 红色 ? "武器/无双重剑/无双剑气红" : "武器/无双重剑/无双剑气"; }
  // One sword-qi at the hero, facing unset, mirrored for a back swing.
  无双剑气* 产生剑气(bool 红色, bool 从左往右);
};
