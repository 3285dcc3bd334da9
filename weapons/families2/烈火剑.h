#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 烈火剑子弹;
class 阴阳剑子弹;

// The blazing sword: a weapon of the yin-yang family that the weapon
// factory never makes. Each of its own cooldowns it throws 连击次数 swords
// (none while that is 0); it takes the affixes 400001 to 400005.
class 烈火剑 : public Base武器 {
 public:
  int 连击次数 = 0;
  // Its own cooldown clock, starting at 0 (the first volley comes one full
  // cooldown after the start), apart from the base's.
  float cur冷却 = 0;
  float 基础发射速度 = 1;  // not read

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  void 开局2把剑();
  烈火剑子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* b);
  static std::string Get子弹路径() { return "武器/烈火剑子弹"; }
  // A yin-yang pair brought together 200 above the hero and sent on from
  // there, fanning apart (nothing calls it).
  eng::Task<> 整理子弹(阴阳剑子弹* 阴剑, 阴阳剑子弹* 阳剑);
};
