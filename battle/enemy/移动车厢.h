#pragma once

#include "battle/dragon/车厢.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

class 子弹;
namespace eng {
class Slider;
}

// The small shootable carriage a homing bullet carries: its hit points are
// the bullet's life, so shooting it down ends the bullet.
class 移动车厢 : public 车厢 {
  ENG_COMPONENT(移动车厢)

 public:
  移动车厢() = default;
  移动车厢(const 移动车厢& o);

  eng::Ref<子弹> 携带子弹;
  场景引用<eng::Slider> 血量;
  // The template's hit points: every flight starts from them again.
  int 初始生命 = 1;

  // Rides bullet b for one flight: its hit-area segment (the template's
  // collider under a 小怪列车) answers hero bullets for this carriage.
  void 挂上(子弹* b);
  void set生命(int i);
  void 移动车厢受伤(int i);
  void 通知死亡() {}
  void 血量变化(int cur) override { 移动车厢受伤(cur); }
};

ENG_FIELDS(移动车厢, 血量, 初始生命)
