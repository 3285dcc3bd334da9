#pragma once

#include <functional>
#include <utility>

#include "core/base_window/窗口动效方式.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

// The interface tween presets: window open and close, the delayed appear,
// the button bounce and the mask fades. Windows and buttons of the framework
// play them through 界面动效接口, where ui层 installs them. Every preset runs on unscaled time, so it plays on during a pause,
// and builds one group whose completion runs once at its end. The
// dispatchers follow the window manager's switch 动效: off, they leave the
// element alone and call back at once.
//
// Presets played here: appear 无, 轻微弹跳 (0.8 s; also the default),
// 快速弹出收尾微弹动, 硬弹动, 强烈弹动, 扭动, 渐显, 轻微弹跳快 and the
// click-point zooms 点击处放大 / 点击处放大慢; close 无, 渐隐, 中心缩小 (also
// the default), 点击处缩小, the four move-out closes and 放大缩小. The other
// appear presets play the default bounce.
class UI动效 {
 public:
  using 回调 = std::function<void()>;

  // Fades the mask in, then the open preset on the body's rectangle (the
  // callback at once when the body has none). Returns (none, the group).
  static 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调);
  // The click-point form: 点击处放大慢 zooms from the tap, 点击处放大 first
  // moves the body to the tap plus the offset; 0.3 s (时长 is not used).
  static 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量, 回调 完成回调,
                         float 时长 = 0.3f);
  static 动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调);
  // After the delay (unscaled; 0 waits for the next tween update) the body
  // is activated and the appear preset plays. Returns (delay timer, none).
  static 动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件);

  static eng::Tween 出现(eng::RectTransform* 对象, 打开方式 方式, 回调 Act);
  static eng::Tween 出现(eng::RectTransform* 对象, 打开方式 方式, eng::Vec2 偏移量, 回调 Act, float 时长);
  static eng::Tween 关闭(eng::RectTransform* 对象, 关闭方式 方式, 回调 Act);

  // The strong bounce: scale from 0 back to 1 in 0.8 s; 自杀 first stops
  // the element's own tweens.
  static eng::Tween 强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀);
  static eng::Tween 轻微弹跳(eng::RectTransform* uiElement, 回调 action, float 时间);

  // The mask image's alpha from 0 to 0.8, and back to 0, in 0.2 s.
  static void 遮罩出现(eng::GameObject* 对象);
  static void 遮罩消失(eng::GameObject* 对象);

  // Stops both handles, completing them.
  static void 清除动效(动效对& 当前Tween);

  // The pointer position in the local space of the element's parent
  // rectangle; (0, 0) when it cannot be had.
  static eng::Vec2 获取屏幕点击坐标(eng::RectTransform* uiElement);
};
