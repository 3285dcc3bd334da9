#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

class F进度条;

// A unit on the field as a pooled bullet: it does not fly, and lives 血量
// seconds of game time, shown by a bar that empties as the time runs out
// (the base of the archer, guard and spider-man units).
class 带血条子弹 : public 子弹 {
  ENG_COMPONENT(带血条子弹)

 public:
  场景引用<F进度条> 血条;  // editor
  float 血量 = 0;

  void Set血量(float f);
  // Life and bar; no movement, no arena bounds, no maximum lifetime.
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(带血条子弹, 子弹, 血条)
