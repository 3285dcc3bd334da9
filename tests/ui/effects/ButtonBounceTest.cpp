/*
 * Presses and releases a button through the interface driver and follows its scale frame by frame:
 * the eased shrink on press, then the click and bounce on release.
 */
#include <gtest/gtest.h>

#include "core/buttons/GameButton.h"
#include "engine/log/Log.h"
#include "tests/core/buttons/ButtonFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/support/UiKitTest.h"

// A released button with the kit's strong bounce.
namespace {

using test::UiDriver;

class ButtonBounceTest : public test::带界面<test::ButtonTest> {};

TEST_F(ButtonBounceTest, PressEasesTowardItsPressedSizeAndReleaseBouncesBack) {
  M0::GameButton* b = MakeButton();
  UiDriver::Press(Centre(b));
  // Each frame covers a tenth of what is left to 0.8: 1 − 0.02 = 0.98, then 0.98 − 0.018 = 0.962.
  EXPECT_FLOAT_EQ(Scale(b), 0.98f) << "a tenth of the way each frame";
  UiDriver::Step();
  EXPECT_FLOAT_EQ(Scale(b), 0.962f);
  UiDriver::Step(60);
  EXPECT_FLOAT_EQ(Scale(b), 0.8f) << "snaps once within 0.01";

  eng::LogCapture cap;
  UiDriver::Release();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(cap.Contains("播放音频:点击=>1"));
  EXPECT_TRUE(b->动画中);
  EXPECT_LT(Scale(b), 0.8f) << "the bounce starts from nothing";
  UiDriver::Step(30);
  EXPECT_TRUE(b->动画中) << "the per-frame easing waits for the bounce";
  UiDriver::Step(25);
  EXPECT_FALSE(b->动画中);
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
  UiDriver::Step(5);
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
}

}  // namespace
