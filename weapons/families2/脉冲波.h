#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"

class 脉冲波子弹;

// The pulse wave: when its cooldown is full and none of its beams is left,
// a volley of beams from the hero, one pointing the hero's way and the rest
// fanned out around it. Each beam stays on the hero, grows to its full
// length and hurts what it touches until its stay time is over.
class 脉冲波 : public Base武器 {
 public:
  float 轩辕剑飞行时间 = 0;  // a beam's stay: 参数2 of the level row / 100
  bool 大脉冲 = false;
  float 展开时间 = 1;  // factor on a beam's growth time
  float 攻击速度 = 1;  // factor on a beam's hit interval

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  virtual std::string Get子弹路径() const { return 大脉冲 ? "武器/脉冲子弹大脉冲" : "武器/脉冲子弹"; }

  void 开局2把剑(int c);
  脉冲波子弹* 发射一把剑(float randomx = 0);
  // A fan of the beams centred on the hero's facing, 整理角度 apart.
  void 整理子弹(const std::vector<脉冲波子弹*>& 子弹集合);
  void 时间到回炉重造(脉冲波子弹* 子弹);

 protected:
  // The table shared with the dungeon pulse.
  void 脉冲词条(const 武器词条Data& data);
};
