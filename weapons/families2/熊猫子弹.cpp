/*
 * Flies a shell in bounces whose lengths are fixed before the first one. Set目标 asks the line
 * checker for carriages, 发射炮弹2 measures the distance to the first, and 合适的弹跳次数 splits it. Two
 * things then run side by side in each bounce: the loop in 弹跳 moves the ball and leaves the
 * crater, while the end of the skeleton animation starts the next bounce or ends the shell. pos
 * carries the ball's place from one bounce to the next, and 唯一ID and 跳_ tell late callbacks and
 * loops that they are out of date.
 */
#include "weapons/families2/熊猫子弹.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/buff/紧固Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "weapons/families2/熊猫.h"
#include "weapons/families2/熊猫坑子弹.h"
#include "weapons/families2/熊猫线检查.h"

ENG_REGISTER_COMPONENT(熊猫子弹)

namespace {
constexpr const char* k眩晕 = "熊猫眩晕";
// The up direction of a rotation in degrees: 0 gives (0, 1) and 90 gives (-1, 0).
eng::Vec2 上方(const eng::Transform& t) {
  const float a = t.rotation() * 3.14159265f / 180.f;
  return {-std::sin(a), std::cos(a)};
}
}  // namespace

// Copies settings only; the weapon, path, position and bounce counter keep their defaults until
// Init and Set目标 fill them.
熊猫子弹::熊猫子弹(const 熊猫子弹& o)
    : 子弹(o),
      触发(场景引用<熊猫线检查>::ForCopy(o.触发, o)),
      炮弹(场景引用<eng::GameObject>::ForCopy(o.炮弹, o)),
      子弹间距(o.子弹间距),
      单位1的弹跳时间(o.单位1的弹跳时间),
      单位1的弹跳放大(o.单位1的弹跳放大),
      距离影响时间比例(o.距离影响时间比例),
      距离影响放大比例(o.距离影响放大比例),
      单位1的翻转速度(o.单位1的翻转速度),
      距离影响翻滚比例(o.距离影响翻滚比例),
      合适距离V3(o.合适距离V3),
      弹跳比例(o.弹跳比例),
      延迟大坑时间(o.延迟大坑时间),
      紧固冷却时间(o.紧固冷却时间) {}

void 熊猫子弹::Init() {
  子弹::Init();
  熊猫 = 专属武器<::熊猫>();
  飞行距离.clear();
  // Makes a bounce loop left from an earlier flight of this object stop.
  ++跳_;
}

eng::Transform* 熊猫子弹::炮弹T() const {
  eng::GameObject* g = 炮弹.Get(this);
  return g ? &g->transform() : nullptr;
}

void 熊猫子弹::子弹运行() {
  if (已经销毁) return;
  // Checks only the lifetime limit, as the ball is moved by the coroutine.
  最长时间检查();
}

void 熊猫子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  if (熊猫线检查* c = 触发.Get(this)) c->gameObject()->SetActive(false);
}

void 熊猫子弹::Set目标(小怪列车* 目标, bool 领头, bool 路径) {
  (void)目标;
  路径伤害 = 路径;
  领头熊猫 = 领头;
  const Player* hero = 熊猫 ? 熊猫->主人 : nullptr;
  transform().set_rotation(hero ? hero->transform().localRotation() : 0);
  if (eng::Transform* t = 炮弹T()) {
    // The ball must be back on its root before pos is read, or the first bounce would start where
    // an earlier flight left it.
    t->set_localPosition({0, 0});
    t->set_localRotation(0);
    pos = t->position();
  } else {
    pos = transform().position();
  }
  eng::Ref<熊猫子弹> self(this);
  const std::string id = 唯一ID;
  auto answer = [self, id](std::vector<车厢*> list) {
    if (self && !self->已经销毁 && self->唯一ID == id) self->发射炮弹2(list);
  };
  if (熊猫线检查* c = 触发.Get(this)) {
    c->Setup(3000, answer);
  } else {
    // Without a checker the shell still flies, on the fallback path for an empty list.
    answer({});
  }
}

void 熊猫子弹::发射炮弹2(const std::vector<车厢*>& list) {
  if (list.empty()) {
    eng::Log::Error("没有目标=====================");
    飞行距离 = 合适的弹跳次数(-1);
  } else if (车厢* c = list.front(); c && !c->All小怪.empty()) {
    小怪列车* mid = c->All小怪[c->All小怪.size() / 2];
    if (const eng::Image* look = mid ? mid->动画形象.Get(mid) : nullptr) {
      const eng::Vec2 d = look->transform().position() - pos;
      const 战场管理* field = 战场管理::GetInstance();
      // Here only the height counts: an offset of (3, 4) measures 4, elsewhere 5.
      const bool vertical = field && field->Type == 战场类型::以下克上;
      飞行距离 = 合适的弹跳次数(vertical ? std::fabs(d.y) : d.Length());
    }
  }
  // If no distance could be measured, 飞行距离 is still empty and 开始弹跳2 ends the shell.
  开始弹跳2(0, 飞行距离.size() == 1);
}

// Splits f into bounces that add up to it. With D = 3 and ratios 0.45, 0.35 and 0.2, f = 2 stays
// {2}, f = 4 gives {2.25, 1.75} and f = 10 gives {4.5, 3.5, 2}. A negative f means no target: the
// stored Last路径 is used, or else a path whose first bounce is D.
std::vector<float> 熊猫子弹::合适的弹跳次数(float f) {
  const float D = 合适距离V3.y;
  const float R0 = 弹跳比例.at(0), R1 = 弹跳比例.at(1), R2 = 弹跳比例.at(2);
  if (f < 0) {
    if (熊猫 && !熊猫->Last路径.empty()) return 熊猫->Last路径;
    const float s = D / R0;
    return {s * R0, s * R1, s * R2};
  }
  std::vector<float> out;
  if (f < D) {
    out = {f};
  } else if (f < 2 * D) {
    const float s = f / (R0 + R1);
    out = {s * R0, s * R1};
  } else {
    const float s = f / (R0 + R1 + R2);
    out = {s * R0, s * R1, s * R2};
  }
  if ((!路径伤害 && !领头熊猫) || out.size() >= 3) return out;
  if (领头熊猫 && 熊猫) 熊猫->Last路径 = out;
  // Extends a shorter path in the same ratios: {2.25, 1.75} gains 1.75 / 0.35 * 0.2 = 1. The
  // leader stores the extended path for others, but flies it itself only with 路径伤害.
  const float a = out.back(), b = 弹跳比例.at(out.size() - 1);
  for (size_t k = out.size(); k <= 2; ++k) {
    const float v = a / b * 弹跳比例.at(k);
    if (领头熊猫 && 熊猫) 熊猫->Last路径.push_back(v);
    if (路径伤害) out.push_back(v);
  }
  return out;
}

void 熊猫子弹::开始弹跳2(int index, bool final) {
  if (index >= static_cast<int>(飞行距离.size())) {
    eng::Log::Error("[开始弹跳2]飞行距离数量不足");
    销毁();
    return;
  }
  弹跳(eng::Ref<熊猫子弹>(this), index, final, 唯一ID, ++跳_).Forget();
}

eng::Task<> 熊猫子弹::弹跳(eng::Ref<熊猫子弹> self, int index, bool final, std::string 唯一, uint32_t 跳) {
  auto same = [&] { return self && !self->已经销毁 && self->唯一ID == 唯一; };
  const float d = self->飞行距离[static_cast<size_t>(index)];
  const float D = self->合适距离V3.y;
  const float T1 = self->单位1的翻转速度, c = std::clamp(self->距离影响翻滚比例, 0.f, 1.f);
  // Longer bounces tumble more slowly. With T1 = 0.48, D = 3 and full influence, d = 6 gives 0.24;
  // with no influence it stays 0.48. A zero d is kept out of the division.
  const float tumble = d == 0 ? 1.f : T1 + c * (T1 / (d / D) - T1);
  eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get());
  if (sk) {
    sk->timeScale = tumble;
    auto s = self;
    const std::string id = 唯一;
    if (final) {
      Common::骨骼动画完成回调2(*sk, 0, "za", [s, id] {
        if (s && !s->已经销毁 && s->唯一ID == id) s->销毁();
      }, false).Forget();
    } else {
      Common::骨骼动画完成回调2(*sk, 0, "fan_gun", [s, id, index] {
        if (s && !s->已经销毁 && s->唯一ID == id) s->判断继续弹跳(index);
      }, false).Forget();
    }
  }
  const float T = self->单位1的弹跳时间, ct = std::clamp(self->距离影响时间比例, 0.f, 1.f);
  // With T = 0.2 and full influence, d = 3 takes 0.6, and a 飞行速度 of 0.8 cuts that to 0.48. With no
  // influence each bounce takes T, whatever its length.
  const float t = self->飞行速度 * (T + (d * T - T) * ct);
  eng::Transform* ball = self->炮弹T();
  const eng::Vec2 from = self->pos;
  const eng::Vec2 to = from + (ball ? 上方(*ball) : 上方(self->transform())) * d;
  float elapsed = 0;
  while (elapsed < t) {
    co_await eng::NextFrame();
    if (!same()) co_return;
    // The next bounce began: this one's loop gives way.
    if (self->跳_ != 跳) co_return;
    const ::熊猫* w = self->熊猫;
    // With the battlefield gone or the weapon off, the ball stops where it is and leaves no
    // crater.
    if (!战场管理::GetInstance() || !w || !w->武器状态) co_return;
    elapsed += eng::Context::Current().time().deltaTime();
    if ((ball = self->炮弹T())) ball->set_position(from + (to - from) * std::min(1.f, elapsed / t));
  }
  if (!same() || self->跳_ != 跳) co_return;
  if ((ball = self->炮弹T())) self->pos = ball->position();
  self->延迟大坑(final);
}

void 熊猫子弹::判断继续弹跳(int index) {
  if (index + 1 < static_cast<int>(飞行距离.size())) {
    // The animation may finish before the loop does, so the next bounce starts from where the ball
    // is now.
    if (eng::Transform* t = 炮弹T()) pos = t->position();
    开始弹跳2(index + 1, index + 2 >= static_cast<int>(飞行距离.size()));
  } else {
    eng::Log::Error("飞行距离数量不足");
    销毁();
  }
}

void 熊猫子弹::延迟大坑(bool b) {
  if (!熊猫) return;
  if (!b) {
    if (熊猫坑子弹* k = 熊猫->Get熊猫坑子弹()) {
      k->transform().set_position(pos);
      k->SetUp坑(false);
    }
    return;
  }
  // The big crater may come after the shell has gone back to the pool.
  大坑(熊猫, 熊猫->寿命(), pos, 延迟大坑时间).Forget();
}

// Works on the weapon alone, with its life token tested after the wait, and takes the landing
// place by value since the shell's pos may have changed by then.
eng::Task<> 熊猫子弹::大坑(::熊猫* w, std::weak_ptr<char> alive, eng::Vec2 at, float delay) {
  eng::Task<> wait = Common::异步等待(delay);
  co_await wait;
  if (alive.expired() || !w->武器状态) co_return;
  熊猫坑子弹* k = w->Get熊猫坑子弹();
  if (!k || k->已经销毁) co_return;
  if (w->最后暴击) k->暴击 = 1;
  k->transform().set_position(at);
  k->SetUp坑(true);
}

void 熊猫子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // The base's handling of the hit may end this object, so it is held by ref and tested before its
  // fields are read.
  eng::Ref<熊猫子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车 || !熊猫 || !熊猫->天赋2眩晕) return;
  const int r = eng::Context::Current().random().Range(0, 100);
  // With a chance of 30, a draw of 45 gives no stun.
  if (r > 熊猫->天赋2眩晕概率) return;
  // Held by any of the head's carriages (龙头::检查Buff without its lists).
  if (车->龙头老大 && std::any_of(车->龙头老大->龙龙车厢.begin(), 车->龙头老大->龙龙车厢.end(),
                                  [](const 车厢* c) { return c->收到的Buff.有Buff(k眩晕); }))
    return;
  auto stun = BaseBuff::新<紧固Buff>(k眩晕);
  stun->击退时间 = 熊猫->天赋2眩晕时间;
  stun->紧固冷却时间 = 紧固冷却时间;
  车->AddBuff(stun);
}

void 熊猫子弹::开始弹跳(std::vector<float> list) { 旧弹跳(eng::Ref<熊猫子弹>(this), std::move(list), 唯一ID).Forget(); }

// Runs the whole path in one loop without waiting for animations. It also swells the ball in each
// bounce and leaves no craters.
eng::Task<> 熊猫子弹::旧弹跳(eng::Ref<熊猫子弹> self, std::vector<float> list, std::string 唯一) {
  if (list.empty()) {
    self->销毁();
    co_return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const float d = list[i];
    if (eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get()))
      Common::骨骼动画(*sk, i + 1 == list.size() ? "za" : "fan_gun", 0, false);
    const float T = self->单位1的弹跳时间, ct = std::clamp(self->距离影响时间比例, 0.f, 1.f);
    const float t = self->飞行速度 * (T + (d * T - T) * ct);
    const float u = self->单位1的弹跳放大;
    // The peak size: u = 0.1 and d = 3 with full influence give 1.3.
    const float g = (u + (d * u - u) * std::clamp(self->距离影响放大比例, 0.f, 1.f)) + 1;
    eng::Transform* ball = self->炮弹T();
    const eng::Vec2 from = self->pos, to = from + (ball ? 上方(*ball) : eng::Vec2{0, 1}) * d;
    float e = 0;
    while (e < t) {
      co_await eng::NextFrame();
      if (!self || self->已经销毁 || self->唯一ID != 唯一) co_return;
      e += eng::Context::Current().time().deltaTime();
      const float share = std::min(1.f, e / t);
      // Grows to g at half way and shrinks back: for g = 1.3 the scale is 1.15 at a quarter, 1.3
      // at half and 1 at the end.
      const float scale = share < 0.5f ? 1 + (g - 1) * share * 2 : g - (g - 1) * (share - 0.5f) * 2;
      if ((ball = self->炮弹T())) {
        ball->set_position(from + (to - from) * share);
        ball->set_localScale({scale, scale});
      }
    }
    if ((ball = self->炮弹T())) self->pos = ball->position();
  }
}
