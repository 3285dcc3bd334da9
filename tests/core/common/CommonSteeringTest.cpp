/*
 * Checks the turning, steering and plane-geometry helpers of Common. Headings are in degrees: 0
 * points up and larger angles turn left, so right is −90. In the turning helpers mode −1 takes the
 * short way, 0 turns toward larger angles and 1 toward smaller; mode 2 makes 旋转找目标 snap to the
 * target. Steering tests set a long frame, step once so that it counts, call the helper and then
 * read the node's rotation and the ramp timer, which the helper advances in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Common.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/common/CommonFixture.h"

namespace {

using commontest::ExpectNear;
using eng::Vec2;

class CommonSteeringTest : public commontest::CommonTest {
 protected:
  static eng::Transform& Node(const std::string& name, Vec2 pos = {}, float heading = 0,
                              eng::GameObject* parent = nullptr) {
    auto* g = eng::GameObject::Create(name, parent);
    g->transform().set_localPosition(pos);
    g->transform().set_localRotation(heading);
    return g->transform();
  }
};

TEST_F(CommonSteeringTest, HeadingTowardATarget) {
  struct Case {
    Vec2 d;
    float heading;
    float fromX;  // A朝向B of the same direction
  };
  // For (1, 1) the angle from the x axis is 45 and the heading 45 − 90 = −45. A half turn is
  // written −180 in both columns: straight down as a heading, straight left from the x axis.
  const Case cases[] = {
      {{0, 1}, 0, 90},   {{1, 0}, -90, 0},     {{0, -1}, -180, -90}, {{-1, 0}, 90, -180},
      {{1, -1}, -135, -45}, {{1, 1}, -45, 45}, {{-1, 1}, 45, 135},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Common::朝向目标的角度(Vec2{2, 3} + c.d, {2, 3}), c.heading, 1e-4f) << c.d.x << "," << c.d.y;
    EXPECT_NEAR(Common::A朝向B(c.d), c.fromX, 1e-4f) << c.d.x << "," << c.d.y;
  }
}

TEST_F(CommonSteeringTest, TurningSteps) {
  struct Case {
    float from, to;
    int mode;
    float step;
    float angle;
    bool reached;
  };
  // Results are not wrapped: 350 to 10 by 30 ends at 370, and 0 to 90 downward at −270. A step
  // past the target stops on it and reports it reached. An exact half turn in mode −1, 180 to 0,
  // goes toward larger angles.
  const Case cases[] = {
      {350, 10, -1, 5, 355, false},  {350, 10, -1, 30, 370, true}, {0, 90, 1, 10, -10, false},
      {0, -90, 0, 10, 10, false},    {0, 90, -1, 10, 10, false},   {0, 90, 0, 100, 90, true},
      {0, 90, 1, 300, -270, true},   {10, 10, 1, 0, 10, true},     {180, 0, -1, 10, 190, false},
  };
  for (const Case& c : cases) {
    auto [a, r] = Common::CalculateRotationAngle(c.from, c.to, c.mode, c.step);
    EXPECT_NEAR(a, c.angle, 1e-4f) << c.from << "→" << c.to << " mode " << c.mode;
    EXPECT_EQ(r, c.reached) << c.from << "→" << c.to << " mode " << c.mode;
    EXPECT_EQ(Common::计算转弯角度(c.from, c.to, c.mode, c.step), std::make_pair(a, r));
  }

  struct Pct {
    float from, to;
    int mode;
    float pct;
    float angle;
    bool reached;
  };
  // The fraction applies to what is left of the turn and is held between 0 and 1. From 89.5 the
  // last 0.5° is closed at once and counts as reached, while a fraction of 2 also lands on 90 but
  // reports not reached.
  const Pct pcts[] = {
      {0, 90, -1, 0.5f, 45, false}, {89.5f, 90, -1, 0.5f, 90, true}, {0, 90, 1, 0.5f, -135, false},
      {0, 90, -1, 2.f, 90, false},  {0, 90, -1, -1.f, 0, false},
  };
  for (const Pct& c : pcts) {
    auto [a, r] = Common::CalculateAngle百分比(c.from, c.to, c.mode, c.pct);
    EXPECT_NEAR(a, c.angle, 1e-4f) << c.from << "→" << c.to << " × " << c.pct;
    EXPECT_EQ(r, c.reached);
  }
}

TEST_F(CommonSteeringTest, SteeringFollowsGameTimeAndSnapsInModeTwo) {
  eng::Transform& me = Node("me", {0, 0}, 0);
  float timer = 0;
  SetFrame(0.5f);
  Frames(1);
  // Target straight to the right (heading −90); 40°/s over half a second: 20° the short way.
  EXPECT_FALSE(Common::旋转找目标({10, 0}, me, 40, 40, -1, 0, timer));
  EXPECT_NEAR(me.localRotation(), -20.f, 1e-4f);
  EXPECT_FLOAT_EQ(timer, 0.f) << "equal speeds leave the ramp alone";

  ctx().time().set_timeScale(0);
  // A frame must run before the new scale shows in the frame time. Mode 2 must not snap during the
  // pause either.
  Frames(1);
  EXPECT_FALSE(Common::旋转找目标({10, 0}, me, 40, 40, 2, 0, timer));
  EXPECT_NEAR(me.localRotation(), -20.f, 1e-4f) << "nothing turns while paused";

  ctx().time().set_timeScale(1);
  Frames(1);
  // 40°/s over 0.5 s would turn 20°, but mode 2 jumps the remaining 70° and reports the target
  // reached.
  EXPECT_TRUE(Common::旋转找目标({10, 0}, me, 40, 40, 2, 0, timer));
  EXPECT_NEAR(me.localRotation(), -90.f, 1e-4f);

  // The ramp: speed from 20 to 60 over 1 s of game time, read before the timer moves.
  me.set_localRotation(0);
  timer = 0;
  Common::旋转找目标({0, -10}, me, 20, 60, 0, 1, timer);
  EXPECT_NEAR(me.localRotation(), 10.f, 1e-4f) << "20°/s × 0.5 s toward larger angles";
  EXPECT_FLOAT_EQ(timer, 0.5f);
  // The timer stood at 0.5 of 1 s, so the speed is 20 + (60 − 20) × 0.5 = 40. The first call read
  // it at 0 and used 20.
  Common::旋转找目标({0, -10}, me, 20, 60, 0, 1, timer);
  EXPECT_NEAR(me.localRotation(), 30.f, 1e-4f) << "40°/s × 0.5 s";
  Common::旋转找目标({0, -10}, me, 20, 60, 0, 1, timer);
  Common::旋转找目标({0, -10}, me, 20, 60, 0, 1, timer);
  EXPECT_FLOAT_EQ(timer, 1.f) << "the ramp stops at its full time";
}

TEST_F(CommonSteeringTest, StepPerCallVariantsReportTheTargetsSide) {
  SetFrame(0.5f);
  Frames(1);
  eng::Transform& me = Node("me", {0, 0}, 0);
  float timer = 0;
  // The pair says whether the target is reached and whether it lies to the left. (−5, 5) has
  // heading 45.
  auto [reached, left] = Common::旋转找目标换方向({-5, 5}, me, 10, 10, 0, 0, timer);
  EXPECT_FALSE(reached);
  EXPECT_TRUE(left);
  EXPECT_NEAR(me.localRotation(), 10.f, 1e-4f) << "degrees per call, not per second";
  auto r2 = Common::旋转找目标换方向({-5, 5}, me, 10, 10, 2, 0, timer);
  EXPECT_FALSE(r2.first);
  EXPECT_NEAR(me.localRotation(), 20.f, 1e-4f) << "mode 2 turns the short way";
  r2 = Common::旋转找目标换方向({-5, 5}, me, 90, 90, 2, 0, timer);
  EXPECT_TRUE(r2.first);
  EXPECT_NEAR(me.localRotation(), 45.f, 1e-4f);

  // Local: the target is in the parent's space; the ramp counts real time.
  eng::Transform& parent = Node("parent", {100, 0});
  eng::Transform& child = Node("child", {0, 0}, 0, parent.gameObject());
  // A frame now has 0.25 s of game time but 0.5 s of real time, so the timer shows which one the
  // ramp uses.
  ctx().time().set_timeScale(0.5f);
  Frames(1);
  timer = 0;
  auto local = Common::旋转找目标换方向Local({3, 0}, child, 10, 20, 1, 2, timer);
  EXPECT_FALSE(local.second) << "(3, 0) lies right of the child in the parent's space";
  EXPECT_NEAR(child.localRotation(), -10.f, 1e-4f);
  EXPECT_FLOAT_EQ(timer, 0.5f) << "advanced by the unscaled frame time";

  me.set_localRotation(0);
  timer = 0;
  auto pct = Common::旋转找目标换方向百分比({5, 0}, me, 0.5f, 0.5f, -1, 0, timer);
  EXPECT_FALSE(pct.first);
  EXPECT_FALSE(pct.second);
  EXPECT_NEAR(me.localRotation(), -45.f, 1e-4f) << "half of the remaining turn (heading read as 0)";

  me.set_localRotation(0);
  auto simple = Common::简单旋转找目标换方向({5, 0}, me, 20, -1);
  EXPECT_NEAR(me.localRotation(), -5.f, 1e-4f) << "20°/s × 0.25 s of game time";
  EXPECT_FALSE(simple.first);
  ctx().time().set_timeScale(0);
  Frames(1);
  EXPECT_EQ(Common::简单旋转找目标换方向({5, 0}, me, 20, -1), std::make_pair(false, false));
  me.set_localRotation(0);
  // A fraction of 1 covers the full 90° in one call but still reports not reached, as a fraction
  // of 2 does in the CalculateAngle百分比 table.
  auto simplePct = Common::简单旋转找目标换方向百分比({5, 0}, me, 1.f, -1);
  EXPECT_TRUE(simplePct.first == false);
  EXPECT_NEAR(me.localRotation(), -90.f, 1e-4f) << "the fraction form ignores the pause";
}

TEST_F(CommonSteeringTest, SideOfATarget) {
  eng::Transform& self = Node("self", {0, 0}, 0);
  eng::Transform& right = Node("right", {3, 1});
  eng::Transform& left = Node("left", {-3, 1});
  eng::Transform& same = Node("same", {0, 0});
  EXPECT_TRUE(Common::是否在右(self, right));
  EXPECT_FALSE(Common::是否在右(self, left));
  EXPECT_FALSE(Common::是否在右(self, same));
  self.set_localRotation(180);
  EXPECT_TRUE(Common::是否在右(self, left)) << "the right axis turns with the node";
}

TEST_F(CommonSteeringTest, MarkersWhereRaysCrossTheLine) {
  eng::Transform& p = Node("P", {0, 0});
  eng::Transform& m1 = Node("m1", {-50, -50});
  eng::Transform& m2 = Node("m2", {-50, -50});
  eng::Transform& m3 = Node("m3", {-50, -50});
  eng::LogCapture cap;
  // With P at the origin and the line y = 5, 90° crosses at (0, 5) and 45° at (5 / tan 45°, 5) =
  // (5, 5). That is two crossings for three markers, so m3 stays where it was put.
  Common::计算交点({90, 0, 45}, {&m1, &m2, &m3}, p, 5);
  EXPECT_TRUE(cap.Contains("角度=90==0===45"));
  EXPECT_NEAR(m1.position().x, 0.f, 1e-6f);
  EXPECT_FLOAT_EQ(m1.position().y, 5.f);
  EXPECT_TRUE(cap.Contains("角度 0° 是水平的，与 y = 5 无交点"));
  ExpectNear(m2.position(), {5, 5}, 1e-4f, "the horizontal ray used no marker");
  EXPECT_EQ(m3.position(), (Vec2{-50, -50}));

  // x = −2 / tan 135° = 2. This point lies behind the 135° direction, so the whole line through P
  // counts, not just the half ahead.
  Common::计算交点(135, m3, p, -2);
  ExpectNear(m3.position(), {2, -2}, 1e-4f);

  cap.Clear();
  eng::Transform& onLine = Node("onLine", {1, 5});
  Common::计算交点(60, m3, onLine, 5);
  EXPECT_TRUE(cap.Contains("P 已经在 y = b 上，无法计算交点"));
  ExpectNear(m3.position(), {2, -2}, 1e-4f);
}

TEST_F(CommonSteeringTest, SmallGeometry) {
  using Seg = std::vector<std::pair<float, float>>;
  EXPECT_EQ(Common::角度分段(0, 90, 3), (Seg{{0, 30}, {30, 60}, {60, 90}}));
  EXPECT_EQ(Common::角度分段(90, 0, 2), (Seg{{90, 45}, {45, 0}}));
  EXPECT_TRUE(Common::角度分段(0, 90, 0).empty());

  struct Peak {
    int index, count;
    float height;
  };
  // The first and last of the five points are 0; the inner three climb evenly from 2 to 6 in steps
  // of (6 − 2) / 2 = 2.
  for (const Peak& c : {Peak{0, 5, 0}, Peak{1, 5, 2}, Peak{2, 5, 4}, Peak{3, 5, 6}, Peak{4, 5, 0}})
    EXPECT_NEAR(Common::Get峰谷值(c.index, c.count, 2, 6), c.height, 1e-5f) << c.index;
  eng::LogCapture cap;
  EXPECT_EQ(Common::Get峰谷值(1, 3, 2, 6), 0.f);
  EXPECT_TRUE(cap.Contains("至少需要4个点才能形成完整S型曲线"));

  SetFrame(0.5f);
  Frames(1);
  float t = 0;
  // t is moved from 0 to 1 first and the position uses the new value, giving about (3.52, 4.73).
  Vec2 p = Common::内8运动坐标(t, {1, 2}, 2, 3, 1, 2);
  EXPECT_FLOAT_EQ(t, 1.f);
  ExpectNear(p, {1 + std::sin(1.f) * 3, 2 + std::sin(1.f) * std::cos(1.f) * 6});

  eng::Transform& parent = Node("parent", {}, 30);
  eng::Transform& child = Node("child", {}, 0, parent.gameObject());
  // Under a parent at 30 the child's local angle has to become −30. This is not kept up by itself:
  // once the parent turns, the helper must run again.
  Common::抵消父节点角度(child);
  EXPECT_NEAR(child.rotation(), 0.f, 1e-4f) << "the world heading stays fixed";
  parent.set_localRotation(-50);
  Common::抵消父节点角度(child);
  EXPECT_NEAR(std::fmod(child.rotation() + 360.f, 360.f), 0.f, 1e-3f);

  eng::Transform& n = Node("n", {}, 10);
  for (int i = 0; i < 50; ++i) {
    // The limit is measured from the angle just before the call, so over many calls the heading
    // may wander further than 5.
    const float before = n.localRotation();
    Common::角度偏移(n, 5);
    EXPECT_LE(std::fabs(n.localRotation() - before), 5.f);
  }
}

TEST_F(CommonSteeringTest, SurroundingAndSticks) {
  eng::Transform& centre = Node("centre", {4, 4}, 15);
  eng::Transform& me = Node("me", {9, 9});
  Common::围攻某人(centre, 3, 10, 2, 4, me);
  EXPECT_FLOAT_EQ(me.localRotation(), 100.f) << "360 / 4 × (2 − 1) + 10";
  EXPECT_EQ(me.position(), Vec2{}) << "the forward axis of a node turned about z has no part on the plane";
  EXPECT_FLOAT_EQ(centre.localRotation(), 15.f) << "the centre's rotation is given back";
  eng::LogCapture cap;
  Common::围攻某人(centre, 3, 10, 2, 0, me);
  EXPECT_FALSE(cap.Entries().empty()) << "no division by a zero count";

  eng::RectTransform* a = WorldRect("A", 0, 0, 10, 10);
  eng::RectTransform* b = WorldRect("B", 30, 40, 40, 50);
  auto* stick = MakeRect("stick", canvas_->gameObject(), {1, 1})->gameObject()->AddComponent<eng::Image>();
  float length = 0;
  // The centres (5, 5) and (35, 45) are 30 and 40 apart, so the length is 50. It comes back
  // through the last argument.
  Common::木棍链接两个节点(*a, *b, *stick, 4, length);
  EXPECT_FLOAT_EQ(length, 50.f);
  EXPECT_EQ(stick->rectTransform()->anchoredPosition(), a->anchoredPosition());
}

}  // namespace
