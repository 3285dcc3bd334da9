#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace eng {
class CanvasGroup;
}

// Pieces the preset sources share.
namespace 动效细节 {

using 回调 = std::function<void()>;

// The presets' key curves, each a list of (time, value) keys with flat
// tangents.
struct 曲线表 {
  eng::AnimationCurve 弹跳X, 弹跳Y, 快弹X, 快弹Y, 下降X, 下降Y, 硬, 强烈X, 强烈Y, 扭X, 扭Y, 旋转;
  static const 曲线表& Get();
};

// A group on unscaled time that ends quietly when the element goes.
eng::Sequence 新组(eng::GameObject* g);

// Runs the callback when there is one.
inline void 调用(const 回调& f) {
  if (f) f();
}

// The window manager's effect switch.
bool 动效开();

// The element's canvas group; one is added (at 新加透明度) when it has none,
// and 新加 says so.
eng::CanvasGroup* 取画布组(eng::GameObject* g, float 新加透明度, bool* 新加 = nullptr);

// A warning the first time this world meets an unknown preset value.
void 警告未知值(const char* 种类, int 值);

}  // namespace 动效细节
