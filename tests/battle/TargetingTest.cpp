#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

using P = 战场管理::Point;
using R = 战场管理::Rectangle;

TEST(FindMarkerTest, TheRayLeavesTheRectangleAtItsFirstEdge) {
  struct Case {
    P a, b;
    P want;
  };
  const R rect(-4, 4, -8, 8);
  const std::vector<Case> cases = {
      {{0, 0}, {10, 5}, {4, 2}},     // the right edge
      {{0, 0}, {-10, -5}, {-4, -2}}, // the left edge
      {{0, 0}, {0, 20}, {0, 8}},     // straight up: only the top edge
      {{0, 0}, {2, 1}, {4, 2}},      // b inside: the ray goes on past it
      {{1, 1}, {5, 9}, {4, 7}},      // off centre
      {{0, 0}, {4, 8}, {4, 8}},      // through the corner
  };
  for (const Case& c : cases) {
    const P p = 战场管理::FindMarker(c.a, c.b, rect);
    EXPECT_NEAR(p.X, c.want.X, 1e-9) << c.b.ToString();
    EXPECT_NEAR(p.Y, c.want.Y, 1e-9) << c.b.ToString();
  }
}

TEST(FindMarkerTest, NoEdgeAheadIsAnError) {
  const R rect(-4, 4, -8, 8);
  // The same point twice: no direction.
  EXPECT_THROW(战场管理::FindMarker({1, 1}, {1, 1}, rect), std::runtime_error);
  // Outside, looking away from the rectangle.
  try {
    战场管理::FindMarker({10, 0}, {20, 0}, rect);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "无法找到有效的标记点位置。点B可能不在矩形外部。");
  }
}

TEST(FindMarkerTest, PointsAndRectanglesReadAsTheirValues) {
  EXPECT_EQ((P{1.5, -2}).ToString(), "(1.5, -2)");
  const R r(-1, 1, -2, 2);
  EXPECT_TRUE(r.Contains({1, 2}));   // edges included
  EXPECT_TRUE(r.Contains({-1, -2}));
  EXPECT_FALSE(r.Contains({1.01, 0}));
  EXPECT_FALSE(r.Contains({0, -2.01}));
}

TEST(WaveTest, FivePointsSwingDownUpAndBack) {
  const auto w = 战场管理::GenerateSmoothSWave(5, 0, 2, -10, 10);
  ASSERT_EQ(w.size(), 5u);
  const std::vector<float> x = {0, 2, 4, 6, 8}, y = {0, -10, 0, 10, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(w[i].x, x[i]) << i;
    EXPECT_NEAR(w[i].y, y[i], 1e-5) << i;
  }
  EXPECT_FLOAT_EQ(战场管理::SmoothStep(0.5f), 0.5f);
}

TEST(WaveTest, FewerThanFourPointsGiveNothingAndAWarning) {
  eng::LogCapture log;
  EXPECT_TRUE(战场管理::GenerateSmoothSWave(3, 0, 1, -1, 1).empty());
  EXPECT_TRUE(log.Contains("至少需要4个点才能形成完整S型曲线"));
}

class TargetingTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    b = Battle();
    ASSERT_NE(b, nullptr);
    road = Line(3000, b->路径节点.Get(b));
  }

  // A head with three carriages of two segments each; every hit area on.
  龙头* Head() {
    龙头* h = test::LaidOutHead(b, {test::CarRow(100), test::CarRow(100), test::CarRow(100)}, 2, 2, road);
    for (小怪列车* s : h->all列车s) SetArea(s, true);
    return h;
  }
  static void SetArea(小怪列车* s, bool on) {
    if (eng::GameObject* a = s->范围.Get(s)) a->SetActive(on);
  }
  static std::vector<小怪列车*> Hittable(龙头* h) {
    std::vector<小怪列车*> out;
    for (小怪列车* s : h->all列车s)
      if (战场管理::可打(s)) out.push_back(s);
    return out;
  }

  战场管理* b = nullptr;
  龙路径集合* road = nullptr;
};

TEST_F(TargetingTest, NothingToTargetGivesNothing) {
  EXPECT_EQ(b->随机一个头(), nullptr);
  EXPECT_EQ(b->找目标(), nullptr);
  EXPECT_EQ(b->找最近的目标([](小怪列车*) { return true; }, &b->transform()), nullptr);
  EXPECT_EQ(b->找目标(500, nullptr), nullptr);
  EXPECT_FALSE(b->找随机目标的本地坐标().has_value());
}

TEST_F(TargetingTest, TailsAndHiddenAreasAreNeverTargets) {
  龙头* h = Head();
  ASSERT_EQ(b->随机一个头(), h);  // the only head: no number drawn
  std::set<小怪列车*> seen;
  for (int k = 0; k < 200; ++k) {
    小怪列车* s = b->找目标();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dynamic_cast<龙尾*>(s), nullptr);
    seen.insert(s);
  }
  EXPECT_EQ(seen.size(), Hittable(h).size());
  // Every area hidden: nothing to hit, though the segments are there.
  for (小怪列车* s : h->all列车s) SetArea(s, false);
  EXPECT_EQ(b->找目标(), nullptr);
}

TEST_F(TargetingTest, OnlyTheRandomHeadIsExamined) {
  龙头* first = Head();
  Head();
  for (小怪列车* s : first->all列车s) SetArea(s, false);
  int none = 0;
  for (int k = 0; k < 200; ++k) none += b->找目标() == nullptr;
  // About half the picks land on the head with nothing to hit.
  EXPECT_GT(none, 40);
  EXPECT_LT(none, 160);
}

TEST_F(TargetingTest, TheFilterAndTheNearestPick) {
  龙头* h = Head();
  const std::vector<小怪列车*> all = Hittable(h);
  ASSERT_GE(all.size(), 4u);
  小怪列车* wanted = all[2];
  for (int k = 0; k < 20; ++k) EXPECT_EQ(b->找目标([wanted](小怪列车* s) { return s == wanted; }), wanted);
  EXPECT_EQ(b->找目标([](小怪列车*) { return false; }), nullptr);

  // From the place of one segment, that segment is the nearest.
  eng::GameObject* probe = eng::GameObject::Create("probe");
  probe->transform().set_position(all[3]->transform().position());
  EXPECT_EQ(b->找最近的目标([](小怪列车*) { return true; }, &probe->transform()), all[3]);
  EXPECT_EQ(b->找最近的目标([&](小怪列车* s) { return s != all[3]; }, &probe->transform()) == all[3], false);
}

TEST_F(TargetingTest, WithinADistanceMeasuresFromTheHeroAndTakesOnlyCarriageSegments) {
  龙头* h = Head();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  小怪列车* carried = nullptr;
  for (小怪列车* s : h->all列车s)
    if (s->车厢归属) carried = s;
  ASSERT_NE(carried, nullptr);
  // The hero stands on a carriage segment: a tiny reach finds just the
  // segments at that place.
  hero->transform().set_position(carried->transform().position());
  小怪列车* got = b->找目标(0.001f, nullptr);
  ASSERT_NE(got, nullptr);
  EXPECT_NE(got->车厢归属, nullptr);
  EXPECT_LE((got->transform().position() - carried->transform().position()).Length(), 0.001f);
  // The whole arena: every pick is a carriage segment, never a leading one.
  for (int k = 0; k < 100; ++k) {
    小怪列车* s = b->找目标(500, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->车厢归属, nullptr);
  }
  // Far away from everything: nothing.
  hero->transform().set_position({5000, 5000});
  EXPECT_EQ(b->找目标(1, nullptr), nullptr);
}

TEST_F(TargetingTest, LocalDistancesFollowTheCanvasScale) {
  const float s = b->画布比例();
  ASSERT_GT(s, 0);
  EXPECT_TRUE(b->检测是否还在范围内本地坐标({0, 0}, {3 * s, 4 * s}, 5.01f));
  EXPECT_FALSE(b->检测是否还在范围内本地坐标({0, 0}, {3 * s, 4 * s}, 4.99f));
  Head();
  EXPECT_TRUE(b->找随机目标的本地坐标().has_value());
}

TEST_F(TargetingTest, TheWaveHookFillsItsResult) {
  b->count = 5;
  b->startX = 1;
  b->spacingX = 1;
  b->测试方法();
  ASSERT_EQ(b->结果.size(), 5u);
  EXPECT_FLOAT_EQ(b->结果.front().x, 1);
  EXPECT_NEAR(b->结果[1].y, -10, 1e-5);
}

// The ring battlefield's markers.
class MarkerTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    b = Battle(战场类型::环形);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->龙角标.size(), 4u);
    head = test::LaidOutHead(b, {test::CarRow(100)}, 2, 2, Line(3000, b->路径节点.Get(b)));
    head->第n条龙 = 1;
    M1::CompLayer* top = M1::Window管理器::Instance()->GetLayer(20);
    ASSERT_NE(top, nullptr);
    auto* rt = top->gameObject()->GetComponent<eng::RectTransform>();
    const auto c = rt->GetWorldCorners();
    rect = R(c[0].x, c[2].x, c[0].y, c[2].y);
  }
  eng::GameObject* Marker(int k) { return b->龙角标[static_cast<size_t>(k)].Get(b); }

  战场管理* b = nullptr;
  龙头* head = nullptr;
  R rect;
};

TEST_F(MarkerTest, AHeadOutOfViewIsMarkedAtTheEdgeAndHiddenWhenBack) {
  Player* hero = b->主角.Get(b);
  const eng::Vec2 h = hero->transform().position();
  const P far{h.x + 1000, h.y};
  b->告诉我在哪里(far, head, 1, true);
  eng::GameObject* m = Marker(1);
  ASSERT_TRUE(m->activeSelf());
  const P want = 战场管理::FindMarker({h.x, h.y}, far, rect);
  EXPECT_NEAR(m->transform().position().x, want.X, 1e-3);
  EXPECT_NEAR(m->transform().position().y, want.Y, 1e-3);
  EXPECT_NEAR(want.X, rect.XMax, 1e-3);  // straight right: the right edge
  EXPECT_FALSE(Marker(0)->activeSelf());

  // Back in view: hidden. Out again elsewhere: shown at the new exit point,
  // still measured from where the hero stood first.
  b->告诉我在哪里(far, head, 1, false);
  EXPECT_FALSE(m->activeSelf());
  hero->transform().set_position({h.x + 3, h.y});
  const P up{h.x, h.y + 1000};
  b->告诉我在哪里(up, head, 1, true);
  EXPECT_TRUE(m->activeSelf());
  EXPECT_NEAR(m->transform().position().y, rect.YMax, 1e-3);
  EXPECT_NEAR(m->transform().position().x, h.x, 1e-3);
}

TEST_F(MarkerTest, SlotsWithoutAMarkerOrInViewMakeNoRecord) {
  b->告诉我在哪里({1000, 0}, head, 7, true);   // no marker 7
  b->告诉我在哪里({1000, 0}, head, 2, false);  // in view
  EXPECT_TRUE(b->龙角标详情.empty());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Marker(k)->activeSelf());
}

TEST_F(MarkerTest, AMarkerWithoutAnExitPointIsHiddenAndTheFrameGoesOn) {
  Player* hero = b->主角.Get(b);
  const eng::Vec2 h = hero->transform().position();
  b->告诉我在哪里({h.x + 1000, h.y}, head, 1, true);
  ASSERT_TRUE(Marker(1)->activeSelf());
  eng::LogCapture log;
  // The head at the very point the marker measures from: no direction.
  EXPECT_NO_THROW(b->告诉我在哪里({h.x, h.y}, head, 1, true));
  EXPECT_FALSE(Marker(1)->activeSelf());
  EXPECT_TRUE(log.ContainsSubstring("无法找到有效的标记点位置"));
}

TEST_F(MarkerTest, ANewLevelHidesEveryMarkerAndForgetsTheRecords) {
  b->告诉我在哪里({1000, 0}, head, 1, true);
  ASSERT_FALSE(b->龙角标详情.empty());
  b->开始战场(1040).Forget();
  EXPECT_TRUE(b->龙角标详情.empty());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(Marker(k)->activeSelf());
}

TEST_F(MarkerTest, RingHeadsReportThemselvesEachFrame) {
  // A head on a road far right of the arena is marked by its own frame.
  龙路径集合* away = Path({{{4000, 5}}, {{9000, 5}, 路径事件::全终点}}, b->路径节点.Get(b));
  龙头* out = test::LaidOutHead(b, {test::CarRow(100)}, 2, 2, away);
  out->第n条龙 = 2;
  out->每帧执行();
  ASSERT_EQ(b->龙角标详情.count(2), 1u);
  EXPECT_TRUE(Marker(2)->activeSelf());
  // The head inside the arena is not.
  head->每帧执行();
  EXPECT_EQ(b->龙角标详情.count(1), 0u);
}

}  // namespace
