/*
 * Checks how a game button scales, sounds, greys out and reports clicks. The fixture builds each
 * button with a label and a click counter, and a simulated pointer presses and releases at its
 * centre. Scale is read between driver steps, while sound is detected through the audio manager's
 * log line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/audio/音效管理器.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/dialogs/通用提示.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "tests/core/buttons/ButtonFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using test::UiDriver;

class GameButtonTest : public test::ButtonTest {};

TEST_F(GameButtonTest, ReleaseEasesBackWithoutBounceWhenItIsNotWantedOrAnimationsAreOff) {
  struct Case {
    const char* what;
    bool strong, animations;
  };
  // Either switch alone is enough to suppress the bounce.
  const Case cases[] = {{"强烈点击 off", false, true}, {"animations off", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animations(c.animations);
    M0::GameButton* b = MakeButton(c.what);
    b->强烈点击 = c.strong;
    UiDriver::Press(Centre(b));
    // Enough frames for the press to settle at its 0.8 scale, so the release starts from a known
    // value.
    UiDriver::Step(60);
    UiDriver::Release();
    EXPECT_FALSE(b->动画中);
    // From 0.8 towards 1, a tenth of the remaining 0.2 gives 0.82.
    EXPECT_NEAR(Scale(b), 0.82f, 1e-4f) << "a tenth of the way back in the release frame";
    UiDriver::Step(60);
    EXPECT_FLOAT_EQ(Scale(b), 1.f);
    // Removed at once, since the next case puts its button at the same place on the screen.
    eng::DestroyImmediate(b->gameObject());
  }
}

TEST_F(GameButtonTest, DisabledButtonStillClicksWithSoundButDoesNotShrink) {
  M0::GameButton* b = MakeButton();
  b->SetEnable(false);
  EXPECT_FALSE(b->SetEnable());
  eng::LogCapture cap;
  UiDriver::Press(Centre(b));
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
  UiDriver::Release();
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(cap.Contains("播放音频:点击=>1"));
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
}

TEST_F(GameButtonTest, ClickFromCodeFiresTheEventOnly) {
  M0::GameButton* b = MakeButton();
  eng::LogCapture cap;
  b->代码OnClick();
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(cap.ContainsSubstring("播放音频"));
}

TEST_F(GameButtonTest, GreyLookFollowsTheEnableSwitchWhenConfigured) {
  M0::GameButton* b = MakeButton();
  auto graphics = b->gameObject()->GetComponentsInChildren<eng::Graphic>(true);
  // The button's own image and its label's text.
  ASSERT_EQ(graphics.size(), 2u);
  b->SetEnable(false);
  for (auto* g : graphics) EXPECT_FALSE(g->isGrey()) << "no grey look configured";
  b->灰色材质求 = true;
  // The button is already disabled; repeating the call must still apply the newly configured look,
  // so an unchanged state may not be skipped.
  b->SetEnable(false);
  for (auto* g : graphics) EXPECT_TRUE(g->isGrey());
  b->SetEnable(true);
  for (auto* g : graphics) EXPECT_FALSE(g->isGrey());
}

TEST_F(GameButtonTest, ActivationPutsTheScaleBackToItsTarget) {
  M0::GameButton* b = MakeButton();
  UiDriver::Press(Centre(b));
  // Switched off before the shrink can play out; coming back must jump straight to 0.8 instead of
  // resuming the easing.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Scale(b), 0.8f) << "the pressed target";
  EXPECT_FLOAT_EQ(b->curBig, 0.8f);
}

}  // namespace
