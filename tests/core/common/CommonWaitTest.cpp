/*
 * Checks Common's waits, cooldown, timed animations, time-scale switch and ad call by stepping
 * frames by hand. Expected counts follow from the frame length times the time scale: a frame lasts
 * 1/60 s unless SetFrame changes it, and a scale of 0 stops scaled time while frames go on.
 * Several helpers already do their first step during the call itself, so the tests look at results
 * both before and after the first frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/common/Common.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "tests/core/common/CommonFixture.h"

namespace {

using eng::Vec2;

class CommonWaitTest : public commontest::CommonTest {
 protected:
  // Calls the cooldown once after each of n frames; the calls that fired, from 1.
  static std::vector<int> Cooldown(int n, float f, float& acc, bool reset) {
    // Holds call numbers, not times. The frame is stepped before each call because the cooldown
    // adds the length of the current frame, and acc belongs to the caller, so it carries over from
    // one run to the next.
    std::vector<int> fired;
    for (int i = 1; i <= n; ++i) {
      Frames(1);
      Common::冷却触发事件(f, acc, [&] { fired.push_back(i); }, reset);
    }
    return fired;
  }
};

TEST_F(CommonWaitTest, WaitsCountScaledOrRealTime) {
  for (float f : {0.f, -1.f}) {
    auto t = Common::异步等待(f);
    EXPECT_TRUE(t.IsDone()) << f << " completes during the call";
    auto u = Common::异步等待UnTime(f);
    EXPECT_TRUE(u.IsDone());
  }
  // Both waits start while paused, so only the real-time one can finish before the scale is
  // raised.
  ctx().time().set_timeScale(0);
  auto scaled = Common::异步等待(1);
  auto real = Common::异步等待UnTime(1);
  Frames(59);
  EXPECT_FALSE(real.IsDone());
  Frames(1);
  EXPECT_TRUE(real.IsDone()) << "sixty frames of 1/60 s are one real second";
  Frames(600);
  EXPECT_FALSE(scaled.IsDone()) << "no progress while paused";
  // At scale 2 each frame counts for 1/30 s, so the full second takes 30 frames. The 600 paused
  // frames must have added nothing.
  ctx().time().set_timeScale(2);
  Frames(29);
  EXPECT_FALSE(scaled.IsDone());
  Frames(1);
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(CommonWaitTest, CooldownFiresOnTheFrameItIsReachedAndDropsTheOvershoot) {
  SetFrame(0.4f);
  float acc = 0;
  // 0.4, 0.8, 1.2 → fires and restarts from 0; with a carry it would fire on the fifth call.
  EXPECT_EQ(Cooldown(9, 1, acc, true), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(acc, 0.f);

  // Without the flag the accumulator stays above f and fires on every call.
  acc = 0;
  // The third call reaches 1.2. Later calls find the value already at or above 1, so they fire
  // without adding time.
  EXPECT_EQ(Cooldown(5, 1, acc, false), (std::vector<int>{3, 4, 5}));
  EXPECT_NEAR(acc, 1.2f, 1e-5f) << "no time is added once it is reached";

  // Already above f: fires without adding the frame and keeps the value.
  acc = 5;
  EXPECT_EQ(Cooldown(1, 1, acc, false), std::vector<int>{1});
  EXPECT_EQ(acc, 5.f);

  // A frame longer than twice the period still fires once.
  acc = 0;
  EXPECT_EQ(Cooldown(3, 0.1f, acc, true), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(acc, 0.f);

  // A period of zero or less is already reached when acc is 0, so every call fires.
  for (float f : {0.f, -1.f}) {
    acc = 0;
    EXPECT_EQ(Cooldown(3, f, acc, true), (std::vector<int>{1, 2, 3})) << f;
  }

  // The 0.4 s frame takes this to 1.3, past the period, so the restart is reached even without an
  // action.
  acc = 0.9f;
  Frames(1);
  Common::冷却触发事件(1, acc, nullptr, true);
  EXPECT_EQ(acc, 0.f) << "no action given: still restarts";
}

TEST_F(CommonWaitTest, CooldownFollowsTheTimeScale) {
  SetFrame(0.25f);
  struct Case {
    float scale;
    std::vector<int> fired;
  };
  // A frame adds 0.25 times the scale: at scale 2 that is 0.5, so every second call fires, and at
  // 0.5 it takes eight calls. These steps are exact in binary, so the sum meets 1 without rounding
  // error.
  for (const Case& c : {Case{1, {4, 8}}, Case{2, {2, 4, 6, 8}}, Case{0, {}}, Case{0.5f, {8}}}) {
    ctx().time().set_timeScale(c.scale);
    float acc = 0;
    EXPECT_EQ(Cooldown(8, 1, acc, true), c.fired) << "scale " << c.scale;
  }
}

TEST_F(CommonWaitTest, TimedProgressReportsOncePerFrameAndOneExactlyOnce) {
  SetFrame(0.2f);
  Frames(1);
  std::vector<std::string> seen;
  // to_string rounds to six decimals before the cut to three characters, so small float errors do
  // not reach the expected texts.
  auto t = Common::异步动画by时间(
      0.5f, [&](float k) { seen.push_back(std::to_string(k).substr(0, 3)); }, [&] { seen.push_back("end"); });
  EXPECT_EQ(seen, std::vector<std::string>{"0.0"}) << "the first report comes during the call";
  Frames(5);
  // Elapsed times 0, 0.2 and 0.4 over 0.5 give 0, 0.4 and 0.8; at 0.6 the progress is capped at 1.
  // The two spare frames show that nothing follows the end.
  EXPECT_EQ(seen, (std::vector<std::string>{"0.0", "0.4", "0.8", "1.0", "end"}));
  EXPECT_TRUE(t.IsDone());

  seen.clear();
  auto zero = Common::异步动画by时间(0, [&](float k) { seen.push_back(std::to_string(k).substr(0, 3)); },
                                     [&] { seen.push_back("end"); });
  EXPECT_TRUE(zero.IsDone());
  EXPECT_EQ(seen, (std::vector<std::string>{"1.0", "end"}));

  auto quiet = Common::异步动画by时间(0.3f, nullptr, nullptr);
  Frames(3);
  EXPECT_TRUE(quiet.IsDone());
}

TEST_F(CommonWaitTest, TimedProgressStallsWhilePaused) {
  std::vector<float> seen;
  ctx().time().set_timeScale(0);
  auto t = Common::异步动画by时间(0.1f, [&](float k) { seen.push_back(k); });
  Frames(30);
  EXPECT_FALSE(t.IsDone());
  // One report during the call plus one for each of the 30 paused frames: reporting goes on, only
  // the progress stands still.
  EXPECT_EQ(seen.size(), 31u);
  ctx().time().set_timeScale(1);
  // 0.1 s is six frames of 1/60 s; the seventh covers a float sum that falls just short.
  Frames(7);
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(seen.back(), 1.f);
}

TEST_F(CommonWaitTest, InterpolationIncludesItsEndTimeThenTheEnd) {
  SetFrame(0.2f);
  Frames(1);
  std::vector<Vec2> seen;
  bool ended = false;
  Common::异步动画({0, 0}, {10, 0}, 0.4f, [&](Vec2 v) { seen.push_back(v); }, [&] { ended = true; });
  Frames(5);
  // Three reports at 0, 0.2 and 0.4 s, then a closing one with the exact target, so the end
  // position arrives twice.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], (Vec2{0, 0}));
  EXPECT_NEAR(seen[1].x, 5.f, 1e-4f);
  EXPECT_NEAR(seen[2].x, 10.f, 1e-4f) << "cur = time is reported too";
  EXPECT_EQ(seen[3], (Vec2{10, 0}));
  EXPECT_TRUE(ended);

  seen.clear();
  Common::异步动画({1, 1}, {2, 2}, 0, [&](Vec2 v) { seen.push_back(v); });
  Frames(2);
  // Even with no duration there are two reports, both already at the target.
  EXPECT_EQ(seen, (std::vector<Vec2>{{2, 2}, {2, 2}})) << "no division by a zero duration";

  eng::LogCapture cap;
  Common::异步动画({0, 0}, {1, 1}, 1, nullptr);
  EXPECT_FALSE(cap.Entries().empty());

  cap.Clear();
  int calls = 0;
  Common::异步动画({0, 0}, {1, 1}, 1, [&](Vec2) {
    // The first call comes at the start and the second one throws. The exception does not come out
    // of Frames, and the third frame makes no further call.
    if (++calls == 2) throw std::runtime_error("回调坏了");
  });
  Frames(3);
  EXPECT_EQ(calls, 2) << "the failure ends the loop";
  EXPECT_TRUE(cap.ContainsSubstring("回调坏了")) << "and goes to the log";
}

TEST_F(CommonWaitTest, TimeScaleSwitchRaisesThePauseFlag) {
  std::vector<bool> heard;
  Common::Event().AddEvent<bool>(M0::EventKey_时间暂停, this, [&heard](bool b) { heard.push_back(b); });
  struct Case {
    float v;
    float scale;
    bool paused;
  };
  // A negative scale is raised to 0 and counts as paused, while 0.5 is slow motion and does not.
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{0.5f, 0.5f, false}, Case{-1, 0, true}}) {
    Common::控制时间倍数(c.v);
    EXPECT_EQ(ctx().time().timeScale(), c.scale);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.paused) << c.v;
  }
  // One event for each call, even from 1 to 0.5, where the flag stays false.
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(CommonWaitTest, AdStubReportsSuccessAtOnce) {
  eng::LogCapture cap;
  std::vector<bool> got;
  Common::播放广告("体力", [&](bool b) { got.push_back(b); });
  Common::播放广告("体力");
  // The callback runs during the call, and the second call shows that it may be left out.
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"播放广告", "播放广告"}));
}

}  // namespace
