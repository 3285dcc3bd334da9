/*
 * Checks the boot object's time stop, attempt counter, deferred actions, timed subscribers and
 * cheat switch. Each test puts a fresh boot object into the active scene through the fixture, then
 * drives it by direct calls or by stepping frames. Results are read from its public fields, the
 * global time scale, captured log lines and the payloads of the pause event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "core/log/BDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

using M0::Boot;
using M0::MyEvent;

class BootTest : public test::CoreTest {
 protected:
  // The boot object as the launch scene places it, past its first frame.
  Boot* PlaceBoot() {
    auto obj = std::make_unique<eng::GameObject>("启动");
    Boot* b = obj->AddComponent<Boot>();
    // The scene takes ownership here; the raw component pointer was taken before the move and
    // stays usable while the scene holds the object.
    ctx().scenes().activeScene()->AddRoot(std::move(obj));
    Frames(1);
    return b;
  }
};

// Records the "时间暂停" payloads.
struct PauseWatcher {
  std::vector<bool> seen;
  void On(bool paused) { seen.push_back(paused); }
};

TEST_F(BootTest, PauseKeysHoldPlayUntilTheLastIsReleased) {
  Boot* b = PlaceBoot();
  PauseWatcher w;
  MyEvent::Instance().AddEvent(M0::EventKey_时间暂停, &w, &PauseWatcher::On);
  b->SetTime0("设置", 0);
  b->SetTime0("五行克制", 0);
  EXPECT_EQ(ctx().time().timeScale(), 0.f);

  // Capturing starts only now, so the comparison sees just the lines of the refused release: the
  // notice, then the keys still held as a JSON array.
  eng::LogCapture cap;
  b->SetTime0("设置", 1.5f);
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"还有未暂停的时间", R"(["五行克制"])"}));
  EXPECT_EQ(ctx().time().timeScale(), 0.f);
  b->SetTime0("五行克制", 1.5f);
  EXPECT_EQ(ctx().time().timeScale(), 1.5f);
  EXPECT_TRUE(b->time0YuanYin.empty());
  // Four calls but three payloads: the release that left another key standing sent none.
  EXPECT_EQ(w.seen, (std::vector<bool>{true, true, false}));
}

TEST_F(BootTest, SameKeyTwiceIsReleasedOnceAndUnknownKeyResumes) {
  Boot* b = PlaceBoot();
  b->SetTime0("暂停", 0);
  b->SetTime0("暂停", 0);
  // The key is stored once however often it is added, so a single release is enough to resume.
  EXPECT_EQ(b->time0YuanYin, (std::vector<std::string>{"暂停"}));
  b->SetTime0("暂停", 1);
  EXPECT_EQ(ctx().time().timeScale(), 1.f);

  b->SetTime0("广告", 0);
  eng::LogCapture cap;
  // Releasing a key that was never held does not lift the pause while 广告 still holds it.
  b->SetTime0("从未暂停", 1);
  EXPECT_TRUE(cap.Contains("还有未暂停的时间"));
  EXPECT_EQ(ctx().time().timeScale(), 0.f);
  b->SetTime0("广告", 0.5f);
  EXPECT_EQ(ctx().time().timeScale(), 0.5f);
}

TEST_F(BootTest, ClearTime0EmptiesTheStackAndSetsTheScale) {
  Boot* b = PlaceBoot();
  PauseWatcher w;
  MyEvent::Instance().AddEvent(M0::EventKey_时间暂停, &w, &PauseWatcher::On);
  b->SetTime0("设置", 0);
  b->SetTime0("老虎机", 0);
  b->ClearTime0(1);
  EXPECT_TRUE(b->time0YuanYin.empty());
  EXPECT_EQ(ctx().time().timeScale(), 1.f);
  b->ClearTime0(0);
  // The payload tells whether the new scale is 0, so clearing to 0 reports a pause even with no
  // key held.
  EXPECT_EQ(w.seen, (std::vector<bool>{true, true, false, true}));
}

TEST_F(BootTest, ConsecutiveAttemptsCallBackEveryThirdTime) {
  Boot* b = PlaceBoot();
  struct Case {
    std::vector<int> levels;
    std::vector<size_t> callsAt;  // 1-based call numbers that called back
  };
  // A change of level restarts the count: 10, 10, 20, 20, 20 counts 1, 2, 1, 2, 3 and calls back
  // on the fifth call. After a callback it starts over, which is why six 7s give calls 3 and 6.
  const std::vector<Case> cases{
      {{10, 10, 10}, {3}},
      {{10, 10, 20, 20, 20}, {5}},
      {{7, 7, 7, 7, 7, 7}, {3, 6}},
  };
  for (const auto& c : cases) {
    // One boot object serves all cases, so the level and count left by the previous case must be
    // cleared.
    b->连续挑战关卡 = 0;
    b->连续挑战关卡次数 = 0;
    std::vector<size_t> calls;
    for (size_t i = 0; i < c.levels.size(); ++i)
      b->Set挑战了哪关(c.levels[i], [&, i](int level) {
        EXPECT_EQ(level, c.levels[i]);
        calls.push_back(i + 1);
      });
    EXPECT_EQ(calls, c.callsAt);
  }
  b->连续挑战关卡 = 0;
  for (int i = 0; i < 4; ++i) b->Set挑战了哪关(30);
  EXPECT_EQ(b->连续挑战关卡次数, 4) << "without a callback the count only grows";
}

TEST_F(BootTest, OncePerFrameActionsRunNextFrameTheLastOfAKey) {
  Boot* b = PlaceBoot();
  std::vector<std::string> ran;
  b->Add执行一次("刷新", [&] { ran.push_back("first"); });
  b->Add执行一次("刷新", [&] {
    ran.push_back("second");
    // Queued under its own key while that key's action runs: it must neither be lost nor run in
    // the same frame.
    b->Add执行一次("刷新", [&] { ran.emplace_back("queued while running"); });
  });
  b->Add执行一次("别的", [&] { ran.push_back("other"); });
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "other"}));
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "other", "queued while running"}));
  Frames(3);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(BootTest, PerFrameAndPerSecondSubscribers) {
  Boot* b = PlaceBoot();
  int frames = 0, seconds = 0;
  b->每帧执行事件.Add({b, [&] { ++frames; }});
  b->每秒执行事件.Add({b, [&] { ++seconds; }});
  // Both counters must go on with game time stopped.
  ctx().time().set_timeScale(0);
  Frames(58);  // 59 frames since the boot object started
  EXPECT_EQ(frames, 58);
  EXPECT_EQ(seconds, 0);
  // The sixtieth frame, counting the one in the fixture, completes the first second; 120 more add
  // two.
  Frames(1);
  EXPECT_EQ(seconds, 1) << "unscaled seconds, also while paused";
  Frames(120);
  EXPECT_EQ(seconds, 3);
}

TEST_F(BootTest, CheatSwitchShowsItsEntryObject) {
  Boot* b = PlaceBoot();
  auto* entry = eng::GameObject::Create("作弊入口");
  b->可以作弊Obj = entry;
  b->可以开启作弊(false);
  EXPECT_FALSE(b->可以作弊);
  EXPECT_FALSE(entry->activeSelf());
  b->可以开启作弊(true);
  EXPECT_TRUE(b->可以作弊);
  EXPECT_TRUE(entry->activeSelf());
  bool shared = false;
  // The flag is read right after the call, so the callback has to run before the call returns.
  b->主动分享("通用", [&](bool ok) { shared = ok; });
  EXPECT_TRUE(shared);
  EXPECT_EQ(b->默认Set模式(), "编辑器开发");
}

}  // namespace
