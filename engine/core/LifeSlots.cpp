#include "engine/core/LifeSlots.h"

#include <cstdlib>
#include <vector>

namespace eng {

namespace {

struct Slots {
  // Freed slots, the last freed on top: its cell is the likeliest cached.
  std::vector<uint32_t> free;
  // Slot 0 is never handed out.
  uint32_t made = 1;
  size_t in_use = 0;
};

// Built on first use and never destroyed: objects may die during the
// program's exit, after other statics went.
Slots& slots() {
  static Slots* s = new Slots;
  return *s;
}

}  // namespace

void LifeSlots::Grow(uint32_t slot) {
  const size_t chunk = slot >> kChunkBits;
  if (chunk >= kMaxChunks) std::abort();
  chunks_[chunk] = new uint32_t[kChunkSlots]();
}

LifeWatch LifeSlots::Take() {
  Slots& s = slots();
  ++s.in_use;
  uint32_t slot;
  if (!s.free.empty()) {
    slot = s.free.back();
    s.free.pop_back();
  } else {
    slot = s.made++;
    if ((slot & kChunkMask) == 0) Grow(slot);
  }
  return {slot, Generation(slot)};
}

void LifeSlots::Free(uint32_t slot) {
  Slots& s = slots();
  --s.in_use;
  ++chunks_[slot >> kChunkBits][slot & kChunkMask];
  s.free.push_back(slot);
}

size_t LifeSlots::InUse() { return slots().in_use; }

size_t LifeSlots::Made() { return slots().made - 1; }

}  // namespace eng
