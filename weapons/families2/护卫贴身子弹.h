#pragma once

#include "weapons/families2/带血条子弹.h"

class 护卫;

// A guard unit: it strikes the carriages passing through it with its
// weapon's share of their dragon's attack and keeps the sum, which its
// vanish strike may deal once more around it.
class 护卫贴身子弹 : public 带血条子弹 {
  ENG_COMPONENT(护卫贴身子弹)

 public:
  护卫* 爷爷 = nullptr;
  float 反击加成 = 0;
  int 累计伤害 = 0;

  void Init() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  void 重置我的武器(Base武器* 武器);
};
