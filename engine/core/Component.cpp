#include "engine/core/Component.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace eng {

Component::~Component() {
  // Safety net for objects freed without going through Destroy.
  if (Context::Exists() && (update_slot_ >= 0 || in_start_queue_)) Context::Current().ForgetComponent(this);
}

Transform& Component::transform() const { return game_object_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && live_ && game_object_ && game_object_->activeInHierarchy();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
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
