/*
 * Drives a whip through two animation ranges: it bursts out of the ground, then strikes. 出生 plays
 * the first range, whose end starts the strike coroutine; that plays the second range and opens
 * the hit areas after timed waits, while the end of the range destroys the whip. 子弹运行 watches the
 * track time to detect where a range ends. Since whips are reused, delayed steps compare 唯一ID with
 * the value taken at their start and stop when it differs.
 */
#include "weapons/families1/打神鞭子弹.h"

#include <algorithm>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(打神鞭子弹)

namespace {
void 播放(const std::string& name) {
  if (name.empty()) return;
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
// An index outside the list gives a delay of 0, so a short editor list is allowed.
float 第(const std::vector<float>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0.f;
}
void 开关(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

打神鞭子弹::打神鞭子弹(const 打神鞭子弹& o)
    : 子弹(o),
      动画时长(o.动画时长),
      裂缝动画(场景引用<AssetBundle隐藏动效慢慢加载>::ForCopy(o.裂缝动画, o)),
      触发范围1(场景引用<eng::GameObject>::ForCopy(o.触发范围1, o)),
      触发范围2(场景引用<eng::GameObject>::ForCopy(o.触发范围2, o)),
      整体方向(场景引用<eng::GameObject>::ForCopy(o.整体方向, o)),
      出土音效(o.出土音效),
      鞭1音效(o.鞭1音效),
      鞭2音效(o.鞭2音效),
      攻击次数(o.攻击次数),
      b裂缝(o.b裂缝),
      攻击延迟(o.攻击延迟),
      攻击延迟2(o.攻击延迟2) {}

void 打神鞭子弹::Init() {
  子弹::Init();
  监听结束帧 = false;
  结束帧 = 0;
  结束帧Doit = nullptr;
  trackEntry = nullptr;
  完成后_ = nullptr;
  cur次数 = 0;
  if (b裂缝)
    if (AssetBundle隐藏动效慢慢加载* crack = 裂缝动画.Get(this)) {
      crack->检查资源();
      crack->gameObject()->SetActive(false);
    }
  隐藏触发范围();
  if (eng::GameObject* dir = 整体方向.Get(this)) {
    // Mirrors the whip to the left or right with equal chance.
    const float x = eng::Context::Current().random().Range(0, 2) == 0 ? 1.f : -1.f;
    dir->transform().set_localScale({x, dir->transform().localScale().y});
  }
}

void 打神鞭子弹::隐藏触发范围() {
  开关(触发范围1.Get(this), false);
  开关(触发范围2.Get(this), false);
  单发攻击多次攻击计数.清空();
}

const 组合类3<std::string, float, float>* 打神鞭子弹::段(const std::string& name) const {
  for (const auto& r : 动画时长)
    if (r.t1 == name) return &r;
  return nullptr;
}

void 打神鞭子弹::PlayExactFrameRange(const std::string& animationName, float startFrame, float endFrame,
                                     std::function<void()> next, bool loop) {
  eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this);
  eng::AnimationState* st = sg ? sg->AnimationState() : nullptr;
  std::shared_ptr<eng::TrackEntry> e = st ? st->SetAnimation(0, animationName, loop) : nullptr;
  if (!e) {
    eng::Log::Error("=null return");
    return;
  }
  trackEntry = e;
  // The start is clamped to the animation's length and set as track time directly, without
  // conversion from frame numbers.
  e->set_trackTime(std::clamp(startFrame, 0.f, e->duration()));
  e->set_timeScale(1);
  监听结束帧 = false;
  完成后_ = nullptr;
  // A start before the end stops the track at the end value and then calls next. Otherwise, as
  // with 0 and 0 for a missing row, next waits for the animation's complete event.
  if (startFrame < endFrame) {
    结束帧 = endFrame;
    监听结束帧 = true;
    std::weak_ptr<eng::TrackEntry> weak = e;
    结束帧Doit = [weak, next = std::move(next)] {
      if (auto t = weak.lock()) t->set_timeScale(0);
      if (next) next();
    };
  } else if (next) {
    完成后_ = std::move(next);
    eng::Ref<打神鞭子弹> self(this);
    e->Complete += [self](eng::TrackEntry*) {
      if (self) self->完成回调();
    };
  }
}

void 打神鞭子弹::完成回调() {
  // The callback is moved to a local first because it may start another range, which assigns 完成后_
  // while it runs.
  if (auto f = std::move(完成后_)) f();
}

void 打神鞭子弹::出生() {
  隐藏触发范围();
  cur次数 = 0;
  const auto* row = 段("出土");
  eng::Ref<打神鞭子弹> self(this);
  // The reference alone cannot tell a reused whip from the same flight, so the id is kept as well.
  const std::string flight = 唯一ID;
  PlayExactFrameRange(攻击方式, row ? row->t2 : 0.f, row ? row->t3 : 0.f, [self, flight] {
    if (self && !self->已经销毁 && self->唯一ID == flight) self->攻击1次().Forget();
  }, false);
  播放(出土音效);
}

// The base step is not called: the whip stays in place, and only its lifetime and range end are
// checked.
void 打神鞭子弹::子弹运行() {
  最长时间检查();
  if (已经销毁) return;
  if (监听结束帧 && 结束帧 > 0 && trackEntry && trackEntry->trackTime() >= 结束帧) {
    // The flag is cleared before the call because the callback may start a new range that sets it
    // again. Calling a copy keeps the running function alive when that range replaces 结束帧Doit.
    监听结束帧 = false;
    if (auto f = 结束帧Doit) f();
  }
}

eng::Task<> 打神鞭子弹::攻击1次() { return 攻击过程(eng::Ref<打神鞭子弹>(this), 唯一ID); }

eng::Task<> 打神鞭子弹::攻击过程(eng::Ref<打神鞭子弹> self, std::string flight) {
  auto gone = [&] { return !self || self->已经销毁 || self->唯一ID != flight; };
  const std::string style = self->攻击方式;
  const auto* row = self->段(style);
  // The strike animation runs alongside the waits below; its end destroys the whip, so gone() is
  // tested after each wait.
  self->PlayExactFrameRange(style, row ? row->t2 : 0.f, row ? row->t3 : 0.f, [self, flight] {
    if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
  }, false);
  if (self->攻击次数 == 1) {
    if (style == "attack1" || style == "attack2") {
      const bool one = style == "attack1";
      eng::Task<> w = Common::异步等待(第(one ? self->攻击延迟 : self->攻击延迟2, 0));
      co_await w;
      if (gone()) co_return;
      播放(one ? self->鞭1音效 : self->鞭2音效);
    }
    if (style == "attack1") 开关(self->触发范围1.Get(self.Get()), true);
    if (style == "attack2") 开关(self->触发范围2.Get(self.Get()), true);
    if (self->b裂缝 && style == "attack1")
      if (AssetBundle隐藏动效慢慢加载* crack = self->裂缝动画.Get(self.Get()); crack && crack->有资源) {
        crack->gameObject()->SetActive(true);
        if (auto* sk = crack->gameObject()->GetComponent<eng::SkeletonAnimation>())
          Common::骨骼动画(*sk, "attack1_tx", 0, false);
      }
    self->cur最长销毁时间 = 0;
    co_return;
  }
  self->cur次数 = 0;
  // Matching part of the name lets "attack1-sanlian" use the first area and its delays.
  const bool has1 = style.find("attack1") != std::string::npos;
  const bool has2 = style.find("attack2") != std::string::npos;
  for (int i = 0; i < self->攻击次数; ++i) {
    for (int k = 0; k < 2; ++k) {
      if (!(k == 0 ? has1 : has2)) continue;
      // Each wait starts when the previous one is over, so the listed delays are gaps between
      // strikes: 0.3, 0.2 and 0.2 strike at about 0.3, 0.5 and 0.7 seconds.
      eng::Task<> w = Common::异步等待(第(k == 0 ? self->攻击延迟 : self->攻击延迟2, self->cur次数));
      co_await w;
      if (gone()) co_return;
      eng::GameObject* area = (k == 0 ? self->触发范围1 : self->触发范围2).Get(self.Get());
      // Off and on again: the next physics step reports a fresh contact.
      if (i > 0) {
        开关(area, false);
        开关(area, true);
      }
      播放(k == 0 ? self->鞭1音效 : self->鞭2音效);
    }
    self->单发攻击多次攻击计数.清空();
    if (i == 0) {
      if (has1) 开关(self->触发范围1.Get(self.Get()), true);
      if (has2) 开关(self->触发范围2.Get(self.Get()), true);
    }
    self->cur最长销毁时间 = 0;
    ++self->cur次数;
  }
  {
    // Leaves the last strike's area open for another 0.1 seconds before it is hidden.
    eng::Task<> w = Common::异步等待(0.1f);
    co_await w;
  }
  if (gone()) co_return;
  self->隐藏触发范围();
}
