/*
 * Tests the clock of Boot, which follows the device clock until Set精准时间 gives it a server time in
 * Unix seconds and from then on adds elapsed unscaled time. The date helpers for tomorrow and for
 * the simulated time read the device clock instead. Time moves by Frames, where 60 frames make one
 * second unless the step is changed.
 */
#include <gtest/gtest.h>

#include "core/boot/Boot.h"
#include "tests/core/support/CoreTest.h"

namespace {

using M0::Boot;

class GameClockTest : public test::CoreTest {
 protected:
  Boot* boot() { return Boot::Instance(); }
};

constexpr int64_t T = 1767600000;  // 2026-01-05, a present-day server time

TEST_F(GameClockTest, AnchoredClockCountsUnscaledTimeOnTheServerTime) {
  EXPECT_EQ(boot()->Getlong精准时间(), clock().UnixSeconds()) << "the device clock before any server time";
  EXPECT_EQ(boot()->Get精准时间().ToText(), boot()->GetNow().ToText());

  boot()->Set精准时间(T);
  // Fractions are cut off: 10.5 s reads as T + 10, and 60 more frames make 11.5 s, read as T + 11.
  Frames(630);  // 10.5 s
  EXPECT_EQ(boot()->Getlong精准时间(), T + 10);
  Frames(60);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 11);
  Frames(60);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 12);
  EXPECT_EQ(boot()->Get精准时间().ToText(), eng::LocalFromUnix(T + 12, 0).ToText()) << "a UTC clock reading";

  clock().Advance(-86400 * 3);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 12) << "device clock changes do not move it";
}

TEST_F(GameClockTest, PauseDoesNotStopTheAnchoredClock) {
  boot()->Set精准时间(T);
  ctx().time().set_timeScale(0);
  Frames(3600);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 60);
}

TEST_F(GameClockTest, HoursOfFramesStayOnTime) {
  boot()->Set精准时间(T);
  ctx().time().set_fixedFrameStep(1.f / 30.f);
  // 216000 steps of 1/30 s. A running sum in float would be off by whole seconds over this span.
  Frames(30 * 3600 * 2);  // two hours
  EXPECT_EQ(boot()->Getlong精准时间(), T + 2 * 3600);
}

TEST_F(GameClockTest, ReanchoringRestartsTheCount) {
  boot()->Set精准时间(T);
  Frames(120);
  // The two seconds already counted are discarded, so the reading is T + 1000 and not T + 1002.
  boot()->Set精准时间(T + 1000);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 1000);
  Frames(60);
  EXPECT_EQ(boot()->Getlong精准时间(), T + 1001);
}

TEST_F(GameClockTest, TomorrowIsTheNextLocalMidnight) {
  struct Case {
    int h, m, s;
    const char* expected;
  };
  for (const Case c :
       {Case{23, 59, 59, "2026/3/6 0:00:00"}, Case{0, 0, 0, "2026/3/6 0:00:00"}, Case{12, 0, 0, "2026/3/6 0:00:00"}}) {
    // Midnight itself belongs to the day it starts, so 0:00:00 on the 5th still gives the 6th.
    clock().SetLocal(2026, 3, 5, c.h, c.m, c.s);
    EXPECT_EQ(boot()->Get明天().ToText(), c.expected);
  }
  clock().SetLocal(2026, 12, 31, 8, 0, 0);
  EXPECT_EQ(boot()->Get明天().ToText(), "2027/1/1 0:00:00");
}

TEST_F(GameClockTest, SimulatedTimeCopiesTheDeviceClock) {
  clock().SetLocal(2026, 7, 9, 13, 4, 5);
  // Copies the clock into the fields once, so they have to be refreshed before they are read.
  boot()->刷新模拟时间();
  EXPECT_EQ((std::vector<int>{boot()->模拟年, boot()->模拟月, boot()->模拟日, boot()->模拟时, boot()->模拟分,
                              boot()->模拟秒}),
            (std::vector<int>{2026, 7, 9, 13, 4, 5}));
}

}  // namespace
