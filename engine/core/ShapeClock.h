#pragma once

#include <cstdint>

namespace eng {

// Advances whenever any object gains, loses or reorders its children or
// gains or loses a component: a list of a subtree's objects and components
// taken while it stands still still names every one of them.
class ShapeClock {
 public:
  static uint64_t Now() { return value_; }
  static void Tick() { ++value_; }

 private:
  static inline uint64_t value_ = 0;
};

}  // namespace eng
