#pragma once

#include "battle/weapon/子弹.h"

// The minion's pulse beam: it unfolds from the minion, follows it and ends
// after its life. Its picture is the beam (the laser-line component lives in
// a higher layer than the battle).
class 小怪脉冲子弹 : public 子弹 {
  ENG_COMPONENT(小怪脉冲子弹)

 public:
  小怪脉冲子弹();
  小怪脉冲子弹(const 小怪脉冲子弹& o);

  float 持续时间 = 1.5f;
  float 展开时间 = 2;
  float cur冷却 = 0;
  float cur展开 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
};

ENG_FIELDS_DERIVED(小怪脉冲子弹, 子弹, 持续时间, 展开时间)
