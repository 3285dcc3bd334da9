#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// Base of scene objects and components: a name and a life token that handles
// watch. The token dies when the object is destroyed by the engine.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object& o) : name_(o.name_), life_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  std::weak_ptr<void> LifeToken() const { return life_; }
  // True from Destroy until the end of the frame, when the object goes.
  bool destroy_pending() const { return destroy_pending_; }
  bool alive() const { return life_ != nullptr; }

  // Advances whenever any object or component dies, is scheduled for
  // destruction, a component is added or an object leaves its parent, so
  // a cache of who can still be reached (the trigger callbacks') can tell
  // it still holds.
  static uint64_t StructureClock() { return structure_clock_; }

 protected:
  friend class Context;
  friend class GameObject;
  void KillToken() {
    life_.reset();
    ++structure_clock_;
  }
  static void NoteStructureChange() { ++structure_clock_; }

  std::string name_;
  std::shared_ptr<void> life_;
  bool destroy_pending_ = false;

 private:
  static inline uint64_t structure_clock_ = 0;
};

}  // namespace eng
