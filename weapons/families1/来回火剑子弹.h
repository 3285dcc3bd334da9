#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

// The back-and-forth fire sword's flying sword: turns toward its outward
// point (阶段 0), then toward its return point (阶段 1), flying forward all
// the while; removed at the return point. Pierces every carriage.
class 来回火剑子弹 : public 子弹 {
  ENG_COMPONENT(来回火剑子弹)

 public:
  来回火剑子弹() = default;
  来回火剑子弹(const 来回火剑子弹& o);

  eng::Vec2 目标1{};
  eng::Vec2 目标2{};
  int 阶段 = 0;
  场景引用<eng::GameObject> 携带火焰特效;  // editor
  float 转弯速度 = 360;                     // editor, degrees per second

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 小怪, 车厢* 车) override;

  void Set目标(eng::Vec2 a, eng::Vec2 b) {
    目标1 = a;
    目标2 = b;
  }
  void Rotate();
};

ENG_FIELDS_DERIVED(来回火剑子弹, 子弹, 携带火焰特效, 转弯速度)
