/*
 * Spins a prize wheel frame by frame and checks where the pointer stops, which sector the callback
 * reports and how weights limit the draw. A spin picks a sector and an angle inside it, adds five
 * full turns, and moves the pointer by initial_speed degrees a frame until the target is reached.
 * Sectors of zero width, such as {5, 5}, fix the stop angle where a test needs exact numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/wheel.h"

namespace {

class wheelTest : public test::UiKitTest {
 protected:
  // Four sectors of 90 degrees.
  wheel* Wheel(float speed = 20.f) {
    eng::RectTransform* root = Element({0, 0}, {300, 300});
    auto* w = root->gameObject()->AddComponent<wheel>();
    pointer_ = test::MakeRect("指针", root->gameObject(), {20, 120})->gameObject()->AddComponent<eng::Image>();
    w->zhiZhen.Set(pointer_);
    w->angles = {{0, 90}, {90, 180}, {180, 270}, {270, 360}};
    w->initial_speed = speed;
    return w;
  }
  float Angle() const { return pointer_->gameObject()->transform().localRotation(); }
  // fmod keeps the sign, so a negative angle is lifted by one turn: -30 becomes 330, which is
  // sector 3.
  static int SectorOf(float angle) {
    float a = std::fmod(angle, 360.f);
    if (a < 0) a += 360.f;
    return static_cast<int>(a / 90.f);
  }

  eng::Image* pointer_ = nullptr;
};

TEST_F(wheelTest, TheSpinTurnsWholeStepsThenTheRestAndCallsBackOnce) {
  wheel* w = Wheel(20.f);
  w->angles = {{5, 5}};  // one sector that lands exactly on 5 degrees
  std::vector<int> got;
  // The capture has to exist before SetUp, because the draw is logged inside that call.
  eng::LogCapture log;
  w->SetUp([&](int s) { got.push_back(s); });
  EXPECT_TRUE(log.Contains("随机到=0"));
  EXPECT_FLOAT_EQ(w->targetAngle, 1805.f) << "5 + five full turns";
  Frames(90);
  EXPECT_FLOAT_EQ(Angle(), 1800.f) << "90 steps of 20 degrees";
  EXPECT_TRUE(got.empty());
  Frames(1);
  EXPECT_FLOAT_EQ(Angle(), 1805.f) << "then the last 5";
  EXPECT_EQ(got, std::vector<int>{0});
  Frames(10);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(wheelTest, TheTargetIsCountedFromWhereThePointerStands) {
  wheel* w = Wheel(1000.f);
  pointer_->gameObject()->transform().set_localRotation(-30.f);  // 330
  w->angles = {{100, 100}};
  w->SetUp(nullptr);
  // That is 1570 degrees to go; from -30 the pointer ends at 1540, four turns plus 100.
  EXPECT_FLOAT_EQ(w->targetAngle, 100 - 330 + 1800);
}

TEST_F(wheelTest, UniformSpinsStopInsideTheDrawnSector) {
  wheel* w = Wheel(100.f);
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    int got = -1;
    w->SetUp([&](int s) { got = s; });
    // A spin covers at most 2160 degrees, which is 22 frames at 100 a frame, so 30 frames finish
    // it.
    Frames(30);
    ASSERT_NE(got, -1);
    EXPECT_EQ(SectorOf(Angle()), got);
    seen.insert(got);
  }
  EXPECT_EQ(seen.size(), 4u) << "every sector comes up";
}

TEST_F(wheelTest, WeightedSpinsFollowTheWeights) {
  struct Row {
    std::vector<int> weights;
    std::set<int> allowed;
  };
  const std::vector<Row> rows = {
      {{0, 0, 5, 0}, {2}},
      {{0, 3}, {1}},  // missing weights never win
      {{0, 0, 0, 0}, {0}},
      {{}, {0}},
      {{1, 1, 0, 0}, {0, 1}},
  };
  for (const Row& r : rows) {
    // Wheel() also points pointer_ at the new image, so Angle() reads the newest wheel.
    wheel* w = Wheel(200.f);
    for (int i = 0; i < 20; ++i) {
      int got = -1;
      w->SetUpRandom(r.weights, [&](int s) { got = s; });
      Frames(20);
      EXPECT_TRUE(r.allowed.count(got)) << "got sector " << got;
      EXPECT_EQ(SectorOf(Angle()), got);
    }
  }
}

TEST_F(wheelTest, ANewSpinDuringASpinReplacesTargetAndCallback) {
  wheel* w = Wheel(10.f);
  int first = 0, second = 0;
  w->angles = {{45, 45}, {200, 200}};
  w->SetUpRandom({1, 0}, [&](int) { ++first; });
  Frames(5);
  // Five frames have brought the pointer to 50, so the new distance is 200 - 50 + 1800 = 1950
  // degrees, or 195 frames, well inside the 400 below.
  w->SetUpRandom({0, 1}, [&](int) { ++second; });
  Frames(400);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(std::fmod(Angle(), 360.f), 200.f, 1e-2f);
}

}  // namespace
