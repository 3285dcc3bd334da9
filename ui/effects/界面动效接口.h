#pragma once

#include <functional>
#include <utility>

#include "core/base_window/窗口动效方式.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

using 动效对 = std::pair<eng::Tween, eng::Tween>;

// What the framework's windows and buttons ask of the interface presets,
// for the framework to call through a seam (eng::Seam<界面动效接口>) that
// the interface kit fills. Until it is filled each call takes its end state
// at once and calls back, as with the window manager's effect switch off:
// nothing animates, nothing waits.
struct 界面动效接口 {
  using 回调 = std::function<void()>;

  virtual ~界面动效接口() = default;

  // The window's open: mask faded in, the open preset on the body; returns
  // (none, the group). Default: mask at alpha 0.8, body at scale 1.
  virtual 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调);
  // The click-point open (点击处放大, 点击处放大慢).
  virtual 动效对 点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量,
                                 回调 完成回调);
  // The window's close. Default: mask at alpha 0.
  virtual 动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调);
  // The delayed appear (the close hint); returns (delay timer, none).
  // Default: the body shown at scale 1 at once.
  virtual 动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件);
  // The mask fades of the animation-clip presets. Default: alpha 0.8 / 0.
  virtual void 遮罩出现(eng::GameObject* 遮罩);
  virtual void 遮罩消失(eng::GameObject* 遮罩);
  // The button's release bounce. Default: scale 1.
  virtual eng::Tween 强烈弹动核心(eng::RectTransform* 对象, 回调 结束, bool 自杀);
};
