/*
 * Runs one field through coroutines: the slash series moves and fades the picture and ends the
 * field after its last slash, while each contact starts its own series of damage ticks. Contacts
 * also collect the distinct carriages, which the field's end makes bleed. Init has to come before
 * 开始风镰, because it sets the flight number the slash series compares after every frame. The damage
 * ticks check the weapon's lifetime token instead, so they may go on after the field has ended.
 */
#include "weapons/families2/鬼切子弹.h"

#include <algorithm>

#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/燃烧助手.h"
#include "weapons/families2/鬼切爆炸.h"

ENG_REGISTER_COMPONENT(鬼切子弹)

namespace {
// Text made once: the effect helpers take the key by reference.
const std::string k流血 = "鬼切流血buff";
}  // namespace

// Runtime state such as the edges, the hit list and the flight number is left out, so a copy
// starts with the defaults.
鬼切子弹::鬼切子弹(const 鬼切子弹& o)
    : 子弹(o),
      攻击几次(o.攻击几次),
      风镰几次(o.风镰几次),
      一刀音效(o.一刀音效),
      每刀间隔(o.每刀间隔),
      风镰透明度(场景引用<eng::CanvasGroup>::ForCopy(o.风镰透明度, o)),
      向量随机坐标集中(o.向量随机坐标集中),
      风镰移动延伸(o.风镰移动延伸),
      风镰移动历程(o.风镰移动历程),
      流血特效(场景引用<eng::GameObject>::ForCopy(o.流血特效, o)) {}

void 鬼切子弹::Init() {
  子弹::Init();
  // A slash series left from an earlier flight holds the old number, so it stops at its next frame
  // instead of moving or ending the reused object.
  ++代_;
  if (战场管理* field = 战场管理::GetInstance())
    if (eng::SkeletonAnimation* sk = 骨骼动画.Get(this)) sk->timeScale = field->裂空杵动画攻速;
  穿透 = 999999;
  打击车厢.clear();
  last方位 = -1;
}

// The base 子弹运行 is not called; a field only has its maximum time checked here.
void 鬼切子弹::子弹运行() {
  if (已经销毁) return;
  最长时间检查();
}

eng::Transform* 鬼切子弹::风镰() const {
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) return &sk->transform();
  return nullptr;
}

// The two shares bound the random point: with 0.1 and 0.9, a side from 0 to 10 gives a point
// between 1 and 9, away from the corners.
eng::Vec2 鬼切子弹::向量上的随机坐标(eng::Vec2 a, eng::Vec2 b) const {
  const float f = eng::Context::Current().random().Range(向量随机坐标集中.x, 向量随机坐标集中.y);
  return a + (b - a) * f;
}

void 鬼切子弹::开始风镰() { 风镰跑动(eng::Ref<鬼切子弹>(this), 代_).Forget(); }

eng::Task<> 鬼切子弹::风镰跑动(eng::Ref<鬼切子弹> self, uint32_t 代) {
  // Checked after each wait, before self is used again: it fails when the object is gone, flies
  // again or has ended.
  auto live = [&] { return self && self->代_ == 代 && !self->已经销毁; };
  const float fadeIn = self->风镰移动历程[0], hold = self->风镰移动历程[1], fadeOut = self->风镰移动历程[2];
  const float total = fadeIn + hold + fadeOut;
  eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get());
  // Fits one run of the animation to one slash: a 1 s animation with a 0.5 s total plays at speed
  // 2.
  if (sk && total > 0)
    if (const eng::SkeletonData* data = sk->skeletonDataAsset.get())
      if (const auto* anim = data->FindAnimation("animation")) sk->timeScale = anim->duration / total;
  // The corners are read once, at the start, so the field must already stand in its place.
  // Neighbouring corners form the four edges, the last one closing the rectangle.
  if (eng::RectTransform* r = self->矩形()) {
    const auto c = Common::Get四角坐标(*r);
    self->分配范围 = {{c[0], c[1]}, {c[1], c[2]}, {c[2], c[3]}, {c[3], c[0]}};
  }
  eng::Random& rnd = eng::Context::Current().random();
  eng::Vec2 S{};
  if (self->分配范围.size() == 4) {
    self->last方位 = rnd.Range(0, 4);
    const auto& e = self->分配范围[static_cast<size_t>(self->last方位)];
    S = self->向量上的随机坐标(e.first, e.second);
  } else {
    S = self->transform().position();
  }
  eng::Transform* pic = self->风镰();
  if (pic) pic->set_position(S);
  if (eng::CanvasGroup* g = self->风镰透明度.Get(self.Get())) g->set_alpha(0);
  // Without four edges no slash runs, and the field goes straight to its end below.
  for (int k = 0; k < self->风镰几次 && self->分配范围.size() == 4; ++k) {
    if (sk) Common::骨骼动画(*sk, "animation", 0, false);
    // Draws from three numbers and skips the current edge, so a slash never ends on the edge it
    // began on: with last方位 1, the draws 0, 1, 2 become edges 0, 2, 3.
    int next = rnd.Range(0, 3);
    if (next >= self->last方位) ++next;
    self->last方位 = next;
    const auto& e = self->分配范围[static_cast<size_t>(next)];
    const eng::Vec2 E = self->向量上的随机坐标延伸(e.first, e.second);
    if (pic) pic->set_localRotation(Common::朝向目标的角度(S, E) - 90);
    if (!self->一刀音效.empty())
      if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(self->一刀音效);
    const eng::Vec2 d = E - S;
    const float len = d.Length();
    const eng::Vec2 u = len > 0 ? d * (1 / len) : eng::Vec2{};
    const eng::Vec2 end = S + u * (len + self->风镰移动延伸);
    // The move and the fade run together over one slash's time, on game time.
    float t = 0;
    while (t < total) {
      co_await eng::NextFrame();
      if (!live()) co_return;
      t += eng::Context::Current().time().deltaTime();
      const float share = total > 0 ? std::min(1.f, t / total) : 1.f;
      pic = self->风镰();
      if (pic) pic->set_position(S + (end - S) * share);
      if (eng::CanvasGroup* g = self->风镰透明度.Get(self.Get())) {
        float a = 1;
        if (fadeIn > 0 && t < fadeIn) a = t / fadeIn;
        // With 0.1, 0.3 and 0.1 s, the fade-out starts at 0.4 s, and at 0.45 s the alpha is 0.5.
        if (fadeOut > 0 && t > fadeIn + hold) a = std::max(0.f, 1 - (t - fadeIn - hold) / fadeOut);
        g->set_alpha(a);
      }
    }
    // The next slash may hit the same segments again.
    self->单发攻击多次攻击计数.清空();
    // The next slash starts on the edge itself, not at the overshoot: for a distance of 10 and an
    // extension of 2 the picture ran to 12 and is put back to 10.
    S = E;
    if (pic) pic->set_position(E);
  }
  if (live()) self->销毁();
}

void 鬼切子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  (void)怪;
  if (!车) return;
  const auto [d, crit] = get最终伤害();
  连续伤害几次(车, d, crit);
  // One entry per carriage, however often it is touched, so the end of the field applies the bleed
  // to it once.
  if (std::none_of(打击车厢.begin(), 打击车厢.end(), [车](const 车厢句柄& h) { return h.Is(车); }))
    打击车厢.emplace_back(车);
}

void 鬼切子弹::连续伤害几次(车厢* 车, int 伤害, bool 暴击) {
  auto* w = 专属武器<鬼切爆炸>();
  if (!w || 攻击几次 <= 0) return;
  连续伤害(eng::Ref<鬼切子弹>(this), w, w->寿命(), 车厢句柄(车), 伤害, 暴击, 攻击几次, 攻击间隔).Forget();
}

eng::Task<> 鬼切子弹::连续伤害(eng::Ref<鬼切子弹> self, 鬼切爆炸* w, std::weak_ptr<char> alive, 车厢句柄 车, int 伤害,
                               bool 暴击, int n, float 间隔) {
  for (int k = 0; k < n; ++k) {
    // The first tick lands at once; only later ones wait, so n ticks take n - 1 intervals.
    if (k > 0) {
      eng::Task<> wait = Common::异步等待(间隔);
      co_await wait;
    }
    // The ticks may outlive the field; a carriage or weapon that is gone ends them.
    车厢* c = 车.Get();
    if (alive.expired() || !c || c->死亡()) co_return;
    // Each call moves the volley's growth counter on, so it is made once per tick and only after
    // the checks above.
    const float bonus = w->下一跳加成();
    // The fraction is dropped: damage 25 with a bonus of 0.1 gives 27.
    const int tick = static_cast<int>((1 + bonus) * static_cast<float>(伤害));
    c->受伤(self.Get(), tick, 暴击, true, false, 0);
    w->累计伤害 += tick;
  }
}

void 鬼切子弹::销毁() {
  if (已经销毁) return;
  // Bleeding is applied before the base class ends the bullet, while the hit list is still filled.
  // The tick is a share of 攻击: 0.5 of 40 gives 20.
  if (auto* w = 专属武器<鬼切爆炸>(); w && w->流血) {
    const eng::GameObject* model = 流血特效.Get(this);
    for (const 车厢句柄& h : 打击车厢)
      if (车厢* c = h.Get(); c && !c->死亡())
        燃烧助手::流血(*this, c, k流血, w->流血伤害 * static_cast<float>(攻击), w->流血次数, w->流血频率, model);
  }
  打击车厢.clear();
  子弹::销毁();
}
