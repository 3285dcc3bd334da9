#pragma once

#include "core/event_bus/MyEvent.h"
#include "engine/core/Context.h"

// The time-scale switch of the static utilities, the only one of them the
// boot object needs so far; the full set of utilities comes with its own
// owner, which should take this over.
class Common {
 public:
  // Sets the engine's time scale and tells the bus whether play is paused.
  static void 控制时间倍数(float v) {
    eng::Context::Current().time().set_timeScale(v);
    M0::MyEvent::Instance().DoEvent<bool>("时间暂停", v <= 0);
  }
};
