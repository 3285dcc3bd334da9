/*
 * Plays the ways an element can leave: fading, shrinking, or sliding past the canvas edge. Each
 * preset stops the element's running tweens, builds one group and leaves the callback to the
 * group's completion step. Where something is restored, the callback comes first, so a window can
 * hide itself before its layout is put back. These functions use the element without a null check,
 * which the dispatcher does for them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/UI动效.h"
#include "ui/effects/动效组.h"

using namespace 动效细节;

eng::Tween UI动效::渐隐(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  // An existing group keeps its alpha, so a half-faded element goes on from where it is.
  eng::CanvasGroup* cg = 取画布组(g, 1.f);
  uiElement->set_localScale({1, 1});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOFade(*cg, 0.f, 0.5f).SetEase(eng::Ease::OutCubic));
  eng::Ref<eng::CanvasGroup> group(cg);
  s.OnComplete([action = std::move(action), group] {
    调用(action);
    // The fade ends at alpha 0; removing the group lets the element be drawn again at the next
    // open. The reference is tested after the callback, which may have destroyed the element.
    if (group) eng::Destroy(group.Get());
  });
  return s;
}

eng::Tween UI动效::中心缩小(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 0.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::RectTransform> rect(uiElement);
  // Called back while still shrunk (the window deactivates itself), then
  // ready for the next open.
  s.OnComplete([action = std::move(action), rect] {
    调用(action);
    if (rect) rect->set_localScale({1, 1});
  });
  return s;
}

eng::Tween UI动效::点击处缩小(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  const eng::Vec2 pv = uiElement->pivot();
  const eng::Vec2 c = 获取屏幕点击坐标(uiElement);
  const eng::Vec2 a = uiElement->anchoredPosition();
  const eng::Vec2 size = uiElement->rect().size();
  // Not clamped: a tap outside shrinks toward a point outside the body. An
  // axis without extent keeps its pivot.
  auto axis = [](float click, float anchored, float extent, float pivot) {
    // With the element at 100, 200 wide and pivot 0.5, a click at 150 gives 50 / 200 + 0.5 = 0.75,
    // and one at 300 gives 1.5.
    return extent == 0.f ? pivot : (click - anchored) / extent + pivot;
  };
  uiElement->set_pivot({axis(c.x, a.x, size.x, pv.x), axis(c.y, a.y, size.y, pv.y)});
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 0.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::RectTransform> rect(uiElement);
  s.OnComplete([action = std::move(action), rect, pv] {
    调用(action);
    if (rect) rect->set_pivot(pv);
  });
  return s;
}

eng::Tween UI动效::放大缩小(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  // Appended, so the swell to 1.2 finishes before the shrink begins: 0.08 s + 0.12 s, 0.2 s in
  // total.
  s.Append(eng::DOScale(g->transform(), 1.2f, 0.08f).SetEase(eng::Ease::InOutQuad));
  s.Append(eng::DOScale(g->transform(), 0.f, 0.12f).SetEase(eng::Ease::InOutQuad));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::方向关闭核心(eng::RectTransform* uiElement, eng::Vec2 方向, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  // Taken before anything moves, as the completion step returns the element here.
  const eng::Vec2 p = uiElement->anchoredPosition();
  eng::Canvas* canvas = eng::Canvas::Of(g);
  if (!canvas) {
    eng::Log::Error("UI元素没有找到父级Canvas组件");
    // Nothing moves, but the close still completes: a window waiting for it
    // would otherwise stay up for good.
    调用(action);
    return {};
  }
  const eng::Vec2 cs = 获取画布尺寸(canvas);
  const eng::Vec2 size = uiElement->rect().size();
  // The moving coordinate is absolute: just past the canvas edge.
  eng::Vec2 target = p;
  // With a 1920 wide canvas and a 400 wide element the target is -2320, wherever the element
  // stood. An axis without direction keeps its value from p.
  if (方向.x < 0) target.x = -cs.x - size.x;
  if (方向.x > 0) target.x = cs.x + size.x;
  if (方向.y > 0) target.y = cs.y + size.y;
  if (方向.y < 0) target.y = -cs.y - size.y;
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*uiElement, target, 0.2f).SetEase(eng::Ease::InOutQuad));
  // Brings an element caught in the middle of a scale to full size while it leaves.
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::RectTransform> rect(uiElement);
  s.OnComplete([action = std::move(action), rect, p] {
    调用(action);
    // Put back after the callback, so a window that hides itself there is not seen jumping back. A
    // later fly-in reads this position as its destination.
    if (rect) rect->set_anchoredPosition(p);
  });
  return s;
}

// Positive y is up, so {0, 1} leaves over the top edge.
eng::Tween UI动效::上移关闭(eng::RectTransform* e, 回调 a) { return 方向关闭核心(e, {0, 1}, std::move(a)); }
eng::Tween UI动效::下移关闭(eng::RectTransform* e, 回调 a) { return 方向关闭核心(e, {0, -1}, std::move(a)); }
eng::Tween UI动效::左移关闭(eng::RectTransform* e, 回调 a) { return 方向关闭核心(e, {-1, 0}, std::move(a)); }
eng::Tween UI动效::右移关闭(eng::RectTransform* e, 回调 a) { return 方向关闭核心(e, {1, 0}, std::move(a)); }

