#pragma once

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/子弹.h"

// A homing sword of the flying sword: flies forward, keeps turning toward a
// random segment (the turning share ramping up over 满转弯时间), pierces
// everything, takes a new target after striking its target's carriage and
// vanishes after its flight time.
class 轩辕剑子弹 : public 子弹 {
  ENG_COMPONENT(轩辕剑子弹)

 public:
  轩辕剑子弹() = default;
  轩辕剑子弹(const 轩辕剑子弹& o);

  eng::Ref<小怪列车> 目标;
  车厢* 历史目标 = nullptr;  // not read
  float 转弯时间1 = 0.02f;  // editor: turning share at the start
  float 转弯时间2 = 0.15f;  // editor: turning share at full ramp
  float 满转弯时间 = 0.6f;  // editor
  float cur转弯时间 = 0;
  float 限制转角 = 0;
  float 冷却时间 = 0;  // the flight time
  int 转弯相反 = -1;   // -1 shortest, 0 counter-clockwise, 1 clockwise, 2 reached
  int 攻击次数 = 10;
  float 攻击时间 = 0.25f;
  场景引用<eng::RectTransform> 角度a;  // editor
  场景引用<eng::RectTransform> 角度b;  // editor
  int 方向 = 0;
  float cur运行 = 0;
  float 角速度 = 0;
  bool 目标在左 = false;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 寻找目标();
  void Rotate();
  void TestAngle();
  // The target while it is live.
  小怪列车* 活目标() const;
};

ENG_FIELDS_DERIVED(轩辕剑子弹, 子弹, 转弯时间1, 转弯时间2, 满转弯时间, 角度a, 角度b)
