#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

#include "engine/core/Context.h"
#include "tests/support/KilledChild.h"

namespace test {

// Kills a child that repeats one raise forever (it reports the count each
// raise leaves) `rounds` times at random points, on one record. After each
// kill `readBack` opens what the child left and answers how many raises it
// holds, or nothing when no record was written yet; it checks itself that the
// payment matches that count. A kill lands after a raise returned or inside
// the next one, so the record holds the last count reported or one more:
// never half a raise. Returns the last count.
inline int KillRounds(unsigned seed, int rounds, const std::function<void(int fd)>& body,
                      const std::function<std::optional<int>(int round)>& readBack) {
  std::mt19937 rng(seed);
  int lastReported = 0;
  for (int round = 0; round < rounds; ++round) {
    eng::Context::Reset();
    const int before = std::uniform_int_distribution<int>(0, 3)(rng);
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 3000)(rng);
    const KilledChildResult child = RunAndKill(body, before, sleepUs, lastReported);
    EXPECT_TRUE(child.forked) << "round " << round;
    EXPECT_TRUE(child.killed()) << "round " << round << ", status " << child.status;
    if (!child.forked || !child.killed()) return lastReported;

    const std::optional<int> count = readBack(round);
    if (::testing::Test::HasFailure()) return lastReported;
    if (!count) {
      EXPECT_EQ(lastReported, 0) << "round " << round << ": a raise was reported but nothing is stored";
      if (lastReported != 0) return lastReported;
      continue;
    }
    EXPECT_GE(*count, lastReported) << "round " << round;
    EXPECT_LE(*count, lastReported + 1) << "round " << round;
    lastReported = *count;
    if (::testing::Test::HasFailure()) return lastReported;
  }
  return lastReported;
}

}  // namespace test
