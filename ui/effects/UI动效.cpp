#include "ui/effects/UI动效.h"

#include <algorithm>

#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using 回调 = UI动效::回调;

eng::AnimationCurve 曲线(std::initializer_list<std::pair<float, float>> keys) {
  return eng::AnimationCurve::ZeroTangents(keys);
}

// The X and Y curves of one preset peak a little apart, so the element
// wobbles.
struct 缩放预设 {
  eng::AnimationCurve x, y;
  float 时长;
};

const 缩放预设& 弹跳() {
  static const 缩放预设 p{曲线({{0, 0}, {0.3f, 1.1f}, {0.6f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}}),
                          曲线({{0, 0}, {0.35f, 1.1f}, {0.65f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}}), 0.8f};
  return p;
}
const 缩放预设& 快弹() {
  static const 缩放预设 p{曲线({{0, 0}, {0.5f, 1.08f}, {0.8f, 0.97f}, {1, 1}}),
                          曲线({{0, 0}, {0.55f, 1.08f}, {0.85f, 0.97f}, {1, 1}}), 0.3f};
  return p;
}
const 缩放预设& 硬() {
  static const eng::AnimationCurve c = 曲线({{0, 0}, {0.15f, 1.05f}, {0.2f, 0.98f}, {0.3f, 1}});
  static const 缩放预设 p{c, c, 0.5f};
  return p;
}
const 缩放预设& 强烈() {
  static const 缩放预设 p{曲线({{0, 0}, {0.2f, 1.2f}, {0.35f, 0.9f}, {0.5f, 1.05f}, {0.65f, 0.98f}, {1, 1}}),
                          曲线({{0, 0}, {0.25f, 1.2f}, {0.4f, 0.9f}, {0.55f, 1.05f}, {0.7f, 0.98f}, {1, 1}}), 0.8f};
  return p;
}
const 缩放预设& 扭() {
  static const 缩放预设 p{曲线({{0, 0}, {0.2f, 1.3f}, {0.4f, 0.8f}, {0.6f, 1.1f}, {0.8f, 0.95f}, {1, 1}}),
                          曲线({{0, 0}, {0.25f, 1.3f}, {0.45f, 0.8f}, {0.65f, 1.1f}, {0.85f, 0.95f}, {1, 1}}), 0.8f};
  return p;
}

bool 动效开() { return M1::Window管理器::动效(); }

// A group on unscaled time that ends quietly when the element goes.
eng::Sequence 新组(eng::GameObject* g) {
  eng::Sequence s = eng::Tweens::Sequence();
  s.SetUpdate(true).SetLink(g);
  return s;
}

void 设缩放(eng::GameObject* g, eng::Vec2 s) { g->transform().set_localScale(s); }

eng::Tween 缩放出现(eng::RectTransform* r, const 缩放预设& p, float 时长, 回调 act, bool 停止旧) {
  eng::GameObject* g = r->gameObject();
  if (停止旧) eng::DOKill(*g);
  设缩放(g, {0, 0});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScaleX(g->transform(), 1.f, 时长).SetEase(p.x));
  s.Insert(0, eng::DOScaleY(g->transform(), 1.f, 时长).SetEase(p.y));
  s.OnComplete([act = std::move(act)] {
    if (act) act();
  });
  return s;
}

// The element's canvas group, added when it has none.
eng::CanvasGroup* 画布组(eng::GameObject* g, float 新加透明度) {
  if (auto* cg = g->GetComponent<eng::CanvasGroup>()) return cg;
  auto* cg = g->AddComponent<eng::CanvasGroup>();
  cg->set_alpha(新加透明度);
  return cg;
}

eng::Tween 渐显(eng::RectTransform* r, 回调 act) {
  eng::GameObject* g = r->gameObject();
  eng::DOKill(*g);
  eng::CanvasGroup* cg = 画布组(g, 0.f);
  cg->set_alpha(0.f);
  设缩放(g, {1, 1});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOFade(*cg, 1.f, 0.2f).SetEase(eng::Ease::OutCubic));
  eng::Ref<eng::CanvasGroup> group(cg);
  s.OnComplete([act = std::move(act), group] {
    if (act) act();
    // Removed also when the element had it before: the preset leaves none.
    if (group) eng::Destroy(group.Get());
  });
  return s;
}

eng::Tween 点击处为轴心放大(eng::RectTransform* r, float 时长, bool 移动到点击处, eng::Vec2 offset, 回调 act) {
  eng::GameObject* g = r->gameObject();
  const eng::Vec2 pv = r->pivot();
  const eng::Vec2 c = UI动效::获取屏幕点击坐标(r);
  if (移动到点击处) r->set_anchoredPosition(c + offset);
  const eng::Vec2 a = r->anchoredPosition();
  const eng::Vec2 size = r->rect().size();
  auto axis = [](float click, float anchored, float extent, float pivot) {
    return extent == 0.f ? 0.f : std::clamp((click - anchored) / extent + pivot, 0.f, 1.f);
  };
  r->set_pivot({axis(c.x, a.x, size.x, pv.x), axis(c.y, a.y, size.y, pv.y)});
  eng::DOKill(*g);
  设缩放(g, {0, 0});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 时长).SetEase(eng::Ease::OutSine));
  eng::Ref<eng::RectTransform> rect(r);
  s.OnComplete([act = std::move(act), rect, pv] {
    if (rect) rect->set_pivot(pv);
    if (act) act();
  });
  return s;
}

eng::Tween 中心缩小(eng::RectTransform* r, 回调 act) {
  eng::GameObject* g = r->gameObject();
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 0.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::GameObject> obj(g);
  s.OnComplete([act = std::move(act), obj] {
    if (act) act();
    if (obj) 设缩放(obj.Get(), {1, 1});
  });
  return s;
}

eng::Tween 渐隐(eng::RectTransform* r, 回调 act) {
  eng::GameObject* g = r->gameObject();
  eng::CanvasGroup* cg = 画布组(g, 1.f);
  设缩放(g, {1, 1});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOFade(*cg, 0.f, 0.5f).SetEase(eng::Ease::OutCubic));
  eng::Ref<eng::CanvasGroup> group(cg);
  s.OnComplete([act = std::move(act), group] {
    if (act) act();
    if (group) eng::Destroy(group.Get());
  });
  return s;
}

eng::Tween 点击处缩小(eng::RectTransform* r, 回调 act) {
  eng::GameObject* g = r->gameObject();
  const eng::Vec2 pv = r->pivot();
  const eng::Vec2 c = UI动效::获取屏幕点击坐标(r);
  const eng::Vec2 a = r->anchoredPosition();
  const eng::Vec2 size = r->rect().size();
  // Not clamped: a tap outside shrinks toward a point outside the body. A
  // body of no size keeps its pivot on that axis.
  auto axis = [](float click, float anchored, float extent, float pivot) {
    return extent == 0.f ? pivot : (click - anchored) / extent + pivot;
  };
  r->set_pivot({axis(c.x, a.x, size.x, pv.x), axis(c.y, a.y, size.y, pv.y)});
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOScale(g->transform(), 0.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::RectTransform> rect(r);
  s.OnComplete([act = std::move(act), rect, pv] {
    if (act) act();
    if (rect) rect->set_pivot(pv);
  });
  return s;
}

eng::Tween 方向关闭核心(eng::RectTransform* r, eng::Vec2 方向, 回调 act) {
  eng::GameObject* g = r->gameObject();
  const eng::Vec2 p = r->anchoredPosition();
  eng::Canvas* canvas = eng::Canvas::Of(g);
  if (!canvas) {
    eng::Log::Error("UI元素没有找到父级Canvas组件");
    return {};
  }
  eng::Vec2 cs;
  if (canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay && canvas->rectTransform()) {
    cs = canvas->rectTransform()->rect().size();
  } else {
    cs = eng::Context::Current().Service<eng::RenderSystem>().screenSize();
  }
  const eng::Vec2 size = r->rect().size();
  eng::Vec2 target = p;
  if (方向.x < 0) target.x = -cs.x - size.x;
  if (方向.x > 0) target.x = cs.x + size.x;
  if (方向.y > 0) target.y = cs.y + size.y;
  if (方向.y < 0) target.y = -cs.y - size.y;
  eng::DOKill(*g);
  eng::Sequence s = 新组(g);
  s.Insert(0, eng::DOAnchorPos(*r, target, 0.2f).SetEase(eng::Ease::InOutQuad));
  s.Insert(0, eng::DOScale(g->transform(), 1.f, 0.2f).SetEase(eng::Ease::InOutQuad));
  eng::Ref<eng::RectTransform> rect(r);
  s.OnComplete([act = std::move(act), rect, p] {
    if (act) act();
    if (rect) rect->set_anchoredPosition(p);
  });
  return s;
}

eng::Tween 放大缩小(eng::RectTransform* r, 回调 act) {
  eng::GameObject* g = r->gameObject();
  eng::Sequence s = 新组(g);
  s.Append(eng::DOScale(g->transform(), 1.2f, 0.08f).SetEase(eng::Ease::InOutQuad));
  s.Append(eng::DOScale(g->transform(), 0.f, 0.12f).SetEase(eng::Ease::InOutQuad));
  s.OnComplete([act = std::move(act)] {
    if (act) act();
  });
  return s;
}

eng::RectTransform* 矩形(eng::GameObject* g) { return g ? g->GetComponent<eng::RectTransform>() : nullptr; }

eng::Image* 遮罩图(eng::GameObject* g) { return g ? g->GetComponent<eng::Image>() : nullptr; }

}  // namespace

eng::Tween UI动效::轻微弹跳(eng::RectTransform* uiElement, 回调 action, float 时间) {
  return 缩放出现(uiElement, 弹跳(), 时间, std::move(action), true);
}

eng::Tween UI动效::强烈弹动核心(eng::RectTransform* uiElement, 回调 action, bool 自杀) {
  return 缩放出现(uiElement, 强烈(), 强烈().时长, std::move(action), 自杀);
}

eng::Tween UI动效::出现(eng::RectTransform* 对象, 打开方式 方式, 回调 Act) {
  if (!动效开() || !对象) {
    if (Act) Act();
    return {};
  }
  switch (方式) {
    case 打开方式::无:
      设缩放(对象->gameObject(), {1, 1});
      if (Act) Act();
      return {};
    case 打开方式::快速弹出收尾微弹动:
      return 缩放出现(对象, 快弹(), 快弹().时长, std::move(Act), true);
    case 打开方式::硬弹动:
      return 缩放出现(对象, 硬(), 硬().时长, std::move(Act), true);
    case 打开方式::强烈弹动:
      return 强烈弹动核心(对象, std::move(Act), true);
    case 打开方式::扭动:
      return 缩放出现(对象, 扭(), 扭().时长, std::move(Act), true);
    case 打开方式::渐显:
      return 渐显(对象, std::move(Act));
    case 打开方式::轻微弹跳快:
      return 轻微弹跳(对象, std::move(Act), 0.4f);
    default:
      return 轻微弹跳(对象, std::move(Act), 0.8f);
  }
}

eng::Tween UI动效::出现(eng::RectTransform* 对象, 打开方式 方式, eng::Vec2 偏移量, 回调 Act, float 时长) {
  if (!动效开() || !对象) {
    if (Act) Act();
    return {};
  }
  if (方式 == 打开方式::点击处放大慢) return 点击处为轴心放大(对象, 时长, true, {0, 0}, std::move(Act));
  if (方式 == 打开方式::点击处放大) return 点击处为轴心放大(对象, 0.3f, true, 偏移量, std::move(Act));
  return 轻微弹跳(对象, std::move(Act), 0.8f);
}

eng::Tween UI动效::关闭(eng::RectTransform* 对象, 关闭方式 方式, 回调 Act) {
  if (!动效开() || !对象) {
    if (Act) Act();
    return {};
  }
  switch (方式) {
    case 关闭方式::无:
      设缩放(对象->gameObject(), {0, 0});
      if (Act) Act();
      return {};
    case 关闭方式::渐隐:
      return 渐隐(对象, std::move(Act));
    case 关闭方式::点击处缩小:
      return 点击处缩小(对象, std::move(Act));
    case 关闭方式::上移关闭:
      return 方向关闭核心(对象, {0, 1}, std::move(Act));
    case 关闭方式::下移关闭:
      return 方向关闭核心(对象, {0, -1}, std::move(Act));
    case 关闭方式::左移关闭:
      return 方向关闭核心(对象, {-1, 0}, std::move(Act));
    case 关闭方式::右移关闭:
      return 方向关闭核心(对象, {1, 0}, std::move(Act));
    case 关闭方式::放大缩小:
      return 放大缩小(对象, std::move(Act));
    default:
      return 中心缩小(对象, std::move(Act));
  }
}

动效对 UI动效::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调) {
  遮罩出现(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    if (完成回调) 完成回调();
    return {};
  }
  return {eng::Tween(), 出现(r, 方式, std::move(完成回调))};
}

动效对 UI动效::打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量, 回调 完成回调,
                        float 时长) {
  (void)时长;
  遮罩出现(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    if (完成回调) 完成回调();
    return {};
  }
  return {eng::Tween(), 出现(r, 方式, 偏移量, std::move(完成回调), 0.3f)};
}

动效对 UI动效::关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调) {
  遮罩消失(遮罩);
  eng::RectTransform* r = 矩形(主体);
  if (!r) {
    if (完成回调) 完成回调();
    return {};
  }
  return {eng::Tween(), 关闭(r, 方式, std::move(完成回调))};
}

动效对 UI动效::动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件) {
  eng::Ref<eng::GameObject> body(主体);
  eng::Tween timer = eng::Tweens::DelayedCall(
      延迟,
      [body, 方式, 完成事件 = std::move(完成事件)]() mutable {
        // A body destroyed during the delay plays nothing.
        if (!body) return;
        body->SetActive(true);
        出现(矩形(body.Get()), 方式, std::move(完成事件));
      },
      true);
  return {timer, eng::Tween()};
}

void UI动效::遮罩出现(eng::GameObject* 对象) {
  eng::Image* img = 遮罩图(对象);
  if (!img) return;
  img->set_color(img->color().WithAlpha(0.f));
  eng::DOFade(*img, 0.8f, 0.2f).SetEase(eng::Ease::Linear).SetUpdate(true);
}

void UI动效::遮罩消失(eng::GameObject* 对象) {
  eng::Image* img = 遮罩图(对象);
  if (!img) return;
  eng::DOFade(*img, 0.f, 0.2f).SetEase(eng::Ease::Linear).SetUpdate(true);
}

void UI动效::清除动效(动效对& 当前Tween) {
  // Copied first: completing one may store new handles in the pair.
  eng::Tween first = 当前Tween.first;
  eng::Tween second = 当前Tween.second;
  if (first.IsActive()) first.Kill(true);
  if (second.IsActive()) second.Kill(true);
}

eng::Vec2 UI动效::获取屏幕点击坐标(eng::RectTransform* uiElement) {
  if (!uiElement) return {};
  eng::RectTransform* parent = uiElement->parentRect();
  if (!parent) return {};
  eng::Canvas* canvas = eng::Canvas::Of(uiElement->gameObject());
  const eng::Camera* cam =
      canvas && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
  eng::Vec2 local;
  if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eng::Input::mousePosition(), cam, local))
    return {};
  return local;
}
