/*
 * Rolls a counter to a target through a chain of timed steps. SetUp shows a value at once; Run
 * picks the step time and starts 一步, which moves the strip, advances cur, redraws the slots
 * through Call and starts the next step while cur differs from Target. Call should be set before
 * the first SetUp, or that draw is skipped.
 */
#include "ui/widgets/NumberRunTran.h"

#include <algorithm>
#include <cstdlib>

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/tween/TweenShortcuts.h"

ENG_REGISTER_COMPONENT(NumberRunTran)

NumberRunTran::NumberRunTran(const NumberRunTran& o)
    : eng::Component(o),
      PerMove(o.PerMove),
      moveTime(o.moveTime),
      curMoveTime(o.curMoveTime),
      Rect(场景引用<eng::RectTransform>::ForCopy(o.Rect, o)),
      最小值限制(o.最小值限制),
      最小值(o.最小值),
      最大值限制(o.最大值限制),
      最大值(o.最大值),
      横向(o.横向),
      变速Run(o.变速Run),
      n几步(o.n几步) {}

void NumberRunTran::Awake() {
  if (eng::RectTransform* r = Rect.Get(this)) r->gameObject()->transform().set_localPosition({0, 0});
  // A gentle float of the whole counter for ever, on real time. It moves
  // the counter, not the strip, so that it never fights a vertical roll.
  漂浮 = eng::DOLocalMoveY(transform(), transform().localPosition().y + 10.f, 1.f)
           .SetEase(eng::Ease::InOutSine)
           .SetLoops(-1, eng::LoopType::Yoyo)
           .SetUpdate(true);
}

// After being enabled again, the next RunOrSetUp shows its value directly instead of rolling from
// an old one.
void NumberRunTran::OnDisable() { isSetUp = false; }

// The float loops without end, so it has to be stopped here.
void NumberRunTran::OnDestroy() { 漂浮.Kill(); }

void NumberRunTran::RunOrSetUp(int value) {
  if (isSetUp) {
    Run(value);
  } else {
    SetUp(value);
  }
}

void NumberRunTran::SetUp(int value) {
  cur = Target = value;
  画槽();
  放置(0);
  isSetUp = true;
}

void NumberRunTran::Run(int value) {
  动画完成 = false;
  Target = value;
  curMoveTime = moveTime;
  if (!变速Run.empty()) {
    // Widened to 64 bits because the distance between two ints can exceed the int range.
    const int64_t d = std::llabs(static_cast<int64_t>(cur) - value);
    curMoveTime = 变速Run.back().t2;
    for (const auto& e : 变速Run) {
      // The first match wins, so entries need ascending distances. The test is strict: with t1 of
      // 10 and 100, a distance of 10 takes the second entry.
      if (e.t1 > d) {
        curMoveTime = e.t2;
        break;
      }
    }
  }
  if (cur == value) {
    动画完成 = true;
    return;
  }
  开始一步(cur < value ? 1 : -1);
}

void NumberRunTran::ContinueCheck() {
  if (cur != Target) {
    开始一步(cur < Target ? 1 : -1);
  } else {
    动画完成 = true;
  }
}

// With the default limits, up from 999999999 gives 0 and down from 0 gives 999999999. With a limit
// off, that side simply counts on.
int NumberRunTran::addValue(int value, bool up) const {
  if (up) {
    const int next = value + 1;
    return 最大值限制 && next > 最大值 ? 最小值 : next;
  }
  const int prev = value - 1;
  return 最小值限制 && prev < 最小值 ? 最大值 : prev;
}

void NumberRunTran::开始一步(int 方向) {
  dir = 方向;
  一步(eng::Ref<NumberRunTran>(this), 方向).BindOwner(this);
}

eng::Task<> NumberRunTran::一步(eng::Ref<NumberRunTran> self, int 方向) {
  const float time = self->curMoveTime;
  float elapsed = 0.f;
  for (;;) {
    const float p = time > 0 ? std::min(1.f, elapsed / time) : 1.f;
    self->放置(self->PerMove * p * static_cast<float>(方向));
    if (p >= 1.f) break;
    co_await eng::NextFrame();
    if (!self) co_return;
    elapsed += eng::Context::Current().time().deltaTime();
  }
  self->动画完成 = true;
  // Far away, a step covers a share of the distance.
  const int64_t d = std::llabs(static_cast<int64_t>(self->cur) - self->Target);
  // At least 1, which also prevents a division by zero.
  const int64_t n = std::max(1, self->n几步);
  // With n几步 at 5, a distance of 100 advances by 20, then 80 by 16; from 5 down it goes one by
  // one.
  const int64_t by = d <= n ? 1 : d / n;
  self->cur = static_cast<int>(self->cur + by * 方向);
  // Redrawn before the strip returns, so the middle slot already holds the new value.
  self->画槽();
  self->放置(0);
  if (self->cur != self->Target) {
    self->开始一步(self->cur < self->Target ? 1 : -1);
  } else {
    self->动画完成 = true;
  }
}

void NumberRunTran::画槽() {
  if (!Call) return;
  Call(0, addValue(cur, false));
  Call(1, cur);
  Call(2, addValue(cur, true));
}

void NumberRunTran::放置(float offset) {
  // An upward roll moves the strip left when horizontal and up when vertical, given a positive
  // PerMove.
  pos = 横向 ? eng::Vec2{-offset, 0} : eng::Vec2{0, offset};
  eng::RectTransform* r = Rect.Get(this);
  if (!r) return;
  eng::Vec2 p = r->anchoredPosition();
  if (横向) {
    p.x = pos.x;
  } else {
    p.y = pos.y;
  }
  r->set_anchoredPosition(p);
}
