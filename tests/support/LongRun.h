#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace test {

// Whether the tests that play minutes of battle through the game are left
// to another build: the test command plays them once, in the release build
// (the fastest that still checks them), and sets DRAGON_SKIP_LONG_RUNS=1 for
// the debug and sanitizer passes.
inline bool LongRunsElsewhere() {
  const char* v = std::getenv("DRAGON_SKIP_LONG_RUNS");
  return v && std::string(v) == "1";
}

}  // namespace test

// The first line of a test that plays minutes of battle.
#define DRAGON_LONG_RUN()                                                                    \
  do {                                                                                       \
    if (::test::LongRunsElsewhere()) GTEST_SKIP() << "played in the release build instead"; \
  } while (0)
