/*
 * Checks the random source for its bounds, repeatable seeds and identifier format, and the manual
 * clock for calendar steps in both directions.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/util/DeviceClock.h"
#include "engine/util/Random.h"

namespace {

TEST(RandomTest, RangesAndSeeds) {
  eng::Random r(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4) << "upper bound is excluded";
    seen.insert(v);
    float f = r.Range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
  }
  // All of 0, 1, 2 and 3 must turn up within the 2000 draws.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(r.Range(5, 5), 5);
  // An empty or reversed range gives its first argument back.
  EXPECT_EQ(r.Range(5, 3), 5);
  EXPECT_EQ(r.Range(-3, -2), -3);
  eng::Random a(7), b(7);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
  // The fixed 4 and the [89ab] are the version and variant marks of a random UUID.
  EXPECT_TRUE(std::regex_match(a.NewGuid(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

TEST(ClockTest, ManualClockCrossesMidnightAndMonthEnd) {
  eng::ManualClock c(0, 8 * 3600);
  c.SetLocal(2026, 1, 31, 23, 59, 30);
  auto before = c.Now();
  EXPECT_EQ(before.ToText(), "2026/1/31 23:59:30");
  // 30 seconds reach midnight and 15 remain, which also turns January into February.
  c.Advance(45);
  auto after = c.Now();
  EXPECT_EQ(after.ToText(), "2026/2/1 0:00:15");
  EXPECT_FALSE(before.SameDate(after));
  c.SetLocal(2028, 2, 28, 12);
  c.Advance(86400);
  EXPECT_EQ(c.Now().day, 29) << "leap day";
  c.Advance(-2 * 86400.0);
  EXPECT_EQ(c.Now().ToText(), "2028/2/27 12:00:00") << "clocks can go back";
  // 1 January 1970 was a Thursday, which is 4 when Sunday is 0.
  EXPECT_EQ(eng::LocalFromUnix(0, 0).dayOfWeek, 4);
  EXPECT_EQ(c.UnixSeconds(), eng::UnixFromLocal(c.Now()));
}

}  // namespace
