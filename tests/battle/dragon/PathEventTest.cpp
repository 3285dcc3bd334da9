#include <gtest/gtest.h>

#include "battle/dragon/小怪列车.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战斗日志.h"
#include "tests/battle/support/BattleTest.h"

namespace {

using test::路点;

// Path events on a straight road, with the head's display index driven by
// hand so each case sits exactly where it needs to.
class PathEventTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Frames(1);  // a frame's time for the speed rule
  }
  // A road of 100 samples with the events at the given waypoints: waypoint
  // k sits at sample 10 × k.
  龙头* Road(std::vector<路点> events) {
    std::vector<路点> pts;
    for (int k = 0; k <= 10; ++k) pts.push_back({{1.f + 10 * k, 5}});
    pts.back().事件 = 路径事件::全终点;
    for (auto& e : events) {
      const int k = static_cast<int>(e.pos.x);
      e.pos = pts[static_cast<size_t>(k)].pos;
      pts[static_cast<size_t>(k)] = e;
    }
    // Each curve of 10 units gives 10 samples, so waypoint k's samples start at 10 k.
    return Head(Path(pts), 10.f / 9.f * 0.9999f);
  }
  static bool Has(const 龙头& h, const std::string& key) {
    for (const auto& e : h.龙头速度计算)
      if (e.t1 == key) return true;
    return false;
  }
};

TEST_F(PathEventTest, EventsAreBoundToTheSampleWhereTheirWaypointIs) {
  龙头* head = Road({{{3, 0}, 路径事件::加速, 0, -1, 0, {}, 1, 2}, {{6, 0}, 路径事件::减速, 0, -1, 0, {}, 0.5f, 3}});
  std::vector<int> keys;
  for (const auto& [k, w] : head->有事件的路径) keys.push_back(k);
  // 全终点 on waypoint 10 is recorded like the others.
  EXPECT_EQ(keys, (std::vector<int>{30, 60, 100}));
}

TEST_F(PathEventTest, AnEventFiresOnceTheDisplayIsPastItNotAtIt) {
  龙头* head = Road({{{3, 0}, 路径事件::加速, 0, -1, 0, {}, 1, 2}});
  head->cur龙头Index = 30;
  head->检查路径加速事件();
  EXPECT_FALSE(Has(*head, "路径加速"));
  head->cur龙头Index = 30.01f;
  head->检查路径加速事件();
  EXPECT_TRUE(Has(*head, "路径加速"));
  EXPECT_EQ(head->有事件的路径.count(30), 0u);
  ASSERT_EQ(head->龙头速度计算.size(), 1u);
  EXPECT_FLOAT_EQ(head->龙头速度计算[0].t2, 2);
  EXPECT_EQ(head->龙头速度计算[0].t3, (std::pair<int, float>{1, 1}));
}

TEST_F(PathEventTest, APushBackReArmsRepeatableEventsOnly) {
  // The first 加速 waypoint is made repeatable by the sampling itself.
  龙头* head = Road({{{2, 0}, 路径事件::加速, 0, -1, 0, {}, 1, 1},
                     {{4, 0}, 路径事件::减速, 0, -1, 0, {}, 0.5f, 1},
                     {{6, 0}, 路径事件::减速, 0, -1, 0, {}, 0.5f, 1, true}});
  head->cur龙头Index = 61;
  head->检查路径加速事件();
  EXPECT_EQ(head->有事件的路径.count(20) + head->有事件的路径.count(40) + head->有事件的路径.count(60), 0u);
  EXPECT_EQ(head->重回事件.size(), 2u);  // 20 (first 加速) and 60 (flagged)
  // Pushed back before all three: the display walks back 10 per frame.
  head->龙头Index = 5;
  while (head->cur龙头Index > head->龙头Index) head->龙头缓慢同步();
  EXPECT_EQ(head->有事件的路径.count(20), 1u);
  EXPECT_EQ(head->有事件的路径.count(40), 0u) << "not repeatable";
  EXPECT_EQ(head->有事件的路径.count(60), 1u);
  EXPECT_TRUE(head->重回事件.empty());
}

TEST_F(PathEventTest, TwoEventsOnOneSampleBothFire) {
  // A zero-length curve puts two waypoints on one sample index.
  std::vector<路点> pts = {{{1, 5}}, {{11, 5}, 路径事件::加速, 0, -1, 0, {}, 1, 1},
                           {{11, 5}, 路径事件::减速, 0, -1, 0, {}, 0.25f, 1}, {{21, 5}, 路径事件::全终点}};
  龙头* head = Head(Path(pts), 1);
  EXPECT_EQ(head->有事件的路径.count(10), 2u);
  head->cur龙头Index = 11;
  head->检查路径加速事件();
  EXPECT_TRUE(Has(*head, "路径加速"));
  EXPECT_TRUE(Has(*head, "路径减速"));
}

TEST_F(PathEventTest, OpeningEventsFireAndReArm) {
  auto* set = Path({{{1, 5}}, {{101, 5}, 路径事件::全终点}});
  set->开场事件 = {{5, 路径事件::减速, 0.5f, 2}, {40, 路径事件::加速, 1, 3}};
  龙头* head = Head(set, 1);
  ASSERT_EQ(head->开场事件执行.size(), 2u);
  head->cur龙头Index = 6;
  head->检查路径加速事件();
  EXPECT_TRUE(Has(*head, "路径减速"));
  EXPECT_FALSE(Has(*head, "路径加速"));
  EXPECT_EQ(head->开场事件重回.size(), 1u);
  head->龙头Index = 2;
  head->龙头缓慢同步();
  EXPECT_EQ(head->开场事件执行.size(), 2u) << "back before sample 5: armed again";
}

TEST_F(PathEventTest, ATeleportEntranceShowsItsExitRiftWhenPassed) {
  auto* set = Path({{{1, 1}},
                    {{11, 1}, 路径事件::传送入口, 0, -1, 0, {1}, 2},
                    {{50, 30}, 路径事件::传送出口, 1},
                    {{60, 30}, 路径事件::全终点, 1}});
  龙头* head = Head(set, 1);
  Frames(1);
  auto* exitRift = head->保存裂缝[0].t4.Get();
  ASSERT_NE(exitRift, nullptr);
  EXPECT_FALSE(exitRift->gameObject()->activeSelf());
  head->cur龙头Index = 10.5f;
  head->检查路径加速事件();
  Frames(1);
  EXPECT_TRUE(exitRift->gameObject()->activeSelf());
  EXPECT_EQ(exitRift->transform().position(), (eng::Vec2{50, 30}));
}

TEST_F(PathEventTest, FiredEventsGoToTheBattleRecord) {
  std::vector<std::string> lines;
  战斗日志::监听([&lines](const std::string& l) { lines.push_back(l); });
  龙头* head = Road({{{3, 0}, 路径事件::加速, 0, -1, 0, {}, 1, 2}});
  head->cur龙头Index = 31;
  head->检查路径加速事件();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"type\":\"path_event\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"event\":\"加速\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"sample\":30"), std::string::npos);
  战斗日志::停止();
}

}  // namespace
