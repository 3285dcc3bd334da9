#pragma once

#include "engine/async/Task.h"
#include "weapons/families2/带血条子弹.h"

class 弓箭手;

// An archer unit: once at its cell it shoots a homing arrow every
// 弓箭手冷却 seconds (the arrow comes 发射延迟 after its attack starts).
class 弓箭手带人子弹 : public 带血条子弹 {
  ENG_COMPONENT(弓箭手带人子弹)

 public:
  bool 发射子弹 = false;
  float 弓箭手冷却 = 1;
  float 弓箭手动画攻速 = 1.5f;  // editor
  float 发射延迟 = 0.3f;       // editor
  弓箭手* 专属 = nullptr;
  // Not reset by Init: a pooled unit continues from its last use.
  float cur冷却 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  eng::Task<> 开局2把剑(int count);
};

ENG_FIELDS_DERIVED(弓箭手带人子弹, 带血条子弹, 弓箭手动画攻速, 发射延迟)
