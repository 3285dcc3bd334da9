/*
 * Checks the developer menu: the list of named panels, its visibility switch, scripted button
 * presses, and when ImGui actually runs. Panels are callbacks held by the DevMenuHost of the
 * current context, and the tests advance them through the fixture's Frames(). Without a window a
 * panel callback runs just while the menu is visible and a scripted press is pending; with a
 * window it runs in each visible frame. Counters captured by reference in the callbacks show how
 * often panels were drawn, so a hidden or headless menu is proved idle by a counter that does not
 * move.
 */
#include "engine/devmenu/DevMenuHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <imgui.h>

#include <string>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class DevMenuHostTest : public test::EngineTest {
 protected:
  static eng::DevMenuHost& host() { return ctx().Service<eng::DevMenuHost>(); }
};

TEST_F(DevMenuHostTest, PanelBookkeeping) {
  int calls = 0;
  host().AddPanel("战斗", [&] { ++calls; });
  host().AddPanel("关卡", [&] { ++calls; });
  // A duplicate name swaps the callback and keeps the slot, so the list stays at two entries in
  // their first order.
  host().AddPanel("战斗", [&] { calls += 10; });  // replaces, keeps its place
  EXPECT_EQ(host().panelNames(), (std::vector<std::string>{"战斗", "关卡"}));
  EXPECT_TRUE(host().HasPanel("关卡"));
  EXPECT_TRUE(host().RemovePanel("关卡"));
  EXPECT_FALSE(host().RemovePanel("关卡"));
  EXPECT_EQ(host().panelNames(), (std::vector<std::string>{"战斗"}));
  EXPECT_FALSE(host().visible());
  host().SetVisible(true);
  EXPECT_TRUE(host().visible());
  host().ToggleVisible();
  EXPECT_FALSE(host().visible());
  // No frame has run in this test, so a nonzero count would mean that adding, replacing or
  // toggling had called a panel.
  EXPECT_EQ(calls, 0);
}

TEST_F(DevMenuHostTest, HeadlessNeverRunsPanelsOrImGui) {
  int calls = 0;
  host().AddPanel("调试", [&] { ++calls; });
  host().SetVisible(true);
  for (auto backend : {eng::RenderBackend::Offscreen, eng::RenderBackend::NoDraw}) {
    // The switch to NoDraw lasts for the rest of the test, so Offscreen has to come first in the
    // list.
    if (backend == eng::RenderBackend::NoDraw) ctx().Service<eng::RenderSystem>().UseNoDraw();
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(host().imguiActive());
    EXPECT_FALSE(host().wantsMouse());
    EXPECT_FALSE(host().wantsKeyboard());
  }
}

// A scripted press draws the panels headless until some panel drew the
// button asked for; it presses that button only, once.
TEST_F(DevMenuHostTest, AScriptedPressReachesItsButtonHeadless) {
  int gold = 0, other = 0, draws = 0;
  host().AddPanel("资源", [&] {
    ++draws;
    if (eng::DevMenuHost::Button("加金币")) ++gold;
    if (eng::DevMenuHost::Button("加钻石")) ++other;
  });
  // The press is requested while the menu is still hidden, so it must stay pending through three
  // frames instead of being lost.
  host().PressScripted("加金币");
  Frames(3);
  EXPECT_EQ(draws, 0) << "a hidden menu draws nothing";
  EXPECT_TRUE(host().scriptedPressPending());
  host().SetVisible(true);
  Frames(3);
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(host().scriptedPressPending());
  const int seen = draws;
  Frames(3);
  EXPECT_EQ(draws, seen) << "without a press pending, headless panels rest again";
  EXPECT_FALSE(host().imguiActive());

  host().PressScripted("没有这个按钮");
  Frames(3);
  EXPECT_TRUE(host().scriptedPressPending()) << "no panel drew it";
  EXPECT_EQ(gold + other, 1);
  host().CancelScriptedPress();
}

TEST_F(DevMenuHostTest, GoesAwayWithItsContext) {
  host().AddPanel("调试", [] {});
  host().SetVisible(true);
  Frames(1);
  eng::Context::Reset();
  // Reset() dropped the old context together with its time settings, so the fixed step is set
  // again on the new one before a frame runs.
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  EXPECT_TRUE(host().panelNames().empty()) << "a fresh world starts without panels";
  Frames(1);
}

// With a window (SDL's dummy video driver gives one without a display) the
// panels run every frame while visible and ImGui draws over the game.
TEST_F(DevMenuHostTest, WithAWindowPanelsRunAndDrawOverTheGame) {
  eng::Window window;
  std::string why;
  if (!window.Open("test", 400, 300, why)) GTEST_SKIP() << "no window: " << why;
  auto& rs = ctx().Service<eng::RenderSystem>();
  rs.UseWindow(window);
  rs.set_clearColor(eng::Color::Black());
  int calls = 0;
  host().AddPanel("调试", [&] {
    ++calls;
    ImGui::Text("关卡 %d", calls);
  });
  Frames(2);
  EXPECT_EQ(calls, 0) << "hidden menus do not run";
  EXPECT_FALSE(host().imguiActive());
  host().SetVisible(true);
  Frames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(host().imguiActive());
  // The panel's window sits at the top left, over the black game screen.
  eng::Color px = rs.ReadPixel(60, 20);
  // The clear colour is black and sums to 0, so any brightness here was drawn by ImGui.
  EXPECT_GT(px.r + px.g + px.b, 0.05f);
  host().AddPanel("坏", [] { throw std::runtime_error("面板坏了"); });
  Frames(1);
  EXPECT_FALSE(host().HasPanel("坏")) << "a failing panel is dropped, the frame goes on";
  // Three visible frames plus the one with the throwing panel make 4: the healthy panel still ran
  // in that frame.
  EXPECT_EQ(calls, 4);
  window.Close();
  EXPECT_FALSE(host().imguiActive()) << "ImGui stopped before the renderer went";
  Frames(2);
  EXPECT_EQ(calls, 4) << "headless again";
}

}  // namespace
