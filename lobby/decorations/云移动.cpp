/*
 * Drifts clouds across the canvas and wraps them at bounds taken from its width. Start finds the
 * canvas and builds 云元素列表数据 from the scene list; until then Update and the sweeps return early.
 * Drift and sweep share each cloud's position: while 移动动画 is active, Update adds no drift of its
 * own.
 */
#include "lobby/decorations/云移动.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(云移动)

namespace {
float 随机(float a, float b) { return eng::Context::Current().random().Range(a, b); }
}  // namespace

void 云移动::Start() {
  eng::Canvas* c = eng::Canvas::Of(gameObject());
  // The root canvas is measured, so a nested canvas does not narrow the bounds.
  if (c && c->rootCanvas()) c = c->rootCanvas();
  if (!c) {
    eng::Log::Error("脚本所在对象必须位于Canvas下！");
    set_enabled(false);
    return;
  }
  canvas = eng::Ref<eng::Canvas>(c);
  auto* rect = c->gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) {
    eng::Log::Error("Canvas必须有RectTransform组件！");
    set_enabled(false);
    return;
  }
  canvasRect = eng::Ref<eng::RectTransform>(rect);
  云元素列表数据.clear();
  最大元素宽度 = 0;
  for (auto& r : 云元素列表) {
    eng::RectTransform* e = r.Get(this);
    if (!e) {
      eng::Log::Warning("云元素列表中存在空元素，已跳过");
      continue;
    }
    eng::Transform& t = e->transform();
    eng::DOScaleY(t, t.localScale().y * 1.2f, 1.f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    // The widest cloud widens the bounds, so 计算边界 has to come after this loop. A width of 200 at
    // scale 1.5 counts as 300.
    最大元素宽度 = std::max(最大元素宽度, e->rect().width * t.localScale().x);
    云元素数据 d;
    d.元素 = eng::Ref<eng::RectTransform>(e);
    d.原始初始位置 = e->anchoredPosition();
    // The defaults give speeds from 50 to 150.
    d.当前速度 = 基础移动速度 + 随机(-速度随机范围, 速度随机范围);
    云元素列表数据.push_back(d);
  }
  计算边界();
}

void 云移动::计算边界() {
  eng::RectTransform* rect = canvasRect.Get();
  if (!rect) return;
  量过的尺寸 = rect->rect().size();
  屏幕宽度 = 量过的尺寸.x;
  // A canvas 1080 wide with a widest cloud of 300 gives bounds of -1380 and 1380, a span of 2760.
  左边界 = -(屏幕宽度 + 最大元素宽度);
  右边界 = 屏幕宽度 + 最大元素宽度;
  边界总宽度 = 右边界 - 左边界;
}

void 云移动::抖动(云元素数据& e) {
  if (上下偏移范围 <= 0 || !e.元素) return;
  eng::Vec2 p = e.元素->anchoredPosition();
  p.y = e.原始初始位置.y + 随机(-上下偏移范围, 上下偏移范围);
  e.元素->set_anchoredPosition(p);
}

void 云移动::Update() {
  eng::RectTransform* rect = canvasRect.Get();
  if (!rect) return;
  if (rect->rect().size() != 量过的尺寸) 计算边界();
  const float dt = eng::Context::Current().time().deltaTime();
  for (size_t i = 0; i < 云元素列表数据.size(); ++i) {
    云元素数据& e = 云元素列表数据[i];
    if (!e.元素) continue;
    // The first cloud gets a random height without waiting for a wrap; once moved off its template
    // height it fails this test.
    if (i == 0 && e.元素->anchoredPosition().y == e.原始初始位置.y) 抖动(e);
    eng::Vec2 p = e.元素->anchoredPosition();
    if (!e.移动动画.IsActive()) p.x -= e.当前速度 * dt;
    bool wrapped = false;
    if (p.x <= 左边界) {
      // The overshoot is carried over: with bounds of 1380 either way, -1390 becomes 1370.
      p.x = 右边界 - (左边界 - p.x);
      wrapped = true;
    } else if (p.x >= 右边界) {
      p.x = 左边界 + (p.x - 右边界);
      wrapped = true;
    }
    e.元素->set_anchoredPosition(p);
    if (wrapped) {
      抖动(e);
      e.当前速度 = 基础移动速度 + 随机(-速度随机范围, 速度随机范围);
    }
  }
}

void 云移动::快速移动(float d) {
  if (!canvasRect || 云元素列表数据.empty()) return;
  for (云元素数据& e : 云元素列表数据) {
    eng::RectTransform* el = e.元素.Get();
    if (!el) continue;
    eng::Vec2 from = el->anchoredPosition();
    float time = 快速移动时间;
    if (e.移动动画.IsActive()) {
      // A sweep on top of a running one goes on from where that one would
      // end, in the time it had left: two sweeps make a whole screen.
      time = std::max(快速移动时间 - e.移动动画.Elapsed(), 0.f);
      // On a canvas 1000 wide, a sweep from 0 heads for -500; a second one 0.2 s later heads for
      // -1000 and takes 0.3 s.
      from.x = e.移动目标.x;
      e.移动动画.Kill(false);
    }
    云元素数据* self = &e;
    e.移动目标 = {from.x + d, from.y};
    e.移动动画 = eng::DOAnchorPos(*el, e.移动目标, time).SetEase(eng::Ease::Linear);
    // The list is not resized while the window lives: the pointer stays good.
    e.移动动画.OnComplete([self] { self->移动动画 = eng::Tween(); });
  }
}

void 云移动::OnDisable() {
  eng::Log::Info("=========");
}

void 云移动::OnDestroy() {
  for (云元素数据& e : 云元素列表数据) {
    // The completion callback holds a raw pointer into this list, so the sweep has to end before
    // the list does. The second kill ends the pulse, which loops without end.
    e.移动动画.Kill(false);
    if (e.元素) eng::DOKill(e.元素->transform());
  }
}
