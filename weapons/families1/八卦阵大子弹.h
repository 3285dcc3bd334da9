#pragma once

#include <string>

#include "battle/weapon/子弹.h"

// The bagua formation's big strike: once its art is there it plays its
// strike animation, hits every carriage of every dragon 攻击等待 seconds in,
// and ends with the animation.
class 八卦阵大子弹 : public 子弹 {
  ENG_COMPONENT(八卦阵大子弹)

 public:
  八卦阵大子弹() = default;
  八卦阵大子弹(const 八卦阵大子弹& o) : 子弹(o), 动画名(o.动画名), 攻击等待(o.攻击等待), Big8(o.Big8) {}

  std::string 动画名 = "attack";  // editor
  float 攻击等待 = 0.5f;          // editor
  float 百分比 = 0.5f;
  float Big8 = 10;                // editor

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  eng::Task<> 发射子弹(float 攻击百分比);

 private:
  static eng::Task<> 过程(eng::Ref<八卦阵大子弹> self, std::string flight);
};

ENG_FIELDS_DERIVED(八卦阵大子弹, 子弹, 动画名, 攻击等待, Big8)
