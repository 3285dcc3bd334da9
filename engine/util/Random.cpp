/*
 * Draws integers, floats and GUID text from one 64-bit Mersenne Twister. The calls share that
 * engine, so the order and number of draws decide what later calls return.
 */
#include "engine/util/Random.h"

#include <cstdio>

namespace eng {

void Random::InitState(uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int Random::Range(int a, int b) {
  // An empty range returns without a draw, leaving the sequence where it was.
  if (b <= a) return a;
  // Widened to 64 bits because b - a can overflow an int. Range(2, 5) has span 3 and yields 2, 3
  // or 4.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
  // Rejection keeps the draw exactly uniform.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do {
    r = engine_();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float Random::Value() {
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
  float v = a + (b - a) * Value();
  return v;
}

std::string Random::NewGuid() {
  uint64_t hi = engine_(), lo = engine_();
  // Sets the version digit to 4, and the next line the variant bits, so the fourth group starts
  // with 8, 9, a or b.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return buf;
}

}  // namespace eng
