#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this program so far (every operator new: the
// bullet benchmark's replaced allocation functions count them).
uint64_t 分配次数();

}  // namespace bench
