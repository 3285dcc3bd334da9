#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/SmallBlocks.h"

namespace eng {

// Base of scene objects and components: a name and a life token that handles
// watch. The token dies when the object is destroyed by the engine.
class Object {
 public:
  Object() : life_(NewToken()) {}
  Object(const Object& o) : name_(o.name_), life_(NewToken()) {}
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

  // Objects, components and their life tokens come from the small-block
  // pools: a battle makes and frees them by the ten thousand.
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
    life_.reset();
    ++structure_clock_;
  }
  static void NoteStructureChange() { ++structure_clock_; }

  std::string name_;
  std::shared_ptr<void> life_;
  bool destroy_pending_ = false;

 private:
  static std::shared_ptr<void> NewToken() { return std::allocate_shared<char>(SmallBlockAllocator<char>{}, 0); }
  static inline uint64_t structure_clock_ = 0;
};

}  // namespace eng
