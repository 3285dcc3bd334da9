#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace eng {

// The shared generator of the running context, seeded by --seed. Integer
// draws are uniform over [a, b) and float draws over [a, b]; the draws are
// computed here (not by the standard distributions) so that a seed gives the
// same sequence with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 5489u) { InitState(seed); }

  void InitState(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // Uniform integer in [a, b); a when b <= a.
  int Range(int a, int b);
  // Uniform float in [a, b] (either order).
  float Range(float a, float b);
  // Uniform float in [0, 1].
  float Value();
  uint32_t NextU32() { return static_cast<uint32_t>(engine_()); }
  // A random GUID text, 8-4-4-4-12 lower-case hex digits (version 4).
  std::string NewGuid();

 private:
  uint64_t seed_ = 0;
  std::mt19937_64 engine_;
};

}  // namespace eng
