#pragma once

#include <array>
#include <vector>

#include "battle/enemy/龙主动触发武器.h"

class 龙直线子弹;

// Skill 150: three straight bullets from the muzzle, the outer two turned
// by the template's split angle; markers where their lines cross the
// hero's height (one marker at the hero in the ring battlefield).
class 龙散射 : public 龙主动触发武器 {
 public:
  std::vector<eng::Ref<龙直线子弹>> 子弹s;
  float 角度偏移 = 0;
  eng::Ref<eng::GameObject> pointP;  // the muzzle
  float lineB = 0;
  std::array<float, 3> 子弹角度{0, 0, 0};

  void 发射龙子弹() override;
  void 龙子弹开始发射() override;
  void 计算交点();

 private:
  // The weapon's straight bullets still flying, in no set order.
  std::vector<龙直线子弹*> 活着的() const;
};
