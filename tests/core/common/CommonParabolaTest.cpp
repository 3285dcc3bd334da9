/*
 * Checks the curved flights and the arc paths in Common. One kind of flight runs by itself over
 * the frames and reports through callbacks; the other is stepped by its caller, who passes the
 * current time and reads the outcome from an info record. Fixed frame lengths make every time
 * value predictable, and positions are compared with a quadratic Bézier curve computed here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/common/Common.h"
#include "tests/core/common/CommonFixture.h"

namespace {

using commontest::ExpectNear;
using eng::Vec2;

class CommonParabolaTest : public commontest::CommonTest {
 protected:
  // The reference curve: s and e are its ends and c pulls it without lying on it. It also accepts
  // t above 1, which the overshooting step below relies on.
  static Vec2 Bezier(Vec2 s, Vec2 c, Vec2 e, float t) {
    const float u = 1 - t;
    return s * (u * u) + c * (2 * u * t) + e * (t * t);
  }
};

TEST_F(CommonParabolaTest, ArcRecordSetUp) {
  Common::抛物 p;
  p.SetUp({0, 2}, {4, 6});
  EXPECT_EQ(p.startPoint, (Vec2{0, 2}));
  EXPECT_EQ(p.endPoint, (Vec2{4, 6}));
  EXPECT_EQ(p.起始点, (Vec2{0, 2}));
  EXPECT_EQ(p.目标点, (Vec2{4, 6}));
  EXPECT_EQ(p.中间, (Vec2{2, 4}));
  // The control point has the midpoint's x and half its y: 4 / 2 = 2 here, and 1 / 2 = 0.5 for the
  // flight to (4, 2) below.
  EXPECT_EQ(p.controlPoint, (Vec2{2, 2}));
  Common::提前回收抛物线信息 info{true, true, 0.2f, 0.7f};
  info.Reset();
  EXPECT_FALSE(info.完成);
  EXPECT_FALSE(info.可以回收);
  EXPECT_EQ(info.透明度, 1.f);
  EXPECT_EQ(info.Curtime, 0.f);
  // The span that the scale covers between 0.1 and 1.
  ExpectNear(Common::_diff, {0.9f, 0.9f}, 1e-7f);
}

TEST_F(CommonParabolaTest, SelfRunningFlyToGrowsHoldsShrinksAndRecycles) {
  SetFrame(0.3f);
  Frames(1);
  auto* obj = eng::GameObject::Create("火球");
  eng::Transform& t = obj->transform();
  // A scale the flight never uses, so the check after the call proves that it was overwritten.
  t.set_localScale({5, 5});
  Common::抛物 p;
  p.SetUp({0, 0}, {4, 2});
  const Vec2 S{0, 0}, C{2, 0.5f}, E{4, 2};
  std::vector<float> alpha;
  int recycled = 0;
  Common::抛物效果(p, t, [&](eng::GameObject* g) { recycled += g == obj; }, [&](float a) { alpha.push_back(a); }, 1);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.1f) << "t = 0 during the call";
  // A step sets the scale from the current time and then moves the object to the time one frame
  // later, so the position runs 0.3 ahead of the scale.
  ExpectNear(t.position(), Bezier(S, C, E, 0.3f));
  Frames(2);  // t = 0.3 and 0.6: the scale is left alone
  EXPECT_FLOAT_EQ(t.localScale().x, 0.1f) << "no step ran with 0 < t <= 0.25";
  ExpectNear(t.position(), Bezier(S, C, E, 0.9f));
  EXPECT_TRUE(alpha.empty());
  Frames(1);  // t = 0.9
  // The last quarter shrinks linearly: (1 - 0.9) / 0.25 = 0.4, so the scale is 0.1 + 0.9 × 0.4 =
  // 0.46 and the opacity is 0.4.
  EXPECT_NEAR(t.localScale().x, 0.46f, 1e-5f);
  ASSERT_EQ(alpha.size(), 1u);
  EXPECT_NEAR(alpha[0], 0.4f, 1e-5f);
  // The time is not clamped: this step carries the object past its target, and only the next one
  // sees that the duration is over and recycles it.
  ExpectNear(t.position(), Bezier(S, C, E, 1.2f), 1e-4f);
  EXPECT_EQ(recycled, 0);
  Frames(1);
  EXPECT_EQ(recycled, 1);
  Frames(3);
  EXPECT_EQ(recycled, 1);
}

TEST_F(CommonParabolaTest, SecondVariantArcsAboveTheTargetWithoutOpacity) {
  SetFrame(0.5f);
  Frames(1);
  auto* obj = eng::GameObject::Create("火球");
  Common::抛物 p;
  p.SetUp({0, 0}, {4, 2});
  bool recycled = false;
  Common::抛物效果2(p, obj->transform(), [&](eng::GameObject*) { recycled = true; }, 3, 1);
  // The control point lies 3 above the target's y, 2 + 3 = 5, at the x halfway between the ends.
  ExpectNear(obj->transform().position(), Bezier({0, 0}, {2, 5}, {4, 2}, 0.5f));
  Frames(3);
  EXPECT_TRUE(recycled);
}

TEST_F(CommonParabolaTest, ADestroyedObjectEndsTheFlyToWithoutRecycling) {
  SetFrame(0.1f);
  Frames(1);
  auto* obj = eng::GameObject::Create("火球");
  Common::抛物 p;
  p.SetUp({0, 0}, {1, 1});
  bool recycled = false;
  Common::抛物效果(p, obj->transform(), [&](eng::GameObject*) { recycled = true; }, nullptr, 1);
  Frames(3);
  eng::Destroy(obj);
  // Two seconds, well past the duration of one, so a late recycling would show.
  Frames(20);
  EXPECT_FALSE(recycled);

  auto* quick = eng::GameObject::Create("快");
  Common::抛物效果(p, quick->transform(), [&](eng::GameObject*) { recycled = true; }, nullptr, 0);
  EXPECT_EQ(quick->transform().position(), (Vec2{1, 1})) << "no duration: at the end at once";
  // The object is placed within the call; recycling is only expected by the next frame.
  Frames(1);
  EXPECT_TRUE(recycled);
}

TEST_F(CommonParabolaTest, SteppingFlyToReportsRecyclingAndOpacity) {
  SetFrame(0.1f);
  Frames(1);
  auto* obj = eng::GameObject::Create("伤害数字");
  eng::Transform& t = obj->transform();
  Common::抛物 p;
  p.SetUp({0, 0}, {10, 0});
  Common::提前回收抛物线信息 info;
  info.Reset();

  struct Case {
    float cur;
    float scale;
    bool recycle;
    float alpha;
  };
  // Duration 1 and frames of 0.1 s: t = cur + 0.1.
  const Case cases[] = {
      {0.f, 0.1f, false, 1.f},   {0.25f, 0.55f, false, 1.f}, {0.5f, 1.f, false, 1.f},
      {0.75f, 1.f, true, 1.f},   {0.8f, 0.1f + 0.9f * 0.96f, true, 0.8f},
      {0.95f, 0.1f + 0.9f * (1 - 0.64f), false, 0.2f},
  };
  // The scale and opacity follow c.cur, while the position and Curtime are already one frame on.
  // For 0.8 the shrink is 0.05 / 0.25 = 0.2: the opacity is 1 - 0.2 and the scale factor 1 - 0.2²
  // = 0.96. One info record serves all cases, so 可以回收 has to be taken back at 0.95, where the step
  // finishes.
  for (const Case& c : cases) {
    Common::提前回收抛物效果(p, t, c.cur, info, 1);
    EXPECT_NEAR(t.localScale().x, c.scale, 1e-5f) << c.cur;
    EXPECT_EQ(info.可以回收, c.recycle) << c.cur;
    EXPECT_NEAR(info.透明度, c.alpha, 1e-5f) << c.cur;
    EXPECT_NEAR(info.Curtime, c.cur + 0.1f, 1e-5f);
    EXPECT_EQ(info.完成, c.cur + 0.1f >= 1.f) << c.cur;
    ExpectNear(t.position(), Bezier({0, 0}, {5, 0}, {10, 0}, c.cur + 0.1f), 1e-4f);
  }

  // Starting at the full duration, the step goes straight to the end state, and Curtime stays at 1
  // instead of growing by a frame.
  Common::提前回收抛物效果(p, t, 1.f, info, 1);
  EXPECT_EQ(t.localScale(), Common::_min);
  EXPECT_EQ(t.position(), (Vec2{10, 0}));
  EXPECT_TRUE(info.完成);
  EXPECT_FALSE(info.可以回收);
  EXPECT_EQ(info.透明度, 0.f);
  EXPECT_EQ(info.Curtime, 1.f);
}

TEST_F(CommonParabolaTest, ArcPaths) {
  const std::vector<Vec2> arc = Common::画抛物线路径({0, 0}, {4, 0}, false, 5);
  ASSERT_EQ(arc.size(), 5u);
  // The heights follow a sine with a peak of 2: a quarter of the way along, 2 × sin 45° = √2.
  const Vec2 expected[5] = {{0, 0}, {1, std::sqrt(2.f)}, {2, 2}, {3, std::sqrt(2.f)}, {4, 0}};
  for (int i = 0; i < 5; ++i) ExpectNear(arc[static_cast<size_t>(i)], expected[i], 1e-5f);
  EXPECT_NEAR(arc[4].y, 0.f, 1e-6f);

  // A target below the start bulges downward; meeting ends use a height of 0.3.
  const std::vector<Vec2> down = Common::路径计算({0, 0}, {2, -2}, 1, 3);
  // The middle of the straight line is (1, -1), and the height of 1 is taken off instead of added.
  ExpectNear(down[1], {1, -2}, 1e-5f);
  const std::vector<Vec2> same = Common::画抛物线路径({1, 1}, {1, 1}, false, 3);
  ExpectNear(same[1], {1, 1.3f}, 1e-5f);

  // The bounce: 70 % of the points up to M, then a half-height arc from M.
  const std::vector<Vec2> bounce = Common::画抛物线路径({0, 0}, {10, 0}, true, 10);
  ASSERT_EQ(bounce.size(), 10u);
  ExpectNear(bounce[6], {7, 0}, 1e-5f);
  ExpectNear(bounce[7], {7, 0}, 1e-5f, "M ends the first arc and starts the second");
  // The second arc has three points, so bounce[8] is its middle; 2.5 is half the first arc's
  // height of 5.
  EXPECT_NEAR(Common::路径计算({7, 0}, {10, 0}, 2.5f, 3)[1].y, bounce[8].y, 1e-5f);

  // No points give an empty path, and a single point is the start.
  EXPECT_TRUE(Common::路径计算({0, 0}, {1, 1}, 1, 0).empty());
  EXPECT_EQ(Common::路径计算({3, 4}, {1, 1}, 1, 1), (std::vector<Vec2>{{3, 4}}));
}

}  // namespace
