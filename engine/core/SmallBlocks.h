#pragma once

#include <cstddef>
#include <new>

namespace eng {

// Free lists of small fixed-size blocks for the objects a battle makes by
// the ten thousand (scene objects, components, their lists). A block
// taken and given back costs a pointer pop and push, and freeing a world of
// 50,000 objects touches no neighbouring heap chunk, which is where the
// system allocator's frees spent their time. Blocks are never returned to
// the system: a block freed in one world serves the next. Main thread only.
// Under the address sanitizer every block goes to the system allocator, so
// a use after free still shows.
class SmallBlocks {
 public:
  // Sizes above this go to the system allocator.
  static size_t Largest();
  // Whether blocks are pooled in this build (not under the sanitizer).
  static bool Pooled();

  static void* Take(size_t n);
  static void Give(void* p, size_t n) noexcept;

  // Blocks handed out and not given back, pooled or not (for tests).
  static size_t Outstanding();
};

// An allocator over the blocks, for containers.
template <class T>
struct SmallBlockAllocator {
  using value_type = T;
  SmallBlockAllocator() = default;
  template <class U>
  SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(SmallBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { SmallBlocks::Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SmallBlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace eng
