#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Ref.h"

class 小怪列车;
class 神兽2代;
class 神兽带人子弹;

// A flame of the beast's breath: it burns 喷火时长 seconds where its muzzle
// put it, its animation spanning its life, and hurts what it touches.
class 神兽喷火子弹 : public 子弹 {
  ENG_COMPONENT(神兽喷火子弹)

 public:
  float 喷火时长 = 1;
  float cur冷却 = 0;
  // The template's hit interval.
  float cur攻击间隔 = 0.5f;
  bool 浮动 = false;      // editor
  float 转角Max = 15;     // editor
  float 转角速度 = 30;    // editor
  float 动画相当于时间 = 0.5f;
  // The beast unit that breathed it (the second design), else none.
  eng::Ref<神兽带人子弹> 哥哥;
  神兽2代* 爷爷 = nullptr;
  eng::Ref<小怪列车> 喷火目标;
  bool 开始浮动 = false;
  float curangel = 0;
  float min = 0;
  float max = 0;
  int 方向 = 1;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  void 开始喷火();
  void 朝向喷火目标(小怪列车* t);

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(神兽喷火子弹, 子弹, 浮动, 转角Max, 转角速度)
