#include "engine/core/Component.h"
#include "engine/core/TreeClock.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() {
  // Safety net for objects freed without going through Destroy.
  if (Context::Exists() && (registered_ || in_start_queue_)) Context::Current().ForgetComponent(this);
}

#if defined(__GNUC__) && !defined(__clang__)
namespace {

// GCC resolves a bound pointer to a virtual member to the function the
// object's class really runs; comparing that with the base's empty body
// tells whether the class (or one between) overrides the phase.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using PhaseFn = void (*)(Component*);
PhaseFn Resolve(Component* c, void (Component::*m)()) {
  return (PhaseFn)(c->*m);
}
#pragma GCC diagnostic pop

class PlainComponent final : public Component {};

}  // namespace

uint8_t Component::PhaseMask() {
  if (phase_mask_ != 0xFF) return phase_mask_;
  struct Base {
    PhaseFn fixed, update, late;
  };
  static const Base base = [] {
    PlainComponent plain;
    return Base{Resolve(&plain, &Component::FixedUpdate), Resolve(&plain, &Component::Update),
                Resolve(&plain, &Component::LateUpdate)};
  }();
  uint8_t m = 0;
  if (Resolve(this, &Component::FixedUpdate) != base.fixed) m |= 1;
  if (Resolve(this, &Component::Update) != base.update) m |= 2;
  if (Resolve(this, &Component::LateUpdate) != base.late) m |= 4;
  phase_mask_ = m;
  return m;
}
#else
// Other compilers cannot tell an override from a bound pointer: every
// component is called in every phase, as correct and only slower.
uint8_t Component::PhaseMask() { return phase_mask_ = 7; }
#endif

Transform& Component::transform() const { return game_object_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && live_ && game_object_ && game_object_->activeInHierarchy();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  TreeClock::Tick();
  if (!game_object_ || destroyed_ || !game_object_->activeInHierarchy()) return;
  if (on) {
    Activate();
  } else {
    Deactivate();
  }
}

void Component::Activate() {
  if (destroyed_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
    // Awake may have switched its own object off.
    if (destroyed_ || !game_object_->activeInHierarchy()) return;
  }
  if (enabled_ && !live_) {
    live_ = true;
    Context& ctx = Context::Current();
    ctx.RegisterBehaviour(this);
    if (!started_) ctx.QueueStart(this);
    OnEnable();
  }
}

void Component::Deactivate() {
  if (!live_) return;
  live_ = false;
  Context::Current().UnregisterBehaviour(this);
  OnDisable();
}

}  // namespace eng
