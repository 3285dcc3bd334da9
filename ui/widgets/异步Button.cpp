/*
 * Shrinks an object on a press and grows it back on release. The pointer handlers set targetsize,
 * and one coroutine, guarded by changing, moves cursize towards it. size holds the rest scale that
 * both targets derive from.
 */
#include "ui/widgets/异步Button.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(异步Button)

异步Button::异步Button(const 异步Button& o)
    : eng::Component(o), Target(场景引用<eng::GameObject>::ForCopy(o.Target, o)), CSize(o.CSize), speed(o.speed) {}

eng::GameObject* 异步Button::目标() const {
  eng::GameObject* t = Target.Get(this);
  return t ? t : gameObject();
}

void 异步Button::Awake() { size = targetsize = cursize = 目标()->transform().localScale(); }

void 异步Button::OnPointerDown(eng::PointerEventData&) {
  OnPointerClickDown.Invoke();
  curBtn = true;
  targetsize = size * CSize;
  跟随();
}

void 异步Button::OnPointerUp(eng::PointerEventData&) {
  curBtn = false;
  targetsize = size;
  跟随();
}

void 异步Button::OnPointerClick(eng::PointerEventData&) { CallEvent.Invoke(); }

// A running loop finds the gap closed on its next frame and writes the new scale; otherwise it
// shows at the next press.
void 异步Button::ChangeSize(eng::Vec2 s) { size = targetsize = cursize = s; }

void 异步Button::跟随() {
  if (changing) return;  // the running loop follows the new target
  跟随过程(eng::Ref<异步Button>(this)).BindOwner(this);
}

eng::Task<> 异步Button::跟随过程(eng::Ref<异步Button> self) {
  self->changing = true;
  // From 1 to 0.9 at speed 0.1, the gap shrinks by a tenth each frame and closes after about 44.
  while (std::fabs(self->cursize.x - self->targetsize.x) >= 0.001f) {
    const float k = std::clamp(self->speed, 0.f, 1.f);
    self->cursize += (self->targetsize - self->cursize) * k;
    self->目标()->transform().set_localScale(self->cursize);
    co_await eng::NextFrame();
    // The button may be destroyed during the wait, so this test precedes any use of its members.
    if (!self) co_return;
  }
  self->cursize = self->targetsize;
  self->目标()->transform().set_localScale(self->cursize);
  self->changing = false;
  // Settling while still held raises nothing; the release then starts a new loop that does.
  if (!self->curBtn) self->OnPointerClickUp.Invoke();
}
