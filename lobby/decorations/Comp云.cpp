/*
 * Flies two cloud groups in whenever the component is enabled, then drifts and recycles them frame
 * by frame. Awake records the template places first, because both the fly-in and the wrap derive
 * their positions from them. The maps keyed by cloud pass control along: 已完成飞入 keeps Update off a
 * cloud while its fly-in tween moves it, and 有浮动动画 keeps the endless pulse from being started
 * twice.
 */
#include "lobby/decorations/Comp云.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(Comp云)

namespace {
float 随机(float a, float b) { return eng::Context::Current().random().Range(a, b); }
}  // namespace

void Comp云::Awake() {
  // The places the template gave, by index.
  左云原始位置.clear();
  右云原始位置.clear();
  for (auto& r : 左云) {
    eng::GameObject* g = r.Get(this);
    // An empty reference still adds a zero place, so that index i means the same cloud in both
    // lists.
    左云原始位置.push_back(g ? g->transform().localPosition() : eng::Vec2{});
    if (g) 云原始Y位置[g] = g->transform().localPosition().y;
  }
  for (auto& r : 右云) {
    eng::GameObject* g = r.Get(this);
    右云原始位置.push_back(g ? g->transform().localPosition() : eng::Vec2{});
    if (g) 云原始Y位置[g] = g->transform().localPosition().y;
  }
  记下了 = true;
}

void Comp云::OnEnable() {
  // Until Awake has filled the place lists, 云出现 would index into empty vectors.
  if (记下了) 云出现();
}

void Comp云::云出现() {
  云目标位置.clear();
  已完成飞入.clear();
  是首次出现.clear();
  有浮动动画.clear();
  for (size_t i = 0; i < 左云.size(); ++i)
    if (eng::GameObject* g = 左云[i].Get(this)) 飞入(g, 左云原始位置[i], -1000);
  for (size_t i = 0; i < 右云.size(); ++i)
    if (eng::GameObject* g = 右云[i].Get(this)) 飞入(g, 右云原始位置[i], 1000);
}

void Comp云::飞入(eng::GameObject* 云, eng::Vec2 原始, float 起点偏移) {
  // Ends a fly-in or pulse left from the last showing; the scale is reset because a pulse may have
  // been cut off mid-stretch.
  eng::DOKill(云->transform());
  云->transform().set_localScale({1, 1});
  是首次出现[云] = true;
  有浮动动画[云] = false;
  // With the default offsets a left cloud placed at x 200 starts at -800 and lands between 50 and
  // 350.
  const eng::Vec2 target = 原始 + eng::Vec2{随机(-maxXOffset, maxXOffset), 随机(-maxYOffset, maxYOffset)};
  云目标位置[云] = target;
  已完成飞入[云] = false;
  云->transform().set_localPosition({原始.x + 起点偏移, 原始.y});
  const float v = eng::Context::Current().random().Value();
  // A cloud drawn as hidden gets no tween, so it is marked as arrived and put on its target here;
  // no completion callback will do it.
  if (v < 初始隐藏概率) {
    云->SetActive(false);
    已完成飞入[云] = true;
    云->transform().set_localPosition(target);
    return;
  }
  云->SetActive(true);
  eng::Ref<Comp云> self(this);
  eng::Ref<eng::GameObject> ref(云);
  eng::DOLocalMove(云->transform(), target, 1.f).SetEase(eng::Ease::InOutCubic).OnComplete([self, ref] {
    if (!self || !ref) return;
    self->已完成飞入[ref.Get()] = true;
    self->开始浮动(ref.Get());
  });
}

void Comp云::开始浮动(eng::GameObject* 云) {
  eng::DOKill(云->transform());
  eng::DOScaleY(云->transform(), 1.08f, 1.f).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  有浮动动画[云] = true;
}

void Comp云::Update() {
  if (!启用循环移动) return;
  循环(左云, 左云移动速度);
  循环(右云, 右云移动速度);
}

void Comp云::循环(const std::vector<场景引用<eng::GameObject>>& 云, float 速度) {
  const float dt = eng::Context::Current().time().deltaTime();
  for (const auto& r : 云) {
    eng::GameObject* g = r.Get(this);
    if (!g) continue;
    if (!g->activeSelf() && !隐藏云参与下次循环) continue;
    if (!已完成飞入[g]) continue;
    eng::Vec2 p = g->transform().localPosition();
    const float x = p.x + 速度 * dt;
    if (x > 屏幕右边界) {
      处理云循环重置(g, true);
    } else if (x < 屏幕左边界) {
      处理云循环重置(g, false);
    } else if (g->activeSelf()) {
      g->transform().set_localPosition({x, p.y});
    }
  }
}

void Comp云::处理云循环重置(eng::GameObject* 云, bool 从右边界超出) {
  是首次出现[云] = false;
  const float v = eng::Context::Current().random().Value();
  const float x = (从右边界超出 ? 屏幕左边界 : 屏幕右边界) + 随机(-loopXOffset, loopXOffset);
  // Based on the template height, not the current one, so offsets do not add up over many wraps: a
  // cloud from height 300 comes back between 200 and 400 by default.
  const float y = 云原始Y位置[云] + 随机(-loopYOffset, loopYOffset);
  云->transform().set_localPosition({x, y});
  const bool shown = v >= 循环隐藏概率;
  云->SetActive(shown);
  // A cloud hidden at its fly-in has no pulse yet and gets it the first time it is shown here.
  if (shown && !有浮动动画[云]) 开始浮动(云);
}
