#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class CanvasScaler;
class GameObject;
class Scene;
}  // namespace eng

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
  // What 画布缩放 found, "none" included, and the active scene it searched:
  // a herd releases a member every few frames, and a search walks the scene.
  struct 缩放缓存 {
    eng::Ref<eng::CanvasScaler> 找到;
    bool 已找 = false;
    bool 有过 = false;  // one was found (a destroyed one is searched for again)
    eng::Scene* 场景 = nullptr;
    eng::Ref<eng::GameObject> 场景首个;  // the scene's first root then (gone once it unloads)
  };
  // The battle interface's scaler: the last in the scene whose canvas
  // renders in camera screen space. The answer holds until the active scene
  // changes (or the scaler found is destroyed).
  static eng::CanvasScaler* 画布缩放(缩放缓存& 缓存);
};
