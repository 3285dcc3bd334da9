#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/dragon/路径.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/dragon_tables/龙配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "tests/battle/support/BattleTest.h"

namespace {

using test::路点;

class PathSamplingTest : public test::BattleTest {};

TEST_F(PathSamplingTest, BezierPointsCoverBothEndsAtTheSpacing) {
  // (0,0) → (10,0) with the control on the chord: 10 units, 10 points.
  auto pts = 龙头::GenerateBezierPoints({0, 0}, {10, 0}, {5, 0}, 1);
  ASSERT_EQ(pts.size(), 10u);
  EXPECT_EQ(pts.front(), (eng::Vec2{0, 0}));
  EXPECT_EQ(pts.back(), (eng::Vec2{10, 0}));
  // A bulge lengthens the estimate (start→control→end) and so the count.
  auto bent = 龙头::GenerateBezierPoints({0, 0}, {10, 0}, {5, 5}, 1);
  EXPECT_EQ(bent.size(), static_cast<size_t>(std::ceil(2 * std::sqrt(50.f))));
  EXPECT_NEAR(bent[bent.size() / 2].y, 2.5f, 0.3f);
}

TEST_F(PathSamplingTest, DegenerateCurvesGiveTheirEndOrNothing) {
  struct Case {
    eng::Vec2 a, b, c;
    float spacing;
    size_t count;
  };
  const Case cases[] = {
      {{0, 0}, {0.5f, 0}, {0.25f, 0}, 1, 1},  // one point: the end, not 0/0
      {{3, 3}, {3, 3}, {3, 3}, 1, 0},         // zero length
      {{0, 0}, {10, 0}, {5, 0}, 0, 0},        // no spacing: refused, not endless
      {{0, 0}, {10, 0}, {5, 0}, -2, 0},
  };
  for (const Case& c : cases) {
    auto pts = 龙头::GenerateBezierPoints(c.a, c.b, c.c, c.spacing);
    ASSERT_EQ(pts.size(), c.count) << c.spacing;
    if (c.count == 1) {
      EXPECT_EQ(pts[0], c.b);
    }
  }
  EXPECT_TRUE(龙头::GenerateSmoothPoints({0, 0}, {10, 0}, 0).empty());
  auto line = 龙头::GenerateSmoothPoints({0, 0}, {10, 0}, 2);
  ASSERT_EQ(line.size(), 5u);
  EXPECT_EQ(line.back(), (eng::Vec2{10, 0}));
}

TEST_F(PathSamplingTest, SamplingJoinsTheCurvesOfThePlan) {
  // Three waypoints, two curves: the shared waypoint is sampled twice.
  auto* set = Path({{{1, 1}}, {{11, 1}}, {{11, 21}, 路径事件::全终点}});
  龙头* head = Head(set, 1);
  EXPECT_TRUE(head->龙头已到底);
  EXPECT_TRUE(head->开始移动);
  ASSERT_EQ(head->丧心病狂所有坐标.size(), 10u + 20u);
  EXPECT_EQ(head->丧心病狂所有坐标[9].Pos, head->丧心病狂所有坐标[10].Pos);
  EXPECT_EQ(head->丧心病狂所有坐标.back().Pos, (eng::Vec2{11, 21}));
  // The spacing is about one step of the dragon.
  for (size_t k = 1; k < 9; ++k)
    EXPECT_NEAR((head->丧心病狂所有坐标[k].Pos - head->丧心病狂所有坐标[k - 1].Pos).Length(), 10.f / 9.f, 1e-3f);
}

TEST_F(PathSamplingTest, TheBulgeBendsToTheLeftOfTravel) {
  auto* set = Path({{{1, 1}}, {{41, 1}, 路径事件::全终点, 0, -1, 10}});
  龙头* head = Head(set, 1);
  float top = -1000;
  for (const auto& s : head->丧心病狂所有坐标) top = std::max(top, s.Pos.y);
  EXPECT_NEAR(top, 1 + 10 / 2.f, 0.2f) << "control point 10 to the left (up) of a rightward chord";
}

TEST_F(PathSamplingTest, APointExactlyOnTheOriginIsNotRecorded) {
  auto* set = Path({{{-5, 0}}, {{5, 0}, 路径事件::全终点}});
  龙头* head = Head(set, 1);
  // 10 points from −5 to 5 step 10/9: none is exactly 0; with 11 points one is.
  EXPECT_EQ(head->丧心病狂所有坐标.size(), 10u);
  auto* set2 = Path({{{-5, 0}}, {{5, 0}, 路径事件::全终点}});
  龙头* head2 = Head(set2, 1.f - 1e-6f);
  for (const auto& s : head2->丧心病狂所有坐标) EXPECT_FALSE(s.Pos.x == 0 && s.Pos.y == 0);
  EXPECT_EQ(head2->丧心病狂所有坐标.size(), 10u) << "11 points less the one on the origin";
}

TEST_F(PathSamplingTest, AClosedLoopEndsWhereItStarted) {
  // Plan 1 runs round three corners and hands over to plan 0, whose one
  // waypoint leads back to plan 1's first: the set's first waypoint.
  auto* set = Path({{{1, 1}, 路径事件::无, 1},
                    {{11, 1}, 路径事件::无, 1},
                    {{11, 11}, 路径事件::分支终点, 1, -1, 0, {0}},
                    {{1, 11}, 路径事件::分支终点, 0, -1, 0, {1}}});
  龙头* head = Head(set, 1);
  EXPECT_TRUE(head->龙头已到底);
  EXPECT_EQ(head->丧心病狂所有坐标.back().Pos, (eng::Vec2{1, 1}));
  EXPECT_EQ(head->丧心病狂所有坐标.size(), 40u);
}

TEST_F(PathSamplingTest, NextWaypointRuleCases) {
  eng::LogCapture log;
  // A waypoint without a successor ends the path, logged.
  auto* open = Path({{{1, 1}}, {{5, 1}}});
  EXPECT_EQ(open->下一个坐标(open->坐标(1)), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("没有下个坐标==0-1"));

  // A branch end continues on the plan it names, at its lowest index.
  auto* branch = Path({{{1, 1}, 路径事件::分支终点, 0, -1, 0, {2}}, {{9, 9}, 路径事件::无, 2, 5}, {{8, 8}, 路径事件::无, 2, 3}});
  EXPECT_EQ(branch->下一个坐标(branch->坐标(0)), branch->坐标(2));
  // ... naming its own plan is a dead loop: logged, the end.
  auto* self = Path({{{1, 1}, 路径事件::分支终点, 0, -1, 0, {0}}, {{2, 2}}});
  EXPECT_EQ(self->下一个坐标(self->坐标(0)), nullptr);
  EXPECT_TRUE(log.ContainsSubstring("这个分支的终点，死循环=="));
  // ... naming a plan with no waypoint falls back to the next index.
  auto* missing = Path({{{1, 1}, 路径事件::分支终点, 0, -1, 0, {7}}, {{2, 2}}});
  EXPECT_EQ(missing->下一个坐标(missing->坐标(0)), missing->坐标(1));
  // A 全终点 has no successor whatever follows it.
  auto* end = Path({{{1, 1}, 路径事件::全终点}, {{2, 2}}});
  EXPECT_EQ(end->下一个坐标(end->坐标(0)), nullptr);
  // A teleport entrance with no plans goes on by the plain rule.
  auto* bare = Path({{{1, 1}, 路径事件::传送入口}, {{2, 2}}});
  EXPECT_EQ(bare->下一个坐标(bare->坐标(0)), bare->坐标(1));
}

TEST_F(PathSamplingTest, ATeleportNeverTakesThePlanItTookLastTime) {
  auto* set = Path({{{1, 1}, 路径事件::传送入口, 0, -1, 0, {1, 2, 3}},
                    {{20, 1}, 路径事件::传送出口, 1},
                    {{30, 1}, 路径事件::传送出口, 2},
                    {{40, 1}, 路径事件::传送出口, 3}});
  std::set<int> seen;
  int last = -1;
  for (int k = 0; k < 60; ++k) {
    路径* exit = set->下一个坐标(set->坐标(0));
    ASSERT_NE(exit, nullptr);
    EXPECT_NE(exit->路径方案, last);
    EXPECT_EQ(exit->事件, 路径事件::传送出口);
    last = exit->路径方案;
    EXPECT_EQ(set->上一个随机结果, last);
    seen.insert(last);
  }
  EXPECT_EQ(seen.size(), 3u);
  // With one plan it always takes it.
  auto* single = Path({{{1, 1}, 路径事件::传送入口, 0, -1, 0, {4}}, {{20, 1}, 路径事件::传送出口, 4}});
  for (int k = 0; k < 3; ++k) EXPECT_EQ(single->下一个坐标(single->坐标(0))->路径方案, 4);
}

TEST_F(PathSamplingTest, ATeleportParksTheDragonThenJumpsToTheExit) {
  auto* set = Path({{{1, 1}},
                    {{11, 1}, 路径事件::传送入口, 0, -1, 0, {1}, 2.5f},
                    {{50, 30}, 路径事件::传送出口, 1},
                    {{60, 30}, 路径事件::全终点, 1}});
  龙头* head = Head(set, 1);
  EXPECT_TRUE(head->有传送);
  const auto& s = head->丧心病狂所有坐标;
  // 10 samples to the entrance, 3 parked (ceil 2.5), one at the exit, no curve between.
  ASSERT_GE(s.size(), 14u);
  for (size_t k = 10; k < 13; ++k) EXPECT_EQ(s[k].Pos, (eng::Vec2{100, 100})) << k;
  EXPECT_EQ(s[13].Pos, (eng::Vec2{50, 30}));
  EXPECT_EQ(s.size(), 14u + 10u);
  ASSERT_EQ(head->保存裂缝.size(), 1u);
  EXPECT_TRUE(head->保存裂缝[0].t3);
  EXPECT_TRUE(head->保存裂缝[0].t4);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("裂缝"), 1);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("裂缝出口"), 1);
  // The entrance rift is placed on its waypoint a frame later.
  Frames(1);
  EXPECT_TRUE(head->保存裂缝[0].t3->gameObject()->activeSelf());
  EXPECT_EQ(head->保存裂缝[0].t3->transform().position(), (eng::Vec2{11, 1}));
  // A new departure hands the rifts back first.
  head->下个目标路径 = set->坐标(0);
  head->记录点();
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("裂缝"), 1);
  EXPECT_EQ(head->保存裂缝.size(), 1u);
}

TEST_F(PathSamplingTest, ShippedPathSetsSampleIntoTheArena) {
  // Every path set a dragon row names loads, samples to its end and keeps
  // the road on the portrait arena apart from its entry above the top.
  std::set<std::string> keys;
  for (const auto& row : 龙配置::Instance()->GetData()) keys.insert(row->路径详情);
  ASSERT_GT(keys.size(), 40u);
  for (const std::string& key : keys) {
    auto* set = ResourceHelp::Instance()->F创建或加载<龙路径集合>(key, key, nullptr, false);
    ASSERT_NE(set, nullptr) << key;
    龙头* head = Head(set, 1);
    const auto& s = head->丧心病狂所有坐标;
    // Long enough for a level: more than 40 s of crawling at the base speed.
    EXPECT_GT(s.size(), key == "path/Skl1" ? 1000u : 2400u) << key;
    if (s.size() < 2) continue;
    int onScreen = 0;
    for (size_t k = 1; k < s.size(); ++k) {
      const eng::Vec2 p = s[k].Pos;
      if (p == eng::Vec2{100, 100}) continue;  // inside a rift
      EXPECT_LE(std::fabs(p.x), 360.f) << key << " sample " << k;
      EXPECT_LE(p.y, 760.f) << key;
      EXPECT_GE(p.y, -760.f) << key;
      if (std::fabs(p.y) < 640) ++onScreen;
      if (s[k - 1].Pos != eng::Vec2{100, 100} && p != s[k - 1].Pos && k + 1 < s.size() && s[k + 1].Pos != p &&
          s[k + 1].Pos != eng::Vec2{100, 100}) {
        // Smooth: consecutive steps turn by little.
        const eng::Vec2 d1 = (p - s[k - 1].Pos).Normalized(), d2 = (s[k + 1].Pos - p).Normalized();
        if ((p - s[k - 1].Pos).Length() < 5 && (s[k + 1].Pos - p).Length() < 5) {
          EXPECT_GT(eng::Vec2::Dot(d1, d2), 0.9f) << key << " sample " << k;
        }
      }
    }
    EXPECT_GT(onScreen, static_cast<int>(s.size() * 8 / 10)) << key;
  }
}

}  // namespace
