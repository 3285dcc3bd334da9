/*
 * Plays the opening presets on a fresh element and checks them from tables: duration and resting
 * state, the state set at the call, and the scale on each frame against a separately computed key
 * curve. The later tests cover single rules: pause, effects switched off, unknown values, canvas
 * groups, rotation and the presets that start from the pointer. Those last ones need the pointer
 * placed before the preset is called. Elements are destroyed at the end of a table row so that the
 * next one starts from a clean canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/support/UiKitTest.h"

namespace {

class UI动效出现Test : public test::UiKitTest {
 protected:
  // The pointer at a screen point (pixels from the bottom left), as the
  // next preset reads it.
  void PointerAt(eng::Vec2 screen) {
    eng::Input::InjectMouseMove(screen);
    Frames(1);
  }
  static float Rotation(eng::RectTransform* e) { return e->gameObject()->transform().localRotation(); }
  static eng::CanvasGroup* Group(eng::RectTransform* e) { return e->gameObject()->GetComponent<eng::CanvasGroup>(); }
};

// The end place defaults to the start place (10, 20), as most presets return there; value 4 is the
// exception and comes to rest at (0, 0).
struct 出现行 {
  int 值;
  float 时长;           // until the callback; 0: at once
  eng::Vec2 终点{10, 20};  // anchored position at the end
};

// Every value of the plain dispatcher with its duration and end place;
// values without a preset of their own (1, 2, 31, 36 and unknown ones) play
// the 0.8 s bounce.
const std::vector<出现行> k出现表 = {
    {0, 0},      {1, 0.8f},   {2, 0.8f},   {3, 0.3f},   {4, 0.8f, {0, 0}}, {5, 0.5f},   {6, 0.8f},
    {7, 0.8f},   {8, 0.6f},   {9, 0.3f},   {10, 0.6f},  {11, 0.6f},        {12, 0.5f},  {13, 0.5f},
    {14, 0.5f},  {15, 0.5f},  {16, 0.8f},  {17, 0.8f},  {18, 0.8f},        {19, 0.8f},  {20, 0.5f},
    {21, 0.5f},  {22, 0.5f},  {23, 0.5f},  {24, 0.8f},  {25, 0.8f},        {26, 0.8f},  {27, 0.8f},
    {28, 0.2f},  {29, 0.4f},  {30, 2.0f},  {31, 0.8f},  {32, 0.5f},        {33, 0.5f},  {34, 0.5f},
    {35, 0.5f},  {36, 0.8f},  {37, 0.8f},  {-1, 0.8f},
};

// The callback is pinned to within a frame or so of the duration: none at one frame before it,
// exactly one at a frame after. A second call in that span would also fail.
TEST_F(UI动效出现Test, EveryPresetCallsBackOnceAtItsEndAndLeavesTheElementAtRest) {
  for (const 出现行& row : k出现表) {
    SCOPED_TRACE("打开方式 " + std::to_string(row.值));
    eng::RectTransform* e = Element();
    int calls = 0;
    eng::Tween t = UI动效::出现(e, static_cast<打开方式>(row.值), [&] { ++calls; });
    // A preset of duration 0 must have reported inside the call and hands back an empty tween, so
    // there are no frames to wait for.
    if (row.时长 == 0) {
      EXPECT_EQ(calls, 1);
      EXPECT_TRUE(t.empty());
    } else {
      EXPECT_TRUE(t.IsActive());
      Frames(FramesOf(row.时长) - 1);
      EXPECT_EQ(calls, 0) << "not before its duration";
      Frames(2);
      EXPECT_EQ(calls, 1);
      EXPECT_FALSE(t.IsActive());
    }
    Frames(1);  // removed components go at the end of a frame
    EXPECT_NEAR(e->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(e->localScale().y, 1.f, 1e-4f);
    // A full turn may come to rest at 360 degrees instead of 0, so the angle is compared by its
    // remainder.
    EXPECT_NEAR(std::fmod(Rotation(e), 360.f), 0.f, 1e-3f);
    EXPECT_EQ(e->pivot(), eng::Vec2(0.5f, 0.5f));
    EXPECT_NEAR(e->anchoredPosition().x, row.终点.x, 1e-3f);
    EXPECT_NEAR(e->anchoredPosition().y, row.终点.y, 1e-3f);
    EXPECT_EQ(Group(e), nullptr) << "no canvas group is left behind";
    eng::Destroy(e->gameObject());
  }
}

// An edge preset moves the pivot and the place together to keep that edge still. For value 32 the
// pivot x goes from 0.5 to 0, which is 0.5 × 200 = 100 units, so x becomes 10 − 100 = −90. The
// short fly-ins start 200 away: 20 − 200 = −180 for value 20.
struct 起点行 {
  int 值;
  eng::Vec2 缩放;
  eng::Vec2 位置;
  float 旋转 = 0;
  float 透明度 = -1;  // the canvas group's alpha; -1: none
  eng::Vec2 轴心{0.5f, 0.5f};
};

// The element sits at (10, 20) with 200 × 100 on a 720 × 1280 canvas, so
// the long fly-ins start 100 + 720 across or 50 + 1280 up or down.
const std::vector<起点行> k起点表 = {
    {2, {0, 0}, {10, 20}},
    {4, {0, 0}, {10, 220}},
    {8, {0.8f, 0.8f}, {10, 320}},
    {11, {0, 0}, {10, 20}},
    {12, {1, 1}, {10, 20 - 1330}},
    {13, {1, 1}, {10, 20 + 1330}},
    {14, {1, 1}, {10 - 820, 20}},
    {15, {1, 1}, {10 + 820, 20}},
    {16, {1, 1}, {10, 20 - 1330}, 0, 0},
    {19, {1, 1}, {10 + 820, 20}, 0, 0},
    {20, {1, 1}, {10, -180}},
    {21, {1, 1}, {10, 220}},
    {22, {1, 1}, {210, 20}},
    {23, {1, 1}, {-190, 20}},
    {26, {1, 1}, {210, 20}, 0, 0},
    {27, {1, 1}, {-190, 20}, 0, 0},
    {28, {1, 1}, {10, 20}, 0, 0},
    {30, {0, 0}, {10, 20}},
    {32, {0, 1}, {-90, 20}, 0, -1, {0, 0.5f}},
    {33, {0, 1}, {110, 20}, 0, -1, {1, 0.5f}},
    {34, {1, 0}, {10, 70}, 0, -1, {0.5f, 1}},
    {35, {1, 0}, {10, -30}, 0, -1, {0.5f, 0}},
};

// No frame runs between the call and the checks, so a start state set on the first update would
// fail here; otherwise the element would show for a frame in its final place.
TEST_F(UI动效出现Test, TheStartStateIsSetAtOnce) {
  for (const 起点行& row : k起点表) {
    SCOPED_TRACE("打开方式 " + std::to_string(row.值));
    eng::RectTransform* e = Element();
    // The tilt gives the rotating presets 11 and 30 something to reset: both must start from 0.
    // The other rows do not check the angle.
    e->gameObject()->transform().set_localRotation(30.f);
    eng::Tween t = UI动效::出现(e, static_cast<打开方式>(row.值), nullptr);
    EXPECT_EQ(e->localScale(), row.缩放);
    EXPECT_NEAR(e->anchoredPosition().x, row.位置.x, 1e-3f);
    EXPECT_NEAR(e->anchoredPosition().y, row.位置.y, 1e-3f);
    if (row.值 == 11 || row.值 == 30) {
      EXPECT_FLOAT_EQ(Rotation(e), row.旋转);
    }
    EXPECT_EQ(e->pivot(), row.轴心);
    if (row.透明度 < 0) {
      EXPECT_EQ(Group(e), nullptr);
    } else {
      ASSERT_NE(Group(e), nullptr);
      EXPECT_FLOAT_EQ(Group(e)->alpha(), row.透明度);
    }
    // The tween is stopped before its element goes, as the preset is cut off here at its very
    // start.
    t.Kill();
    eng::Destroy(e->gameObject());
    Frames(1);
  }
}

using 键表 = std::vector<std::pair<float, float>>;

// A key curve with flat tangents, evaluated on its own: each segment eases
// from one key value to the next by 3s² − 2s³.
float Hermite(const 键表& keys, float t) {
  // The key list must not be empty and its times must rise strictly, or a segment would have no
  // length to divide by. Times outside the keys hold the first or last value.
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key not before t, so the segment runs from the key before it. On kHard, t
    // = 0.075 gives s = 0.5, and the value is half of 1.05, or 0.525.
    if (t > keys[i].first) continue;
    const auto [t0, v0] = keys[i - 1];
    const auto [t1, v1] = keys[i];
    const float s = (t - t0) / (t1 - t0);
    return v0 + (v1 - v0) * (3 * s * s - 2 * s * s * s);
  }
  return keys.back().second;
}

struct 曲线行 {
  int 值;
  float 时长;
  键表 x, y;
};

// X and Y share their values, but the first two turning points come 0.05 later on Y, so the
// element is briefly out of proportion. Testing both axes catches a swap of the two curves.
const 键表 kBounceX = {{0, 0}, {0.3f, 1.1f}, {0.6f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}};
const 键表 kBounceY = {{0, 0}, {0.35f, 1.1f}, {0.65f, 0.95f}, {0.8f, 1.02f}, {0.9f, 0.99f}, {1, 1}};
const 键表 kHard = {{0, 0}, {0.15f, 1.05f}, {0.2f, 0.98f}, {0.3f, 1}};

// The scale presets with their duration and X and Y key curves; a curve
// ending before 1 (Hard) is stretched over the whole duration.
const std::vector<曲线行> k曲线表 = {
    {2, 0.8f, kBounceX, kBounceY},
    {29, 0.4f, kBounceX, kBounceY},
    {3, 0.3f, {{0, 0}, {0.5f, 1.08f}, {0.8f, 0.97f}, {1, 1}}, {{0, 0}, {0.55f, 1.08f}, {0.85f, 0.97f}, {1, 1}}},
    {4, 0.8f, {{0, 0}, {0.2f, 1.05f}, {0.5f, 0.98f}, {1, 1}}, {{0, 0}, {0.25f, 1.05f}, {0.55f, 0.98f}, {1, 1}}},
    {5, 0.5f, kHard, kHard},
    {6, 0.8f, {{0, 0}, {0.2f, 1.2f}, {0.35f, 0.9f}, {0.5f, 1.05f}, {0.65f, 0.98f}, {1, 1}},
     {{0, 0}, {0.25f, 1.2f}, {0.4f, 0.9f}, {0.55f, 1.05f}, {0.7f, 0.98f}, {1, 1}}},
    {7, 0.8f, {{0, 0}, {0.2f, 1.3f}, {0.4f, 0.8f}, {0.6f, 1.1f}, {0.8f, 0.95f}, {1, 1}},
     {{0, 0}, {0.25f, 1.3f}, {0.45f, 0.8f}, {0.65f, 1.1f}, {0.85f, 0.95f}, {1, 1}}},
    {11, 0.6f, {{0, 0}, {0.5f, 1.1f}, {1, 1}}, {{0, 0}, {0.5f, 1.1f}, {1, 1}}},
};

// The time fraction is scaled by the last key's time. For Hard at frame 15 of 30, u = 0.25 / 0.5 =
// 0.5 and the curve is read at 0.5 × 0.3 = 0.15, its peak of 1.05. The last frame is left to the
// resting-state test.
TEST_F(UI动效出现Test, ScaleFollowsThePresetsKeyCurvesOnEachAxis) {
  for (const 曲线行& row : k曲线表) {
    SCOPED_TRACE("打开方式 " + std::to_string(row.值));
    eng::RectTransform* e = Element();
    UI动效::出现(e, static_cast<打开方式>(row.值), nullptr);
    const int frames = FramesOf(row.时长);
    for (int f = 1; f < frames; ++f) {
      Frames(1);
      const float u = static_cast<float>(f) / 60.f / row.时长;
      EXPECT_NEAR(e->localScale().x, Hermite(row.x, u * row.x.back().first), 2e-3f) << "frame " << f;
      EXPECT_NEAR(e->localScale().y, Hermite(row.y, u * row.y.back().first), 2e-3f) << "frame " << f;
    }
    eng::Destroy(e->gameObject());
    Frames(2);
  }
}

// With the time scale at 0, a preset on game time would stay at its start of scale 0.8 and height
// 320. Half way through it must have left both, and 0.65 s is past its 0.6 s.
TEST_F(UI动效出现Test, PresetsPlayOnRealTimeWhileTheGameIsPaused) {
  ctx().time().set_timeScale(0.f);
  eng::RectTransform* e = Element();
  int calls = 0;
  UI动效::出现(e, 打开方式::从顶部落下并轻微弹跳, [&] { ++calls; });
  Seconds(0.3f);
  EXPECT_GT(e->localScale().x, 0.8f);
  EXPECT_LT(e->anchoredPosition().y, 320.f);
  Seconds(0.35f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e->anchoredPosition(), eng::Vec2(10, 20));
}

TEST_F(UI动效出现Test, WithEffectsOffTheDispatchersOnlyCallBack) {
  Effects(false);
  eng::RectTransform* e = Element();
  // A scale that is neither 0 nor 1 shows up both a preset's start state and a reset to the
  // resting scale.
  e->set_localScale({0.5f, 0.5f});
  int calls = 0;
  EXPECT_TRUE(UI动效::出现(e, 打开方式::上飞入, [&] { ++calls; }).empty());
  EXPECT_TRUE(UI动效::出现(e, 打开方式::点击处放大, {5, 5}, [&] { ++calls; }, 0.3f).empty());
  EXPECT_TRUE(UI动效::关闭(e, 关闭方式::渐隐, [&] { ++calls; }).empty());
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(e->localScale(), eng::Vec2(0.5f, 0.5f)) << "the element is not touched";
  EXPECT_EQ(e->anchoredPosition(), eng::Vec2(10, 20));
  EXPECT_EQ(Group(e), nullptr);
}

TEST_F(UI动效出现Test, UnknownValuesPlayTheDefaultAndWarnOncePerValue) {
  eng::LogCapture log;
  eng::RectTransform* e = Element();
  UI动效::出现(e, static_cast<打开方式>(40), nullptr);
  UI动效::出现(e, static_cast<打开方式>(40), nullptr);
  UI动效::出现(e, static_cast<打开方式>(-3), nullptr);
  UI动效::出现(e, 打开方式::轻微弹跳, nullptr);
  UI动效::关闭(e, static_cast<关闭方式>(12), nullptr);
  UI动效::关闭(e, static_cast<关闭方式>(12), nullptr);
  int warnings = 0;
  // The comparison adds 1 for a warning and 0 for other levels. Six calls give three warnings: the
  // repeats of 40 and 12 add none, and neither does the known preset.
  for (const auto& [level, text] : log.Entries()) warnings += level == eng::LogLevel::Warning;
  EXPECT_EQ(warnings, 3) << "40, -3 and the close value 12, each once";
  EXPECT_TRUE(log.ContainsSubstring("40"));
  EXPECT_TRUE(log.ContainsSubstring("12"));
}

// The group found on the element is reused: its alpha drops from 0.4 to 0 and rises to 1, and the
// same component is still there afterwards. The plain fade-in differs, as it takes the group away.
TEST_F(UI动效出现Test, FadingFlyInKeepsACanvasGroupTheElementAlreadyHad) {
  eng::RectTransform* e = Element();
  auto* own = e->gameObject()->AddComponent<eng::CanvasGroup>();
  own->set_alpha(0.4f);
  UI动效::出现(e, 打开方式::左飞入短距渐显, nullptr);
  EXPECT_FLOAT_EQ(own->alpha(), 0.f);
  Seconds(0.4f);
  EXPECT_GT(own->alpha(), 0.f);
  EXPECT_LT(e->anchoredPosition().x, 210.f) << "heading left";
  Seconds(0.45f);
  ASSERT_EQ(Group(e), own);
  EXPECT_FLOAT_EQ(own->alpha(), 1.f);
}

TEST_F(UI动效出现Test, FadeInRemovesEvenACanvasGroupTheElementHad) {
  eng::RectTransform* e = Element();
  e->gameObject()->AddComponent<eng::CanvasGroup>();
  UI动效::渐显(e, nullptr);
  Seconds(0.25f);
  EXPECT_EQ(Group(e), nullptr);
}

// The canvas is 720 wide around its centre, so its left edge is at −360. The 25 frames sampled
// stay inside the flight. This one travels right, whereas the short fading one named with the same
// direction travels left.
TEST_F(UI动效出现Test, LongFlyInComesFromBeyondTheCanvasEdgeInItsDirection) {
  eng::RectTransform* e = Element({0, 0});
  UI动效::左飞入(e, nullptr);
  float last = e->anchoredPosition().x;
  EXPECT_LT(last, -360.f) << "left of the canvas";
  for (int i = 0; i < 5; ++i) {
    Frames(5);
    EXPECT_GT(e->anchoredPosition().x, last) << "moving right";
    last = e->anchoredPosition().x;
  }
}

TEST_F(UI动效出现Test, RotatingPresetsTurnAFullTurnOrTheShortWay) {
  eng::RectTransform* e = Element();
  UI动效::旋转放大(e, nullptr);
  // At half time out-cubic has covered 1 − 0.5³ = 0.875 of the turn, about 315 degrees. The tap
  // version below starts at 45 degrees and turns back towards 0, so its angle has to stay between
  // the two.
  Seconds(0.3f);
  EXPECT_GT(Rotation(e), 180.f) << "a full turn, out-cubic: past half way at half time";

  eng::RectTransform* f = Element();
  PointerAt({360, 640});
  UI动效::点击处旋转放大(f, nullptr);
  EXPECT_FLOAT_EQ(Rotation(f), 45.f);
  Seconds(0.3f);
  EXPECT_GT(Rotation(f), 0.f);
  EXPECT_LT(Rotation(f), 45.f);
}

// Two parts of different length run together: the bounce is over by 0.85 s while the turn goes on,
// and the callback waits for the longer one, done by 2.05 s.
TEST_F(UI动效出现Test, StrongBounceWithTurnReportsAfterTheTurn) {
  eng::RectTransform* e = Element();
  int calls = 0;
  UI动效::强烈弹动加旋转(e, [&] { ++calls; });
  Seconds(0.85f);
  EXPECT_NEAR(e->localScale().x, 1.f, 1e-4f) << "the bounce has settled";
  EXPECT_EQ(calls, 0);
  EXPECT_GT(Rotation(e), 0.f);
  Seconds(1.2f);
  EXPECT_EQ(calls, 1);
}

// No frame runs between the calls, so the move can stop being active only because a call killed
// it. The last argument decides that: false spares the element's other tweens, true ends them.
TEST_F(UI动效出现Test, ButtonBounceLeavesOtherTweensRunning) {
  eng::RectTransform* e = Element();
  eng::Tween move = eng::DOAnchorPosX(*e, 300.f, 1.f).SetUpdate(true);
  UI动效::强烈弹动核心(e, nullptr, false);
  EXPECT_TRUE(move.IsActive());
  UI动效::强烈弹动核心(e, nullptr, true);
  EXPECT_FALSE(move.IsActive()) << "自杀 stops the element's own tweens";
}

// The parent's origin is its centre, so (460, 700) becomes (460 − 360, 700 − 640) = (100, 60).
// Without a parent rectangle the answer is zero, not the raw screen point.
TEST_F(UI动效出现Test, ClickPointIsThePointerInTheParentsSpace) {
  eng::RectTransform* e = Element();
  PointerAt({460, 700});
  EXPECT_EQ(UI动效::获取屏幕点击坐标(e), eng::Vec2(100, 60));
  eng::GameObject* loose = eng::GameObject::Create("无父");
  auto* r = loose->AddComponent<eng::RectTransform>();
  EXPECT_EQ(UI动效::获取屏幕点击坐标(r), eng::Vec2(0, 0)) << "no parent rectangle";
}

// The pivot is 0.5 plus the tap's distance from the centre over the size, held to 0 to 1: 50 / 200
// gives 0.75, while −1000 / 200 gives −4.5 and becomes 0. A size of 0 gives pivot 0 here; the
// shrink to the tap leaves it at 0.5 and does not clamp.
struct 轴心行 {
  eng::Vec2 点击;  // screen point
  eng::Vec2 尺寸;
  eng::Vec2 轴心;  // pivot while zooming
};

// The element sits at (10, 20) on the canvas, whose centre is the screen
// point (360, 640).
const std::vector<轴心行> k轴心表 = {
    {{370 + 50, 660 + 25}, {200, 100}, {0.75f, 0.75f}},  // inside: a quarter right and up
    {{370 - 1000, 660}, {200, 100}, {0, 0.5f}},          // far left: clamped to the edge
    {{370, 660 + 1000}, {200, 100}, {0.5f, 1}},          // far up: clamped
    {{370 + 50, 660}, {0, 100}, {0, 0.5f}},              // no width: pivot x 0
};

TEST_F(UI动效出现Test, ClickPointZoomGrowsFromTheTapWithAClampedPivot) {
  for (const 轴心行& row : k轴心表) {
    eng::RectTransform* e = Element({10, 20}, row.尺寸);
    PointerAt(row.点击);
    int calls = 0;
    eng::Vec2 pivotAtCallback;
    // Reads the pivot inside the callback, since a check after the frames could not tell whether
    // it was restored before or after the report.
    UI动效::出现(e, 打开方式::点击处为轴心放大, [&] {
      ++calls;
      pivotAtCallback = e->pivot();
    });
    EXPECT_NEAR(e->pivot().x, row.轴心.x, 1e-4f);
    EXPECT_NEAR(e->pivot().y, row.轴心.y, 1e-4f);
    EXPECT_EQ(e->anchoredPosition(), eng::Vec2(10, 20)) << "not moved without 移动到点击处";
    EXPECT_EQ(e->localScale(), eng::Vec2(0, 0));
    Seconds(0.32f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pivotAtCallback, eng::Vec2(0.5f, 0.5f)) << "the pivot is back before the callback";
    eng::Destroy(e->gameObject());
  }
}

// The tap is (100, 50) in the canvas. One counter runs through the three parts, so each expected
// count includes the earlier callbacks.
TEST_F(UI动效出现Test, ClickPointDispatcherMovesToTheTapForOneValueOnly) {
  PointerAt({360 + 100, 640 + 50});
  eng::RectTransform* a = Element();
  int calls = 0;
  UI动效::出现(a, 打开方式::点击处放大, {5, -5}, [&] { ++calls; }, 0.9f);
  EXPECT_EQ(a->anchoredPosition(), eng::Vec2(105, 45)) << "moved to the tap plus the offset";
  Seconds(0.32f);
  EXPECT_EQ(calls, 1) << "0.3 s whatever the duration given";

  eng::RectTransform* b = Element();
  UI动效::出现(b, 打开方式::点击处放大慢, {5, -5}, [&] { ++calls; }, 0.6f);
  EXPECT_EQ(b->anchoredPosition(), eng::Vec2(100, 50)) << "at the tap, no offset";
  // Nothing may come at 0.5 s, which rules out the fixed 0.3 s of the first preset; 0.62 s is just
  // past the 0.6 s passed in.
  Seconds(0.5f);
  EXPECT_EQ(calls, 1);
  Seconds(0.12f);
  EXPECT_EQ(calls, 2) << "the duration given";

  eng::RectTransform* c = Element();
  UI动效::出现(c, 打开方式::上飞入, {5, -5}, [&] { ++calls; }, 0.3f);
  EXPECT_EQ(c->anchoredPosition(), eng::Vec2(10, 20)) << "others bounce in place";
  // The 0.3 s passed in is ignored here as well: the wait covers the default bounce of 0.8 s.
  Seconds(0.82f);
  EXPECT_EQ(calls, 3);
}

TEST_F(UI动效出现Test, EdgeScaleInRestoresPlaceAndPivotBeforeCallingBack) {
  eng::RectTransform* e = Element();
  // A scale other than 1 shows that the preset grows to the element's own width: x runs from 0 to
  // 1.5 while y stays at 1.5 throughout.
  e->set_localScale({1.5f, 1.5f});
  eng::Vec2 seen;
  eng::Vec2 pivotSeen;
  UI动效::从右侧横向放大(e, [&] {
    seen = e->anchoredPosition();
    pivotSeen = e->pivot();
  });
  EXPECT_EQ(e->localScale(), eng::Vec2(0, 1.5f));
  Seconds(0.25f);
  EXPECT_GT(e->localScale().x, 0.f);
  EXPECT_LT(e->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(e->localScale().y, 1.5f);
  Seconds(0.27f);
  EXPECT_EQ(seen, eng::Vec2(10, 20));
  EXPECT_EQ(pivotSeen, eng::Vec2(0.5f, 0.5f));
  EXPECT_EQ(e->localScale(), eng::Vec2(1.5f, 1.5f)) << "back to the scale it had";
}

}  // namespace
