#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base_window/窗口动效方式.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace eng

class 卡片;

// A pair of tween handles (first, second), as windows and cards keep their
// presentation tweens.
using 动效对 = std::pair<eng::Tween, eng::Tween>;

// The looping presets.
enum class 循环方式 { 大小呼吸 = 0, 上下悬浮 = 1 };

// The edge an element grows out of in the edge scale-in.
enum class ScaleFromDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The tween presets of interface elements: window open and close, appear
// and close presets, mask fades, delayed forms, loops and staggered cards.
// No state of its own: what a preset restores at its end travels with its
// group.
//
// Every preset builds one group on unscaled time (it plays on while the
// game is paused), sets its start state at once, and runs its completion
// step once when the group ends; stopping the group without completing it
// skips that step. Groups are not bound to their element: stopping the
// element's tweens reaches the element's own tweens only, so owners keep
// and stop the handles they are given. The dispatchers follow the window
// manager's switch 动效: off, they leave the element alone and call back at
// once.
class UI动效 {
 public:
  using 回调 = std::function<void()>;

  // ------------------------------------------------------------------
  // Windows and masks.

  // Fades the mask in, then plays the appear preset on the body's
  // rectangle (the callback at once when there is none). Returns (none,
  // the group).
  static 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调);
  // The click-point form, for 点击处放大 and 点击处放大慢: 0.3 s.
  static 动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量, 回调 完成回调);
  static 动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调);
  // The mask image's alpha from 0 to 0.8, and from where it is to 0, in
  // 0.2 s; not gated by the switch, not handed back.
  static void 遮罩出现(eng::GameObject* 对象);
  static void 遮罩消失(eng::GameObject* 对象);

  // ------------------------------------------------------------------
  // Dispatchers. An unknown value plays the default (appear: 轻微弹跳 0.8 s,
  // close: 中心缩小) and is warned about once per world.

  static eng::Tween 出现(eng::RectTransform* 对象, 打开方式 方式, 回调 Act);
  // 点击处放大慢 zooms from the tap for 时长, 点击处放大 first moves to the
  // tap plus the offset and zooms for 0.3 s; others bounce for 0.8 s.
  static eng::Tween 出现(eng::RectTransform* 对象, 打开方式 方式, eng::Vec2 偏移量, 回调 Act, float 时长);
  static eng::Tween 关闭(eng::RectTransform* 对象, 关闭方式 方式, 回调 Act);

  // ------------------------------------------------------------------
  // Appear presets.

  static eng::Tween 轻微弹跳(eng::RectTransform* uiElement, 回调 action, float 时间);
  static eng::Tween 轻微弹跳快(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 快速弹出收尾微弹动(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 快速弹出收尾微下降(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 硬弹动(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 强烈弹动(eng::RectTransform* uiElement, 回调 action);
  // 自杀 first stops the element's own tweens; the button bounce does not.
  static eng::Tween 强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀);
  static eng::Tween 强烈弹动加旋转(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 扭动(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 从顶部落下并轻微弹跳(eng::RectTransform* uiElement, 回调 action);
  // Grows out of the tap: the pivot moves to the tap (clamped to the
  // element), the scale goes from 0 to 1.
  static eng::Tween 点击处为轴心放大(eng::RectTransform* uiElement, float duration, bool 移动到点击处, eng::Vec2 offset,
                                     回调 action);
  static eng::Tween 点击处旋转放大(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 旋转放大(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 渐显(eng::RectTransform* uiElement, 回调 action);

  // Fly-ins: 方向 is the direction of motion; 短距 starts 200 units away,
  // otherwise just outside the canvas; 渐显 also fades in (and takes 0.8 s
  // instead of 0.5 s).
  static eng::Tween 核心飞入动画(eng::RectTransform* uiElement, eng::Vec2 方向, bool 渐显, 回调 action, bool 短距);
  static eng::Tween 上飞入(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 下飞入(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 左飞入(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 右飞入(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 上飞入渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 下飞入渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 左飞入渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 右飞入渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 上飞入短距(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 下飞入短距(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 左飞入短距(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 右飞入短距(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 上飞入短距渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 下飞入短距渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 左飞入短距渐显(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 右飞入短距渐显(eng::RectTransform* uiElement, 回调 action);

  // Grows out of one edge while staying in place on screen.
  static eng::Tween 从指定方向缩放(eng::RectTransform* uiElement, ScaleFromDirection direction, float duration,
                                   回调 action);
  static eng::Tween 从左侧横向放大(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 从右侧横向放大(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 从顶部纵向放大(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 从底部纵向放大(eng::RectTransform* uiElement, 回调 action);

  // ------------------------------------------------------------------
  // Close presets.

  static eng::Tween 渐隐(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 中心缩小(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 点击处缩小(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 放大缩小(eng::RectTransform* uiElement, 回调 action);
  // Moves out past the canvas edge in the direction given.
  static eng::Tween 方向关闭核心(eng::RectTransform* uiElement, eng::Vec2 方向, 回调 action);
  static eng::Tween 上移关闭(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 下移关闭(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 左移关闭(eng::RectTransform* uiElement, 回调 action);
  static eng::Tween 右移关闭(eng::RectTransform* uiElement, 回调 action);

  // ------------------------------------------------------------------
  // Delayed forms, loops, clearing and staggered cards.

  // After the delay (unscaled; 0 still waits for the next tween update)
  // the body, when it still exists, is activated and the appear preset
  // plays. Returns (delay timer, none): the preset group started later is
  // not handed back.
  static 动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件);
  // The same with 开始事件 run between the activation and the preset.
  static 动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 开始事件, 回调 完成事件);
  // After the delay the body is deactivated and the close preset plays.
  static 动效对 动效(eng::GameObject* 主体, 关闭方式 方式, float 延迟, 回调 完成事件);
  // After the delay the body is activated and the loop starts.
  static 动效对 动效(eng::GameObject* 主体, 循环方式 方式, float 强度, float 呼吸周期, float 延迟);

  // 大小呼吸 or 上下悬浮 (the period and strength become the hover period
  // and height); empty for any other value. Not gated by the switch.
  static eng::Tween 循环(eng::RectTransform* 对象, 循环方式 方式, float 呼吸周期, float 强度);
  // Uniform scale to 强度 and back, one period each way, for ever; the
  // scale goes back to 1 when the loop ends or is stopped.
  static eng::Tween 大小呼吸(eng::RectTransform* uiElement, float 呼吸周期, float 强度);
  // Anchored y to 悬浮高度 (absolute) and back within one period, for ever;
  // left where it is when stopped.
  static eng::Tween 上下悬浮(eng::RectTransform* uiElement, float 悬浮周期, float 悬浮高度);

  // Stops the first handle, then the second, each completing (a pending
  // delay runs its step at once; an endless loop is simply stopped).
  static void 清除动效(动效对& 当前Tween);

  // Card i appears after (i + 1) × 间隔 with the sound; only the last one
  // runs 完成事件, so an empty list never runs it.
  template <class T>
  static void 卡片依次出现(const std::vector<T*>& 卡片列表, float 间隔, const std::string& 播放音效, 回调 完成事件) {
    static_assert(std::is_base_of_v<卡片, T>, "staggered appear takes cards");
    for (size_t i = 0; i < 卡片列表.size(); ++i) {
      T* card = 卡片列表[i];
      if (!card) continue;
      const bool last = i + 1 == 卡片列表.size();
      card->出现(static_cast<float>(i + 1) * 间隔, 播放音效, last ? 完成事件 : 回调());
    }
  }

  // ------------------------------------------------------------------
  // Geometry.

  // The pointer position in the local space of the element's parent
  // rectangle; (0, 0) when there is no such parent or the point cannot be
  // mapped into it.
  static eng::Vec2 获取屏幕点击坐标(eng::RectTransform* uiElement);
  // The size the move-out closes measure against: the canvas's pixel size,
  // or the screen's for an overlay canvas.
  static eng::Vec2 获取画布尺寸(const eng::Canvas* canvas);
};

