/*
 * Steps windows through their open and close presets and checks the mask, the body's scale, the
 * hint and the raised events at chosen moments. SetUp registers two windows that differ in their
 * close preset and then starts recording events. TakeEvents hands over what was recorded since its
 * last call, so each check speaks for the steps just before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/window_manager/Window管理器.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/ui/support/UiKitTest.h"

// Windows opening and closing with the kit's presets.
namespace {

class WindowPresetTest : public test::带界面<test::WindowTest> {
 protected:
  void SetUp() override {
    带界面::SetUp();
    AddWindow("界面", "BaseWindow", 1, false);
    // The extra setting gives this window another close preset, which the close test expects to
    // take 0.5 s instead of 0.2 s.
    AddWindow("淡出界面", "BaseWindow", 1, false, {{"关闭动效", 2}});
    RecordEvents();
  }

  static float MaskAlpha(BaseWindow* w) { return w->掩码对象()->GetComponent<eng::Image>()->color().a; }
  static float BodyScale(BaseWindow* w) { return w->主体对象()->transform().localScale().x; }
};

TEST_F(WindowPresetTest, OpenPresetGrowsTheBodyOnRealTimeAndThenShowsTheHint) {
  ctx().time().set_timeScale(0.f);  // presets run on unscaled time
  BaseWindow* w = mgr_->GetWindow("界面");
  w->OpenWindow();
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"open:界面"});
  EXPECT_FALSE(w->提示对象()->activeSelf()) << "hidden while the body appears";
  EXPECT_FLOAT_EQ(BodyScale(w), 0.f);
  EXPECT_FLOAT_EQ(MaskAlpha(w), 0.f);
  Seconds(0.25f);
  EXPECT_NEAR(MaskAlpha(w), 0.8f, 1e-4f);
  EXPECT_GT(BodyScale(w), 0.f);
  // Together with the 0.25 s above this makes 0.85 s, just past the end of the bounce.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(BodyScale(w), 1.f) << "the 0.8 s bounce has ended";
  Frames(2);
  EXPECT_TRUE(w->提示对象()->activeSelf()) << "the hint fades in after the preset";
  Seconds(0.3f);
  EXPECT_EQ(w->提示对象()->GetComponent<eng::CanvasGroup>(), nullptr) << "the fade leaves no canvas group";
}

TEST_F(WindowPresetTest, ClosePresetKeepsTheWindowUpUntilItEnds) {
  struct Case {
    const char* name;
    float endsAfter;
  };
  const Case cases[] = {{"界面", 0.2f}, {"淡出界面", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseWindow* w = mgr_->GetWindow(c.name);
    // Animations are off for the open only, so the close can start without first waiting out an
    // open preset.
    Animations(false);
    w->OpenWindow();
    Animations(true);
    // Drops the open event, so that the emptiness check below sees just what the close raises.
    TakeEvents();
    ctx().time().set_timeScale(0.f);
    w->CloseWindow();
    EXPECT_FALSE(w->isOpen);
    // The two checks lie 0.05 s either side of the end: at 0.15 s and 0.25 s for the first case,
    // at 0.45 s and 0.55 s for the second.
    Seconds(c.endsAfter - 0.05f);
    EXPECT_TRUE(w->gameObject()->activeSelf());
    EXPECT_TRUE(TakeEvents().empty());
    Seconds(0.1f);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{std::string("close:") + c.name}) << "raised once";
    EXPECT_FLOAT_EQ(BodyScale(w), 1.f) << "ready for the next open";
    EXPECT_EQ(w->主体对象()->GetComponent<eng::CanvasGroup>(), nullptr);
    ctx().time().set_timeScale(1.f);
  }
}

TEST_F(WindowPresetTest, ReopenDuringTheClosePresetKeepsTheWindowOpen) {
  BaseWindow* w = mgr_->GetWindow("界面");
  w->OpenWindow();
  Seconds(1.f);
  w->CloseWindow();
  // Half of the 0.2 s close preset, so the reopening lands in the middle of it.
  Seconds(0.1f);
  EXPECT_TRUE(w->关闭中());
  w->OpenWindow();
  EXPECT_FALSE(w->关闭中());
  // Outlasts both the rest of the old close and the new open, so a late completion of the close
  // would show by now.
  Seconds(1.f);
  EXPECT_TRUE(w->isOpen);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(BodyScale(w), 1.f);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"open:界面", "open:界面"})) << "the stale close raised nothing";
}

TEST_F(WindowPresetTest, OpeningAgainFinishesTheRunningPresentation) {
  BaseWindow* w = mgr_->GetWindow("界面");
  w->OpenWindow();
  Seconds(0.1f);
  w->OpenWindow();
  EXPECT_FLOAT_EQ(BodyScale(w), 0.f) << "a fresh preset starts";
  Seconds(1.f);
  EXPECT_FLOAT_EQ(BodyScale(w), 1.f);
}

}  // namespace
