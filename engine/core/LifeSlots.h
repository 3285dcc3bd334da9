#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// What a handle knows of an engine object's life: the object's slot in the
// table of generations and the generation it had there. It reads alive
// while the slot still holds that generation. The empty watch (slot 0,
// which never lives) reads dead.
struct LifeWatch {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool alive() const;
  bool expired() const { return !alive(); }
};

// One table of generations for every engine object (scene objects and
// components). An object takes a slot when it is made; its death moves the
// slot's generation on and frees the slot for the next object, so every
// handle to it reads dead at once, whatever later takes the slot. Making
// and destroying an object costs no allocation and no shared count, and a
// handle's check is one load from a table that stays small and warm.
// The table comes in chunks that never move and are never given back:
// a handle kept past a world's reset still reads its slot, which tells it
// the object is gone. Main thread only.
class LifeSlots {
 public:
  // A free slot, with the generation it lives at.
  static LifeWatch Take();
  // The slot's object died: every watch on it reads dead from now on.
  static void Free(uint32_t slot);

  static uint32_t Generation(uint32_t slot) { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }
  // Where the slot's generation lies (for asking the memory ahead).
  static const uint32_t* Cell(uint32_t slot) { return &chunks_[slot >> kChunkBits][slot & kChunkMask]; }

  // Slots held by living objects, and slots ever made (for tests).
  static size_t InUse();
  static size_t Made();
  static constexpr size_t kChunkSlots = size_t{1} << 12;

 private:
  static constexpr uint32_t kChunkBits = 12;
  static constexpr uint32_t kChunkMask = (1u << kChunkBits) - 1;
  static constexpr size_t kMaxChunks = size_t{1} << 16;
  // Slot 0 stands at a generation no watch holds: the empty watch's.
  static inline uint32_t first_chunk_[kChunkSlots] = {1};
  static inline uint32_t* chunks_[kMaxChunks] = {first_chunk_};
  // A chunk for the slots from this one on.
  static void Grow(uint32_t slot);
};

inline bool LifeWatch::alive() const { return LifeSlots::Generation(slot) == generation; }

}  // namespace eng
