#pragma once

#include <cstdint>

namespace eng {

// Hints to the memory, for walks over objects scattered far wider than the
// caches: asked for a few steps ahead, the loads overlap instead of waiting
// one after another. They change nothing that is read.

// `lines` cache lines from p on.
inline void 预取行(const void* p, int lines) {
  for (int l = 0; l < lines; ++l) __builtin_prefetch(static_cast<const char*>(p) + 64 * l);
}

// Every line an object of type T spans (blocks need not start on a line).
template <class T>
void 预取整个(const T* p) {
  if (!p) return;
  const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~uintptr_t{63};
  const uintptr_t last = reinterpret_cast<uintptr_t>(p) + sizeof(T) - 1;
  for (uintptr_t a = first; a <= last; a += 64) __builtin_prefetch(reinterpret_cast<const void*>(a));
}

}  // namespace eng
