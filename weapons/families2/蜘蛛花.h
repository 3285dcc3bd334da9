#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"
#include "weapons/families2/I死亡清除.h"

class 小怪列车;
class 蜘蛛花贴身子弹;

// A spider companion's weapon (31; 32 for a small spider): at Init its
// grandparent makes the attached bullets that drag the companion to a
// random point of the spider area and hit what they meet; they go when
// the companion dies.
class 蜘蛛花 : public Base武器, public I死亡清除 {
 public:
  explicit 蜘蛛花(bool small) : 小蜘蛛(small) {}

  bool 小蜘蛛 = false;
  std::string 贴身武器路径;
  eng::Ref<小怪列车> 目标;
  std::vector<eng::Ref<子弹>> pri贴身子弹s;

  void 发射子弹() override { Base武器::发射子弹(); }
  void Init(Player* 主人, int 武器ID) override;
  const std::vector<eng::Ref<子弹>>& 贴身子弹s() const override { return pri贴身子弹s; }
  void 死亡清除子弹() override { 清除(pri贴身子弹s); }

  void 开局2把剑(int count);
  蜘蛛花贴身子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹) const;
};
