/*
 * Tests the delayed form of the presets, which waits, activates the body, runs an optional start
 * action and then plays the preset, as well as the endless loops. A delayed call returns a pair
 * whose first tween is the wait; clearing the pair cuts the wait short or stops a loop. The delays
 * and the hovering loop are also run with the game paused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/effects/UI动效.h"

namespace {

class UI动效延迟Test : public test::UiKitTest {
 protected:
  eng::RectTransform* Hidden() {
    eng::RectTransform* e = Element();
    e->gameObject()->SetActive(false);
    return e;
  }
};

// Even a delay of 0 goes through the wait, so the pair holds just its first tween and the body
// stays hidden until a frame has run.
TEST_F(UI动效延迟Test, DelayZeroShowsTheBodyOnTheNextFrame) {
  eng::RectTransform* e = Hidden();
  int calls = 0;
  动效对 p = UI动效::动效(e->gameObject(), 打开方式::轻微弹跳快, 0.f, [&] { ++calls; });
  EXPECT_TRUE(p.first.IsActive());
  EXPECT_TRUE(p.second.empty());
  EXPECT_FALSE(e->gameObject()->activeSelf()) << "never inside the call";
  Frames(1);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->localScale(), eng::Vec2(0, 0)) << "the preset has begun";
  Seconds(0.42f);
  EXPECT_EQ(calls, 1);
}

TEST_F(UI动效延迟Test, DelayCountsRealTimeDuringAPause) {
  ctx().time().set_timeScale(0.f);
  eng::RectTransform* e = Hidden();
  UI动效::动效(e->gameObject(), 打开方式::无, 0.5f, nullptr);
  Seconds(0.45f);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(e->gameObject()->activeSelf());
}

// The three calls cover opening, opening with a start action, and closing. The body goes before
// the waits end, so neither the start action nor a finish callback may run.
TEST_F(UI动效延迟Test, ABodyDestroyedDuringTheDelayPlaysNothing) {
  eng::RectTransform* e = Hidden();
  int calls = 0;
  UI动效::动效(e->gameObject(), 打开方式::无, 0.2f, [&] { ++calls; });
  UI动效::动效(e->gameObject(), 打开方式::无, 0.2f, [&] { ++calls; }, [&] { ++calls; });
  UI动效::动效(e->gameObject(), 关闭方式::无, 0.2f, [&] { ++calls; });
  eng::Destroy(e->gameObject());
  Seconds(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(UI动效延迟Test, StartActionRunsBetweenActivationAndThePreset) {
  eng::RectTransform* e = Hidden();
  std::vector<std::string> order;
  UI动效::动效(
      e->gameObject(), 打开方式::硬弹动, 0.1f,
      [&] {
        // An unscaled body proves that the preset has not yet set its start scale of 0, while
        // being shown proves that activation came first.
        order.push_back(std::string("开始 ") + (e->gameObject()->activeSelf() ? "shown" : "hidden") +
                        (e->localScale().x == 1.f ? " unscaled" : " shrunk"));
      },
      [&] { order.push_back("完成"); });
  Seconds(0.12f);
  EXPECT_EQ(order, std::vector<std::string>{"开始 shown unscaled"});
  Seconds(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"开始 shown unscaled", "完成"}));
}

// The body is hidden as soon as the delay ends, yet the callback still waits out the 0.2 s of the
// closing preset.
TEST_F(UI动效延迟Test, DelayedHideVanishesAtOnceAndReportsWhenThePresetEnds) {
  eng::RectTransform* e = Element();
  int calls = 0;
  UI动效::动效(e->gameObject(), 关闭方式::放大缩小, 0.3f, [&] { ++calls; });
  Seconds(0.3f);
  Frames(1);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_EQ(calls, 0);
  Seconds(0.2f);
  EXPECT_EQ(calls, 1);
}

// The delayed form takes the target scale before the period, 1.3 then 0.5; the direct loop call
// takes the period first.
TEST_F(UI动效延迟Test, DelayedLoopActivatesAndStartsTheLoop) {
  eng::RectTransform* e = Hidden();
  UI动效::动效(e->gameObject(), 循环方式::大小呼吸, 1.3f, 0.5f, 0.1f);
  Seconds(0.1f);
  Frames(1);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  Seconds(0.5f);
  EXPECT_NEAR(e->localScale().x, 1.3f, 0.01f);
}

// Clearing does not cancel the opening: it ends the 5 s wait early, and the preset then takes its
// usual 0.8 s.
TEST_F(UI动效延迟Test, ClearingAWaitingDelayStartsThePresetAtOnce) {
  eng::RectTransform* e = Hidden();
  int calls = 0;
  动效对 p = UI动效::动效(e->gameObject(), 打开方式::扭动, 5.f, [&] { ++calls; });
  UI动效::清除动效(p);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->localScale(), eng::Vec2(0, 0));
  EXPECT_FALSE(p.first.IsActive());
  Seconds(0.82f);
  EXPECT_EQ(calls, 1) << "the group it started runs to its end";
}

TEST_F(UI动效延迟Test, BreathingGrowsForOnePeriodAndShrinksForTheNextAndEndsAtOne) {
  eng::RectTransform* e = Element();
  eng::Tween loop = UI动效::循环(e, 循环方式::大小呼吸, 0.5f, 1.2f);
  Seconds(0.5f);
  EXPECT_NEAR(e->localScale().x, 1.2f, 1e-3f);
  Seconds(0.5f);
  EXPECT_NEAR(e->localScale().x, 1.f, 1e-3f);
  // At 1.75 s the loop is half way through its second shrink, so the return to scale 1 below comes
  // from the clearing.
  Seconds(0.75f);
  EXPECT_GT(e->localScale().x, 1.05f);
  动效对 pair{eng::Tween(), loop};
  UI动效::清除动效(pair);
  EXPECT_FALSE(loop.IsActive()) << "an endless loop is simply stopped";
  EXPECT_EQ(e->localScale(), eng::Vec2(1, 1));
}

// The height is a target, not a distance: from 20 the element goes to 50, not 70. At 0.75 s it is
// on its way back, and killing the loop does not restore its place.
TEST_F(UI动效延迟Test, HoveringReachesTheHeightInHalfAPeriodAndStaysWhereStopped) {
  eng::RectTransform* e = Element({10, 20});
  ctx().time().set_timeScale(0.f);
  eng::Tween loop = UI动效::循环(e, 循环方式::上下悬浮, 1.f, 50.f);
  Seconds(0.5f);
  EXPECT_NEAR(e->anchoredPosition().y, 50.f, 1e-3f) << "an absolute height";
  Seconds(0.25f);
  const float y = e->anchoredPosition().y;
  EXPECT_GT(y, 20.f);
  EXPECT_LT(y, 50.f);
  loop.Kill();
  Frames(3);
  EXPECT_FLOAT_EQ(e->anchoredPosition().y, y);
}

TEST_F(UI动效延迟Test, AnUnknownLoopStartsNothing) {
  eng::RectTransform* e = Element();
  EXPECT_TRUE(UI动效::循环(e, static_cast<循环方式>(2), 1.f, 2.f).empty());
}

}  // namespace
