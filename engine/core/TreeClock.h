#pragma once

#include <cstdint>

namespace eng {

// Advances whenever an object or component dies or is scheduled for
// destruction, an object is made, leaves its parent or moves among its
// siblings, turns active or inactive, or a component is added, enabled or
// disabled: a cache of what a walk over the scenes would find (active,
// enabled, alive, in tree order) holds while it stands still.
class TreeClock {
 public:
  static uint64_t Now() { return value_; }
  static void Tick() { ++value_; }

 private:
  static inline uint64_t value_ = 0;
};

}  // namespace eng
