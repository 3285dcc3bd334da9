/*
 * Plays the ways an element can appear: bounces on curves, zooms from the tap, turns, fades,
 * fly-ins and growth out of one edge. Each preset puts the element into its start state at once,
 * then tweens it to the end state in one group that runs the callback when it completes. Several
 * read the current position, pivot or scale as the state to end in, so the element should be at
 * rest when they are called. Pivots and canvas groups changed for the effect are dealt with in the
 * completion step, which is skipped when the group is stopped early.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/UI动效.h"
#include "ui/effects/动效组.h"

using namespace 动效细节;

namespace {

// Both axes from 0 to 1, each on its own curve, over the duration.
eng::Tween 双轴缩放(eng::RectTransform* r, const eng::AnimationCurve& x, const eng::AnimationCurve& y, float 时长,
                    UI动效::回调 act, bool 停止旧) {
  eng::GameObject* g = r->gameObject();
  // Skipped for callers that want tweens already running on the element to continue.
  if (停止旧) eng::DOKill(*g);
  // Set before the group plays, so the element is not shown at full size first.
  r->set_localScale({0, 0});
  eng::Sequence s = 新组(g);
  // Separate tweens let width and height follow different curves, which gives the squash and
  // stretch. Curve values above 1 carry the scale past its target: 1.1 means 110 % of full size.
  s.Insert(0, eng::DOScaleX(g->transform(), 1.f, 时长).SetEase(x));
  s.Insert(0, eng::DOScaleY(g->transform(), 1.f, 时长).SetEase(y));
  s.OnComplete([act = std::move(act)] { 调用(act); });
  return s;
}

}  // namespace

eng::Tween UI动效::轻微弹跳(eng::RectTransform* uiElement, 回调 action, float 时间) {
  const 曲线表& c = 曲线表::Get();
  return 双轴缩放(uiElement, c.弹跳X, c.弹跳Y, 时间, std::move(action), true);
}

eng::Tween UI动效::轻微弹跳快(eng::RectTransform* uiElement, 回调 action) {
  // The same curves in half the 0.8 s that the dispatcher uses for the default bounce.
  return 轻微弹跳(uiElement, std::move(action), 0.4f);
}

eng::Tween UI动效::快速弹出收尾微弹动(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  return 双轴缩放(uiElement, c.快弹X, c.快弹Y, 0.3f, std::move(action), true);
}

eng::Tween UI动效::快速弹出收尾微下降(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  // Starts 200 above its local position and settles on its anchors.
  const eng::Vec2 local = g->transform().localPosition();
  // An element at local (10, 50) starts at (10, 250). The end is anchored (0, 0) whatever the
  // start was, so this preset suits elements that rest on their anchors.
  uiElement->set_anchoredPosition({local.x, local.y + 200.f});
  uiElement->set_localScale({0, 0});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*uiElement, {0, 0}, 0.8f).SetEase(eng::Ease::OutQuad));
  s.Insert(0, eng::DOScaleX(g->transform(), 1.f, 0.8f).SetEase(c.下降X));
  s.Insert(0, eng::DOScaleY(g->transform(), 1.f, 0.8f).SetEase(c.下降Y));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::硬弹动(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  // One curve drives both axes, so the element keeps its proportions throughout.
  return 双轴缩放(uiElement, c.硬, c.硬, 0.5f, std::move(action), true);
}

eng::Tween UI动效::强烈弹动(eng::RectTransform* uiElement, 回调 action) {
  return 强烈弹动核心(uiElement, std::move(action), true);
}

eng::Tween UI动效::强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀) {
  const 曲线表& c = 曲线表::Get();
  return 双轴缩放(uiElement, c.强烈X, c.强烈Y, 0.8f, std::move(action), 自杀);
}

eng::Tween UI动效::强烈弹动加旋转(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  uiElement->set_localScale({0, 0});
  // Gives the turn a known start; 0 to 360 then ends in the upright orientation.
  g->transform().set_localRotation(0.f);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScaleX(g->transform(), 1.f, 0.8f).SetEase(c.强烈X));
  s.Insert(0, eng::DOScaleY(g->transform(), 1.f, 0.8f).SetEase(c.强烈Y));
  // The turn outlasts the bounce: the group ends after 2 s.
  s.Insert(0, eng::DOLocalRotate(g->transform(), 360.f, 2.f, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::Linear));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::扭动(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  return 双轴缩放(uiElement, c.扭X, c.扭Y, 0.8f, std::move(action), true);
}

eng::Tween UI动效::从顶部落下并轻微弹跳(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  const eng::Vec2 p = uiElement->anchoredPosition();
  // The resting position was read above, after the old tweens were stopped, and is where the fall
  // ends. Starting 300 higher at 0.8 scale keeps the element visible from the first moment. The
  // bounce is in the position; the scale eases up without overshoot.
  uiElement->set_anchoredPosition(p + eng::Vec2{0, 300});
  uiElement->set_localScale({0.8f, 0.8f});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*uiElement, p, 0.6f).SetEase(eng::Ease::OutBounce));
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 0.6f).SetEase(eng::Ease::OutQuad));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::点击处为轴心放大(eng::RectTransform* uiElement, float duration, bool 移动到点击处, eng::Vec2 offset,
                                    回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  const eng::Vec2 pv = uiElement->pivot();
  const eng::Vec2 c = 获取屏幕点击坐标(uiElement);
  // Has to come before the anchored position is read below, because the pivot is worked out from
  // the new place. With a zero offset the click and the position coincide and the pivot stays
  // unchanged. With an offset of 20 on a 200 wide element, pivot 0.5 becomes -20 / 200 + 0.5 =
  // 0.4.
  if (移动到点击处) uiElement->set_anchoredPosition(c + offset);
  const eng::Vec2 a = uiElement->anchoredPosition();
  const eng::Vec2 size = uiElement->rect().size();
  // The anchored position is left as it is, so the element shifts on
  // screen by the pivot change.
  auto axis = [](float click, float anchored, float extent, float pivot) {
    // The clamp keeps the pivot on the element: at 100, 200 wide with pivot 0.5, a click at 300
    // gives 1.5 and becomes 1. A zero extent yields 0 and avoids the division.
    return extent == 0.f ? 0.f : std::clamp((click - anchored) / extent + pivot, 0.f, 1.f);
  };
  uiElement->set_pivot({axis(c.x, a.x, size.x, pv.x), axis(c.y, a.y, size.y, pv.y)});
  eng::DOKill(*g);
  uiElement->set_localScale({0, 0});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 1.f, duration).SetEase(eng::Ease::OutSine));
  eng::Ref<eng::RectTransform> rect(uiElement);
  s.OnComplete([action = std::move(action), rect, pv] {
    // The pivot is back before the callback runs, so code there sees the element's usual pivot.
    // The anchored position is not restored: an element moved to the tap stays there.
    if (rect) rect->set_pivot(pv);
    调用(action);
  });
  return s;
}

eng::Tween UI动效::点击处旋转放大(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  const eng::Vec2 p = uiElement->anchoredPosition();
  // Jumps to the tap and flies back to p while growing and turning from 45 degrees to upright. All
  // three tweens last 0.6 s, so they arrive together.
  uiElement->set_anchoredPosition(获取屏幕点击坐标(uiElement));
  uiElement->set_localScale({0, 0});
  g->transform().set_localRotation(45.f);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*uiElement, p, 0.6f).SetEase(eng::Ease::OutQuad));
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 0.6f).SetEase(eng::Ease::OutQuad));
  s.Insert(0, eng::DOLocalRotate(g->transform(), 0.f, 0.6f, eng::RotateMode::Fast).SetEase(eng::Ease::OutQuad));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::旋转放大(eng::RectTransform* uiElement, 回调 action) {
  const 曲线表& c = 曲线表::Get();
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  uiElement->set_localScale({0, 0});
  g->transform().set_localRotation(0.f);
  eng::Sequence s = 新组(g);
  // The scale follows its own curve while the full turn slows toward its end; both take 0.6 s, and
  // the callback follows.
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 0.6f).SetEase(c.旋转));
  s.Insert(0, eng::DOLocalRotate(g->transform(), 360.f, 0.6f, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::OutCubic));
  s.OnComplete([action = std::move(action)] { 调用(action); });
  return s;
}

eng::Tween UI动效::渐显(eng::RectTransform* uiElement, 回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  eng::DOKill(*g);
  eng::CanvasGroup* cg = 取画布组(g, 0.f);
  // Needed for a group the element already had, which the lookup returns with its alpha untouched.
  cg->set_alpha(0.f);
  uiElement->set_localScale({1, 1});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOFade(*cg, 1.f, 0.2f).SetEase(eng::Ease::OutCubic));
  eng::Ref<eng::CanvasGroup> group(cg);
  s.OnComplete([action = std::move(action), group] {
    调用(action);
    // Removed also when the element had it before: the preset leaves none.
    if (group) eng::Destroy(group.Get());
  });
  return s;
}

eng::Tween UI动效::核心飞入动画(eng::RectTransform* uiElement, eng::Vec2 方向, bool 渐显, 回调 action, bool 短距) {
  eng::GameObject* g = uiElement->gameObject();
  // The destination, read before the element is moved to its start.
  const eng::Vec2 p = uiElement->anchoredPosition();
  // Both components are filled, but just the one along the direction of motion is used.
  eng::Vec2 offset{200, 200};
  if (!短距) {
    const eng::Vec2 size = uiElement->rect().size();
    eng::Vec2 canvas;
    if (eng::Canvas* c = eng::Canvas::Of(g); c && c->rectTransform()) canvas = c->rectTransform()->rect().size();
    // Half the element plus the whole canvas: 400 wide on a 1920 wide canvas starts 200 + 1920 =
    // 2120 away.
    offset = {size.x / 2 + canvas.x, size.y / 2 + canvas.y};
  }
  // Starts on the far side of the motion.
  eng::Vec2 start = p;
  // Moving up means starting below: a short fly-in to y = 50 starts at -150.
  if (方向.y > 0) start.y = p.y - offset.y;
  if (方向.y < 0) start.y = p.y + offset.y;
  if (方向.x < 0) start.x = p.x + offset.x;
  if (方向.x > 0) start.x = p.x - offset.x;

  eng::DOKill(*g);
  uiElement->set_anchoredPosition(start);
  uiElement->set_localScale({1, 1});
  eng::CanvasGroup* cg = nullptr;
  bool added = false;
  if (渐显) {
    // Remembers whether the group was created for this fade, which decides below if it is removed
    // or kept.
    cg = 取画布组(g, 0.f, &added);
    cg->set_alpha(0.f);
  }
  const float d = 渐显 ? 0.8f : 0.5f;
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*uiElement, p, d).SetEase(eng::Ease::OutCubic));
  s.Insert(0, eng::DOScale(g->transform(), 1.f, d).SetEase(eng::Ease::OutCubic));
  if (cg) s.Insert(0, eng::DOFade(*cg, 1.f, d));
  eng::Ref<eng::RectTransform> rect(uiElement);
  // Stays empty without a fade, so the completion step then leaves canvas groups alone.
  eng::Ref<eng::CanvasGroup> group(cg);
  s.OnComplete([action = std::move(action), rect, group, added, p] {
    调用(action);
    // A group the fade added goes; one the element had stays, opaque.
    if (group) {
      if (added) {
        eng::Destroy(group.Get());
      } else {
        group->set_alpha(1.f);
      }
    }
    // Runs after the callback, so a position set there is overwritten with p.
    if (rect) rect->set_anchoredPosition(p);
  });
  return s;
}

// The names say where the element comes from for the long fly-ins and where
// it heads for the short ones, so 左飞入 moves right and 左飞入短距 left.
eng::Tween UI动效::上飞入(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, 1}, false, std::move(a), false); }
// Negative y is down, so this one starts above its resting place and sinks into it.
eng::Tween UI动效::下飞入(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, -1}, false, std::move(a), false); }
eng::Tween UI动效::左飞入(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {1, 0}, false, std::move(a), false); }
eng::Tween UI动效::右飞入(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {-1, 0}, false, std::move(a), false); }
eng::Tween UI动效::上飞入渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, 1}, true, std::move(a), false); }
eng::Tween UI动效::下飞入渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, -1}, true, std::move(a), false); }
eng::Tween UI动效::左飞入渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {1, 0}, true, std::move(a), false); }
eng::Tween UI动效::右飞入渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {-1, 0}, true, std::move(a), false); }
// The last argument selects the 200-unit start. 上 and 下 move the same way as in their long forms,
// while 左 and 右 are reversed.
eng::Tween UI动效::上飞入短距(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, 1}, false, std::move(a), true); }
eng::Tween UI动效::下飞入短距(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, -1}, false, std::move(a), true); }
eng::Tween UI动效::左飞入短距(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {-1, 0}, false, std::move(a), true); }
eng::Tween UI动效::右飞入短距(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {1, 0}, false, std::move(a), true); }
eng::Tween UI动效::上飞入短距渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, 1}, true, std::move(a), true); }
eng::Tween UI动效::下飞入短距渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {0, -1}, true, std::move(a), true); }
eng::Tween UI动效::左飞入短距渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {-1, 0}, true, std::move(a), true); }
eng::Tween UI动效::右飞入短距渐显(eng::RectTransform* e, 回调 a) { return 核心飞入动画(e, {1, 0}, true, std::move(a), true); }

eng::Tween UI动效::从指定方向缩放(eng::RectTransform* uiElement, ScaleFromDirection direction, float duration,
                                  回调 action) {
  eng::GameObject* g = uiElement->gameObject();
  const eng::Vec2 p = uiElement->anchoredPosition();
  const eng::Vec2 pv = uiElement->pivot();
  // The scale to grow back to, so an element whose normal scale is not 1 keeps it; a scale of 1.5
  // ends at 1.5.
  const eng::Vec2 sc = uiElement->localScale();
  eng::DOKill(*g);
  const eng::Vec2 size = uiElement->rect().size();
  // The pivot moves to the edge and the anchored position with it, so the
  // element stays where it was on screen.
  eng::Vec2 pivot = pv, at = p, scale = sc;
  switch (direction) {
    case ScaleFromDirection::Left:
      // At x = 100, 200 wide with pivot 0.5 and scale 1, the left edge is at 100 - 0.5 * 200 = 0,
      // which becomes the new position with pivot 0.
      pivot.x = 0, at.x = p.x - pv.x * size.x, scale.x = 0;
      break;
    case ScaleFromDirection::Right:
      // The same element has its right edge at 100 + 0.5 * 200 = 200, held there by pivot 1.
      pivot.x = 1, at.x = p.x + (1 - pv.x) * size.x, scale.x = 0;
      break;
    case ScaleFromDirection::Top:
      // Pivot y runs from 0 at the bottom to 1 at the top.
      pivot.y = 1, at.y = p.y + (1 - pv.y) * size.y, scale.y = 0;
      break;
    case ScaleFromDirection::Bottom:
      pivot.y = 0, at.y = p.y - pv.y * size.y, scale.y = 0;
      break;
  }
  uiElement->set_pivot(pivot);
  uiElement->set_anchoredPosition(at);
  uiElement->set_localScale(scale);
  const bool 横向 = direction == ScaleFromDirection::Left || direction == ScaleFromDirection::Right;
  eng::Sequence s = 新组(g);
  // Animates just the axis that was set to 0; the other keeps its scale throughout.
  s.Insert(0, (横向 ? eng::DOScaleX(g->transform(), sc.x, duration) : eng::DOScaleY(g->transform(), sc.y, duration))
                  .SetEase(eng::Ease::OutQuad));
  eng::Ref<eng::RectTransform> rect(uiElement);
  s.OnComplete([action = std::move(action), rect, p, pv, sc] {
    if (rect) {
      // Position and pivot go back together, since each offsets the shift of the other; restoring
      // one alone would make the element jump. The callback comes last and sees the original
      // layout.
      rect->set_anchoredPosition(p);
      rect->set_pivot(pv);
      rect->set_localScale(sc);
    }
    调用(action);
  });
  return s;
}

// The four edge forms differ in the edge alone and share a duration of 0.5 s.
eng::Tween UI动效::从左侧横向放大(eng::RectTransform* e, 回调 a) {
  return 从指定方向缩放(e, ScaleFromDirection::Left, 0.5f, std::move(a));
}
eng::Tween UI动效::从右侧横向放大(eng::RectTransform* e, 回调 a) {
  return 从指定方向缩放(e, ScaleFromDirection::Right, 0.5f, std::move(a));
}
eng::Tween UI动效::从顶部纵向放大(eng::RectTransform* e, 回调 a) {
  return 从指定方向缩放(e, ScaleFromDirection::Top, 0.5f, std::move(a));
}
eng::Tween UI动效::从底部纵向放大(eng::RectTransform* e, 回调 a) {
  return 从指定方向缩放(e, ScaleFromDirection::Bottom, 0.5f, std::move(a));
}

