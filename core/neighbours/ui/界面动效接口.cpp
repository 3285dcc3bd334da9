/*
 * Jumps elements straight to a preset's end state and runs the completion callback before
 * returning, so the callback runs before the caller holds the empty tweens. Opening and closing go
 * through the virtual mask methods, so overriding those changes both.
 */
#include "core/neighbours/ui/界面动效接口.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

void 遮罩透明度(eng::GameObject* g, float a) {
  // A missing mask, or one without an Image, is skipped.
  if (!g) return;
  if (auto* img = g->GetComponent<eng::Image>()) img->set_color(img->color().WithAlpha(a));
}

}  // namespace

动效对 界面动效接口::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式, 回调 完成回调) {
  遮罩出现(遮罩);
  if (主体) 主体->transform().set_localScale({1, 1});
  if (完成回调) 完成回调();
  return {};
}

动效对 界面动效接口::点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2,
                                   回调 完成回调) {
  return 打开界面(主体, 遮罩, 方式, std::move(完成回调));
}

// The body is left as it is, both scale and active state; only the mask changes.
动效对 界面动效接口::关闭界面(eng::GameObject*, eng::GameObject* 遮罩, 关闭方式, 回调 完成回调) {
  遮罩消失(遮罩);
  if (完成回调) 完成回调();
  return {};
}

动效对 界面动效接口::动效(eng::GameObject* 主体, 打开方式, float, 回调 完成事件) {
  if (主体) {
    主体->SetActive(true);
    主体->transform().set_localScale({1, 1});
  }
  if (完成事件) 完成事件();
  return {};
}

eng::Tween 界面动效接口::强烈弹动核心(eng::RectTransform*, 回调 action, bool) {
  if (action) action();
  return {};
}

void 界面动效接口::遮罩出现(eng::GameObject* 对象) { 遮罩透明度(对象, 0.8f); }

void 界面动效接口::遮罩消失(eng::GameObject* 对象) { 遮罩透明度(对象, 0.f); }
