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

// A pair of tween handles, as windows keep their presentation tweens.
using 动效对 = std::pair<eng::Tween, eng::Tween>;

// The interface kit's tween presets as windows and buttons play them. Filled
// by the interface kit (ui/: UI动效, installed by ui层::安装).
//
// Nothing installed: no preset plays. Each call puts the element in the end
// state of its preset at once and calls the completion at once, as with the
// window manager's animations off: an opening window's body at full size and
// its mask at 0.8 alpha, a closing window's mask clear, a delayed appear
// activates its body. The tweens handed back are empty.
class 界面动效接口 {
 public:
  using 回调 = std::function<void()>;
  virtual ~界面动效接口() = default;

  // UI动效.打开界面: the mask fades in, then the open preset on the body.
  virtual 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调);
  // UI动效.打开界面 with the offset, for the click-point presets.
  virtual 动效对 点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量,
                                 回调 完成回调);
  // UI动效.关闭界面: the mask fades out, then the close preset on the body.
  virtual 动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调);
  // UI动效.动效: after the delay the body is activated and its appear preset plays.
  virtual 动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件);
  // UI动效.强烈弹动核心: the strong bounce of a released button.
  virtual eng::Tween 强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀);
  // UI动效.遮罩出现 / 遮罩消失: the mask image's fade.
  virtual void 遮罩出现(eng::GameObject* 对象);
  virtual void 遮罩消失(eng::GameObject* 对象);
};
