/*
 * Supplies the default answers of the interface: each sets its end state directly and returns
 * empty tweens. A completion callback runs inside the call, before the caller has the returned
 * handles.
 */
#include "ui/effects/界面动效接口.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

void 遮罩透明度(eng::GameObject* 遮罩, float a) {
  // A missing mask or image is skipped, and the callers still run their callback.
  if (!遮罩) return;
  if (auto* img = 遮罩->GetComponent<eng::Image>()) img->set_color(img->color().WithAlpha(a));
}

void 原大(eng::GameObject* g) {
  if (g) g->transform().set_localScale({1, 1});
}

void 调用(const 界面动效接口::回调& f) {
  if (f) f();
}

}  // namespace

动效对 界面动效接口::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式, 回调 完成回调) {
  遮罩透明度(遮罩, 0.8f);
  原大(主体);
  调用(完成回调);
  return {};
}

动效对 界面动效接口::点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2,
                                     回调 完成回调) {
  // The qualified name calls this default even when a derived class overrides 打开界面.
  return 界面动效接口::打开界面(主体, 遮罩, 方式, std::move(完成回调));
}

// The body is neither hidden nor rescaled here.
动效对 界面动效接口::关闭界面(eng::GameObject*, eng::GameObject* 遮罩, 关闭方式, 回调 完成回调) {
  遮罩透明度(遮罩, 0.f);
  调用(完成回调);
  return {};
}

动效对 界面动效接口::动效(eng::GameObject* 主体, 打开方式, float, 回调 完成事件) {
  if (主体) {
    主体->SetActive(true);
    原大(主体);
  }
  调用(完成事件);
  return {};
}

void 界面动效接口::遮罩出现(eng::GameObject* 遮罩) { 遮罩透明度(遮罩, 0.8f); }
void 界面动效接口::遮罩消失(eng::GameObject* 遮罩) { 遮罩透明度(遮罩, 0.f); }

eng::Tween 界面动效接口::强烈弹动核心(eng::RectTransform* 对象, 回调 结束, bool) {
  if (对象) 对象->set_localScale({1, 1});
  调用(结束);
  return {};
}
