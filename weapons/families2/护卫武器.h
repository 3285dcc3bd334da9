#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"
#include "weapons/families2/I死亡清除.h"

class 小怪列车;
class 护卫贴身子弹;

// A guard companion's weapon (id 33): at Init it attaches guard units to
// its companion, made by the grandparent guard weapon, and destroys them
// when the companion dies.
class 护卫武器 : public Base武器, public I死亡清除 {
 public:
  std::string 贴身武器路径;
  eng::Ref<小怪列车> 目标;
  std::vector<eng::Ref<子弹>> pri贴身子弹s;

  void 发射子弹() override { Base武器::发射子弹(); }
  void Init(Player* 主人, int 武器ID) override;
  const std::vector<eng::Ref<子弹>>& 贴身子弹s() const override { return pri贴身子弹s; }
  void 死亡清除子弹() override { 清除(pri贴身子弹s); }

  void 开局2把剑(int count);
  护卫贴身子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹) const;
};
