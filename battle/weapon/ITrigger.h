#pragma once

namespace eng {
class Collider2D;
}

// The game's trigger interface: what an object that owns trigger contacts
// (the bullet base) hears when a contact begins, goes on and ends, each with
// the other collider. The bullet answers its own collider's contacts
// through it, and child colliders relay theirs to it (子陷阱触发).
class ITrigger {
 public:
  virtual ~ITrigger() = default;
  virtual void TriggerEnter(eng::Collider2D* other) = 0;
  virtual void TriggerStay(eng::Collider2D* other) = 0;
  virtual void TriggerExit(eng::Collider2D* other) = 0;
};
