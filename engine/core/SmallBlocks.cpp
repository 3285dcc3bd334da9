#include "engine/core/SmallBlocks.h"

#include <atomic>
#include <mutex>
#include <thread>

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
  // Counted on any thread (tests read it; a relaxed count costs little).
  std::atomic<size_t> outstanding{0};
  // The lists belong to the thread that first used them (the main thread).
  // A block given back on another thread (a worker dropping the last owner
  // of a pooled list or object) waits in the remote lists until the owner
  // takes it in.
  std::thread::id owner = std::this_thread::get_id();
  std::mutex remote_m;
  FreeBlock* remote[kClasses] = {};
  std::atomic<bool> remote_any{false};
};

// Built on first use and never destroyed: blocks (objects held by statics)
// may be given back during the program's exit.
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

// The owner takes in what other threads gave back.
void TakeInRemote(Pools& ps) {
  std::lock_guard<std::mutex> lock(ps.remote_m);
  for (size_t c = 0; c < kClasses; ++c) {
    while (FreeBlock* b = ps.remote[c]) {
      ps.remote[c] = b->next;
      b->next = ps.free[c];
      ps.free[c] = b;
    }
  }
  ps.remote_any.store(false, std::memory_order_relaxed);
}

}  // namespace

void* SmallBlocks::Take(size_t n) {
  Pools& ps = pools();
  if (!kPooled || n == 0 || n > kLargest) {
    void* p = ::operator new(n ? n : 1);
    ps.outstanding.fetch_add(1, std::memory_order_relaxed);
    return p;
  }
  const size_t cls = (n - 1) / kGrain;
  // Off the owner thread a block comes from the system, of its class's full
  // size, so it may join the lists when it is given back.
  ps.outstanding.fetch_add(1, std::memory_order_relaxed);
  if (std::this_thread::get_id() != ps.owner) return ::operator new((cls + 1) * kGrain);
  if (!ps.free[cls] && ps.remote_any.load(std::memory_order_relaxed)) TakeInRemote(ps);
  if (!ps.free[cls]) Grow(ps, cls);
  FreeBlock* b = ps.free[cls];
  ps.free[cls] = b->next;
  return b;
}

void SmallBlocks::Give(void* p, size_t n) noexcept {
  if (!p) return;
  Pools& ps = pools();
  ps.outstanding.fetch_sub(1, std::memory_order_relaxed);
  if (!kPooled || n == 0 || n > kLargest) {
    ::operator delete(p);
    return;
  }
  const size_t cls = (n - 1) / kGrain;
  auto* b = static_cast<FreeBlock*>(p);
  if (std::this_thread::get_id() != ps.owner) {
    std::lock_guard<std::mutex> lock(ps.remote_m);
    b->next = ps.remote[cls];
    ps.remote[cls] = b;
    ps.remote_any.store(true, std::memory_order_relaxed);
    return;
  }
  b->next = ps.free[cls];
  ps.free[cls] = b;
}

bool SmallBlocks::Pooled() { return kPooled; }

size_t SmallBlocks::Largest() { return kLargest; }

size_t SmallBlocks::Outstanding() { return pools().outstanding.load(std::memory_order_relaxed); }

}  // namespace eng
