#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class 打神鞭子弹;

// The divine whip: each volley makes whips burst out of the ground on
// random linked train segments seen on screen, each striking the carriages
// around it through timed hit areas as its animation plays exact frame
// ranges. An affix adds a second, independent cooldown of big whips thrown
// onto random points of the battle area; another switches both kinds to
// their second attack style.
class 打神鞭 : public Base武器 {
 public:
  eng::Ref<eng::RectTransform> 层级;
  bool 大量毛 = false;
  float 大量毛冷却 = 0;
  float cur大量毛冷却 = 0;
  float 大量毛伤害 = 0;
  int 大量毛数量 = 0;
  bool 一圈毛 = false;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  void 发射一根毛();
  void 发射大量毛();
  static std::string 一根毛路径() { return "武器/打神鞭/打神鞭子弹"; }
  static std::string 大量毛路径() { return "武器/打神鞭/打神鞭大子弹"; }
};
