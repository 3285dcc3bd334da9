#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

class 射日弓;

// An arrow of the sun-shooting bow: flies fast and straight for at most
// 最远距离 (world units) and bounces off the arena edges; on its first hit
// it splits into reflected arrows and may set off one explosion.
class 射日弓子弹 : public 子弹 {
  ENG_COMPONENT(射日弓子弹)

 public:
  射日弓子弹() = default;
  射日弓子弹(const 射日弓子弹& o);

  float 间隔角度 = 15;  // editor
  射日弓* 专属 = nullptr;
  int 特效上限 = 10;  // editor
  bool 产生爆炸2 = false;
  // Distance flown in world units; the arrow goes beyond 最远距离.
  float 飞行距离 = 0;
  static constexpr float 最远距离 = 15;

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  using 子弹::执行分裂;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;
  void 大爆炸(射日弓* 武器, eng::Vec2 pos);
};

ENG_FIELDS_DERIVED(射日弓子弹, 子弹, 间隔角度, 特效上限)
