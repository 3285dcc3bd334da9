#include "engine/core/SmallBlocks.h"

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGrain = 16;
// The largest pooled size: a carriage's segment is 576 bytes.
constexpr size_t kLargest = 1024;
constexpr size_t kClasses = kLargest / kGrain;
// Each class grows by a run of this many bytes taken at once.
constexpr size_t kRunBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  FreeBlock* free[kClasses] = {};
  size_t outstanding = 0;
};

// Built on first use and never destroyed: blocks (life tokens held by
// static handles) may be given back during the program's exit.
Pools& pools() {
  static Pools* p = new Pools;
  return *p;
}

void Grow(Pools& ps, size_t cls) {
  const size_t size = (cls + 1) * kGrain;
  // Through operator new, so allocation counters see a pool grow.
  char* run = static_cast<char*>(::operator new(kRunBytes));
  const size_t count = kRunBytes / size;
  // Linked in address order, so a fresh run hands out neighbouring blocks.
  FreeBlock* head = ps.free[cls];
  for (size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(run + i * size);
    b->next = head;
    head = b;
  }
  ps.free[cls] = head;
}

}  // namespace

void* SmallBlocks::Take(size_t n) {
  Pools& ps = pools();
  if (!kPooled || n == 0 || n > kLargest) {
    void* p = ::operator new(n ? n : 1);
    ++ps.outstanding;
    return p;
  }
  const size_t cls = (n - 1) / kGrain;
  if (!ps.free[cls]) Grow(ps, cls);
  FreeBlock* b = ps.free[cls];
  ps.free[cls] = b->next;
  ++ps.outstanding;
  return b;
}

void SmallBlocks::Give(void* p, size_t n) noexcept {
  if (!p) return;
  Pools& ps = pools();
  --ps.outstanding;
  if (!kPooled || n == 0 || n > kLargest) {
    ::operator delete(p);
    return;
  }
  const size_t cls = (n - 1) / kGrain;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = ps.free[cls];
  ps.free[cls] = b;
}

bool SmallBlocks::Pooled() { return kPooled; }

size_t SmallBlocks::Largest() { return kLargest; }

size_t SmallBlocks::Outstanding() { return pools().outstanding; }

}  // namespace eng
