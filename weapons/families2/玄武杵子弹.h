#pragma once

#include "battle/weapon/子弹.h"

class 玄武杵;

// A black-tortoise pestle: flies straight and pierces; with the growth
// affix its size and damage rise with the distance flown, up to the
// weapon's 累计运动. The one bullet the ring battlefield's destroying edges
// end.
class 玄武杵子弹 : public 子弹 {
  ENG_COMPONENT(玄武杵子弹)

 public:
  玄武杵子弹() = default;
  玄武杵子弹(const 玄武杵子弹& o) = default;

  玄武杵* 专属 = nullptr;
  int 初始攻击力 = 0;
  float 递增大小 = 0;
  float 递增伤害 = 0;
  float 累计运动 = 0;

  void Init() override;
  void 子弹运行() override;
  bool 环形边界销毁() const override { return true; }
};

ENG_FIELDS_DERIVED(玄武杵子弹, 子弹, 初始攻击力)
