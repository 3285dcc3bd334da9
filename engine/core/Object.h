#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/LifeSlots.h"
#include "engine/core/SmallBlocks.h"

namespace eng {

// Base of scene objects and components: a name and a slot in the table of
// generations that handles watch. The slot dies when the engine destroys
// the object, or with the object if it goes some other way.
class Object {
 public:
  Object() : life_(LifeSlots::Take()) {}
  Object(const Object& o) : name_(o.name_), life_(LifeSlots::Take()) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (life_.slot) LifeSlots::Free(life_.slot);
  }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // What a handle keeps to tell whether the object still lives (the empty
  // watch once it is destroyed).
  LifeWatch LifeToken() const { return life_; }
  // True from Destroy until the end of the frame, when the object goes.
  bool destroy_pending() const { return destroy_pending_; }
  bool alive() const { return life_.slot != 0; }

  // Advances whenever any object or component dies, is scheduled for
  // destruction, a component is added or an object leaves its parent, so
  // a cache of who can still be reached (the trigger callbacks') can tell
  // it still holds.
  static uint64_t StructureClock() { return structure_clock_; }

  // Objects and components come from the small-block pools: a battle makes
  // and frees them by the ten thousand.
  static void* operator new(std::size_t n) { return SmallBlocks::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { SmallBlocks::Give(p, n); }
  static void* operator new(std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
  static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
  static void* operator new(std::size_t, void* at) noexcept { return at; }
  static void operator delete(void*, void*) noexcept {}

 protected:
  friend class Context;
  friend class GameObject;
  void KillToken() {
    if (life_.slot) LifeSlots::Free(life_.slot);
    life_ = {};
    ++structure_clock_;
  }
  static void NoteStructureChange() { ++structure_clock_; }

  std::string name_;
  LifeWatch life_;
  bool destroy_pending_ = false;

 private:
  static inline uint64_t structure_clock_ = 0;
};

}  // namespace eng
