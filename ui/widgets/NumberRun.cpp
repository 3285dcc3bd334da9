/*
 * Rolls a digit strip one slot at a time towards Target. Run sets the target, ContinueCheck picks
 * the direction, and 一步 moves the strip, changes cur and calls ContinueCheck again until the two
 * are equal. From 3 to 5 takes two steps; from 9 to 0 takes nine downward ones.
 */
#include "ui/widgets/NumberRun.h"

#include <algorithm>

#include "core/common/Common.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

ENG_REGISTER_COMPONENT(NumberRun)

NumberRun::NumberRun(const NumberRun& o)
    : eng::Component(o),
      PerMove(o.PerMove),
      moveTime(o.moveTime),
      Rect(场景引用<eng::RectTransform>::ForCopy(o.Rect, o)),
      isText(o.isText),
      cur(o.cur),
      Target(o.Target) {
  for (const auto& t : o.ListZiText) ListZiText.push_back(场景引用<eng::Text>::ForCopy(t, o));
}

// Up from 9 gives 0 and down from 0 gives 9.
int NumberRun::calInt(int 数字, bool up) {
  if (up) return 数字 >= 9 ? 0 : 数字 + 1;
  return 数字 <= 0 ? 9 : 数字 - 1;
}

std::string NumberRun::艺术字封装(int value) { return Common::TextProHelp(std::to_string(value), false); }

void NumberRun::SetUp(int 数字) {
  cur = Target = 数字;
  写字();
  放置(0);
}

void NumberRun::SetUp(const std::string& s) {
  for (auto& ref : ListZiText)
    if (eng::Text* t = ref.Get(this)) t->set_text(s);
  放置(0);
}

void NumberRun::Run(int 数字) {
  Target = 数字;
  ContinueCheck();
}

void NumberRun::ContinueCheck() {
  if (cur == Target) return;
  dir = cur < Target ? 1 : -1;
  一步(eng::Ref<NumberRun>(this), dir).BindOwner(this);
}

eng::Task<> NumberRun::一步(eng::Ref<NumberRun> self, int 方向) {
  const float time = self->moveTime;
  float elapsed = 0.f;
  for (;;) {
    // A moveTime of zero or less finishes the step at once, without waiting for a frame.
    const float p = time > 0 ? std::min(1.f, elapsed / time) : 1.f;
    self->放置(self->PerMove * p * static_cast<float>(方向));
    if (p >= 1.f) break;
    co_await eng::NextFrame();
    // The component may have been destroyed while the coroutine waited.
    if (!self) co_return;
    elapsed += eng::Context::Current().time().deltaTime();
  }
  self->cur += 方向;
  // The texts change and the strip returns in the same frame, so the digit that slid in seems to
  // stay put.
  self->写字();
  self->放置(0);
  self->ContinueCheck();
}

void NumberRun::写字() {
  if (!isText) return;
  // For 9 the slots read 8, 9, 0.
  const int shown[3] = {calInt(cur, false), cur, calInt(cur, true)};
  for (size_t i = 0; i < ListZiText.size() && i < 3; ++i)
    if (eng::Text* t = ListZiText[i].Get(this)) t->set_text(std::to_string(shown[i]));
}

void NumberRun::放置(float offset) {
  pos = {0, offset};
  eng::RectTransform* r = Rect.Get(this);
  if (!r) return;
  eng::Vec2 p = r->anchoredPosition();
  // Only y is replaced; the strip keeps its x.
  p.y = offset;
  r->set_anchoredPosition(p);
}
