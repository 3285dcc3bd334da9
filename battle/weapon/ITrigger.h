#pragma once

#include "engine/physics/Collider2D.h"

// The trigger interface of the battle's areas and bullets: contact begins,
// stays and ends, each with the other collider. The engine's 2D trigger
// step calls it for the object's own collider, and for child colliders
// that relay to their parent (relayToParent).
class ITrigger : public eng::TriggerHandler2D {
 public:
  void OnTriggerEnter2D(eng::Collider2D* other) override = 0;
  void OnTriggerStay2D(eng::Collider2D* other) override = 0;
  void OnTriggerExit2D(eng::Collider2D* other) override = 0;
};
