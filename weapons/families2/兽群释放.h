#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class CanvasScaler;
}

// What the stampede and the sword formation share: their herds rise from
// below the bottom of the screen at random x, one member an interval apart
// until the herd is complete, and then the weapon waits before the next.
class 兽群释放 {
 public:
  // One frame of the releasing state: the interval's accumulator on `cur`,
  // releasing one member each time it fires. True once `已放` has reached
  // the herd's size (asked after the frame's release).
  static bool 释放一帧(float 间隔, float& cur, const std::function<void()>& 放一个, const int& 已放,
                       const std::function<int()>& 数量);
  // A start point below the screen: x uniform across the reference width,
  // y 150 below the reference bottom (the canvas's local space).
  static eng::Vec2 出发点(const eng::CanvasScaler* scaler);
  // The battle interface's scaler: the last in the scene whose canvas
  // renders in camera screen space; kept in `缓存` once found.
  static eng::CanvasScaler* 画布缩放(eng::Ref<eng::CanvasScaler>& 缓存);
};
