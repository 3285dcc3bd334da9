/*
 * Paces a herd's release, picks its start points and finds the canvas scaler they are measured by.
 * The caller owns the accumulator, the count and the 缩放缓存, since nothing is stored here. Keep one
 * cache between calls, or each call walks the scene again.
 */
#include "weapons/families2/兽群释放.h"

#include "core/common/Common.h"
#include "core/singleton/场景查找.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Random.h"

bool 兽群释放::释放一帧(float 间隔, float& cur, const std::function<void()>& 放一个, const int& 已放,
                        const std::function<int()>& 数量) {
  Common::冷却触发事件(间隔, cur, 放一个, true);
  // 已放 is a reference, so a count raised by 放一个 in this same frame is already seen here.
  return 已放 >= 数量();
}

eng::Vec2 兽群释放::出发点(const eng::CanvasScaler* scaler) {
  const eng::Vec2 r = scaler ? scaler->referenceResolution : eng::Vec2{720, 1280};
  const float x = eng::Context::Current().random().Range(-r.x / 2, r.x / 2);
  // With the 720 × 1280 fallback, x falls within -360 to 360 and y is -640 - 150 = -790.
  return {x, -r.y / 2 - 150};
}

eng::CanvasScaler* 兽群释放::画布缩放(缩放缓存& 缓存) {
  eng::Scene* scene = eng::Context::Current().scenes().activeScene();
  eng::GameObject* first = scene && scene->rootCount() > 0 ? scene->roots().front().get() : nullptr;
  // The same scene: the same object, and its first root still there.
  const bool sameScene = 缓存.场景 == scene && (缓存.场景首个 ? 缓存.场景首个.Get() == first : first == nullptr);
  // A remembered "none" is a valid answer, but a scaler that was found and has since gone forces a
  // new search.
  if (缓存.已找 && sameScene && (缓存.找到 || !缓存.有过)) return 缓存.找到.Get();
  eng::CanvasScaler* last = nullptr;
  M0::查找场景组件([&last](eng::Component* c) {
    auto* s = dynamic_cast<eng::CanvasScaler*>(c);
    if (!s) return false;
    const auto* canvas = s->gameObject()->GetComponent<eng::Canvas>();
    if (canvas && canvas->renderMode == eng::RenderMode::ScreenSpaceCamera) last = s;
    // Returning false even on a match keeps the search going, so the last match wins.
    return false;
  });
  缓存.找到 = last;
  缓存.已找 = true;
  缓存.有过 = last != nullptr;
  缓存.场景 = scene;
  缓存.场景首个 = first;
  return last;
}
