/*
 * Drives the loading window through its manager and checks covers, progress text, timers and
 * waits. A test opens a cover with 转场1, 转场2 or 转场3, reports bundles and downloads to the manager,
 * runs frames, and then reads the window's objects. Covers 1 and 2 share the percentage logic and
 * close through an exit clip, while cover 3 closes at once and has its own fake progress. Opening
 * a cover resets the counts and the abort and give-up flags, so one test can run several openings
 * in a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Common.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/loading/加载管理.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::AssetBundle管理器;
using 启动::加载界面;
using 启动::加载管理;
using 转场类型 = 加载界面::转场类型;

// Holds the manager and its window for the tests. Both pointers are borrowed; the window belongs
// to the manager and outlives scene switches, so they stay usable through a whole test.
class 加载管理Test : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    m = 加载管理::Instance();
    // A fatal failure here keeps the test body from running, so the tests can use w without
    // checking it.
    ASSERT_NE(m->窗口(), nullptr);
    w = m->window.Get();
  }
  // A bundle saved on the device (so it needs no download while the server
  // lists nothing).
  void Saved(const std::string& name) {
    ASSERT_TRUE(bundles().Save(eng::BundleKind::Art, name, test::ContentFolder::Bundle(name, 1, {})));
  }
  // Reads the part's own active flag, not its parents' state. A false after closing therefore
  // means that the cover itself was switched off, not just the window around it.
  bool Shown(const char* part) {
    eng::GameObject* g = w->gameObject()->FindChild(part);
    return g && g->activeSelf();
  }
  std::string Text(const char* path) {
    eng::GameObject* g = w->gameObject();
    for (auto part : eng::GameObject::SplitPath(path)) g = g ? g->FindChild(std::string(part)) : nullptr;
    auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Turns seconds into frames at 60 per second, rounded to the nearest: 0.6 s is 36 frames and 4.9
  // s is 294.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  加载管理* m = nullptr;
  加载界面* w = nullptr;
};

TEST_F(加载管理Test, EachOpeningShowsItsCoverAndDrawsANewId) {
  EXPECT_FALSE(m->b转场());
  m->转场1(true);
  const std::string first = m->唯一ID;
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(m->b转场());
  EXPECT_TRUE(m->开始加载);
  EXPECT_EQ(m->cur模式, 1);
  EXPECT_TRUE(Shown("转场1"));
  EXPECT_FALSE(Shown("转场2"));
  EXPECT_EQ(Text("转场1/进度"), "0%");

  // Cover 2 opens while cover 1 is still up. The manager has to swap the parts and draw a new id
  // without a close in between.
  m->转场2(true, 转场类型::进入副本);
  EXPECT_NE(m->唯一ID, first);
  EXPECT_EQ(m->cur模式, 2);
  EXPECT_FALSE(Shown("转场1"));
  EXPECT_TRUE(Shown("转场2"));
  EXPECT_EQ(w->图标.Get(w)->spriteKey(), "转场_进入副本");
  EXPECT_FALSE(w->动画2完成);
  Seconds(0.6f);
  EXPECT_TRUE(w->动画2完成) << "the opening clip's end reports";

  // Closing plays the exit clip, whose end closes the window.
  m->转场2(false, 转场类型::进入关卡);
  // Loading stops at once, but the window still counts as open until the exit clip has ended.
  EXPECT_FALSE(m->开始加载);
  EXPECT_TRUE(m->b转场());
  Seconds(0.6f);
  EXPECT_FALSE(m->b转场());
  EXPECT_FALSE(Shown("转场2"));
  EXPECT_EQ(m->cur模式, 2) << "the mode stays after closing";
}

TEST_F(加载管理Test, ACoverStaysOverASceneSwitch) {
  // An empty scene is enough, since only the switch itself matters here.
  ctx().scenes().Register("战斗", [](eng::Scene&) {});
  m->转场2(true, 转场类型::进入关卡);
  const std::string id = m->唯一ID;
  auto t = Common::切换场景("战斗");
  Finish(t);
  ASSERT_TRUE(m->window) << "the window lives with the manager, outside the scenes";
  EXPECT_TRUE(m->b转场());
  EXPECT_EQ(m->唯一ID, id);
  EXPECT_EQ(加载管理::Instance(), m);
}

TEST_F(加载管理Test, TheLaunchCoverClosesAtOnceAndLetsGoOfItsPicture) {
  m->转场3(true);
  EXPECT_TRUE(Shown("转场3"));
  EXPECT_EQ(m->cur模式, 3);
  // The launch cover does not start the counted loading that covers 1 and 2 start.
  EXPECT_FALSE(m->开始加载);
  w->转场3图片()->set_sprite("背景");
  m->转场3(false);
  EXPECT_FALSE(m->b转场());
  EXPECT_FALSE(Shown("转场3"));
  // Closing must drop the sprite reference, or the window, which stays alive, would go on holding
  // the picture.
  EXPECT_EQ(w->转场3图片()->sprite(), nullptr);
  EXPECT_FLOAT_EQ(w->进度条3.Get(w)->当前(), 1.f);
}

TEST_F(加载管理Test, PercentageFollowsRegisteredBundlesAndDownloads) {
  AssetBundle管理器::Instance();
  for (const char* n : {"a", "b", "c"}) Saved(n);

  // Three bundles, none to download: the larger of U/N and the elapsed share.
  m->转场1(true);
  // Saved bundles count towards the total but are not put on the list of names that need a
  // download.
  for (const char* n : {"a", "b", "c"}) m->检查需要下载ab包(n);
  EXPECT_EQ(m->需要更新资源数量, 3);
  EXPECT_TRUE(m->已经通报的ab名.empty());
  Frames(1);
  EXPECT_EQ(Text("转场1/进度"), "0.3%") << "one frame of five seconds, times 0.8";
  // One of three updated is 33.3 %, far ahead of the elapsed share of about 0.5 % after two
  // frames.
  m->已更新数量jj();
  Frames(1);
  EXPECT_EQ(Text("转场1/进度"), "33.3%");
  Seconds(4.5f);
  EXPECT_EQ(Text("转场1/进度"), "72.5%") << "elapsed share leads now (4.53 s of 5, times 0.8)";
  // Two of three is 66.7 %, which is below the elapsed share. That share is held at 5 s, and 5 / 5
  // times 0.8 gives 80 %.
  m->已更新数量jj();
  Seconds(1.f);
  EXPECT_EQ(Text("转场1/进度"), "80.0%") << "the elapsed share stops at the way-out time";
  m->已更新数量jj();
  Frames(1);
  EXPECT_EQ(Text("转场1/进度"), "100%");
  // Three reports were made, yet the count is 4: writing 100% moves it past the total, so later
  // frames no longer match the finished case.
  EXPECT_EQ(m->已更新数量, 4) << "100% is written once";

  // Two bundles, one to download, 40 % done: 30.6 %.
  m->转场2(true, 转场类型::进入关卡);
  m->检查需要下载ab包("a");
  m->检查需要下载ab包("missing");
  EXPECT_EQ(m->已经通报的ab名, std::vector<std::string>{"missing"});
  m->下载AB包(0.4f, false);
  Frames(1);
  EXPECT_EQ(Text("转场2/进度"), "30.6%");
  m->下载AB包(1.f, true);
  // The finished download weighs in as well: with one of two bundles updated the text is 90.0%,
  // not the plain half.
  m->已更新数量jj();
  Frames(1);
  EXPECT_EQ(Text("转场2/进度"), "90.0%");
  m->已更新数量jj();
  Frames(1);
  EXPECT_EQ(Text("转场2/进度"), "100%");
}

TEST_F(加载管理Test, PercentageEdges) {
  AssetBundle管理器::Instance();
  // Nothing registered: the text keeps its 0%.
  m->转场1(true);
  Seconds(1.f);
  EXPECT_EQ(Text("转场1/进度"), "0%");
  // The same bundle twice while it needs a download: counted twice, named once.
  m->转场1(true);
  m->检查需要下载ab包("x");
  m->检查需要下载ab包("x");
  // An empty name is ignored and does not raise the total.
  m->检查需要下载ab包("");
  EXPECT_EQ(m->需要更新资源数量, 2);
  EXPECT_EQ(m->已经通报的ab名, std::vector<std::string>{"x"});
  // Never above 95 % before the last report.
  m->已更新数量jj();
  m->下载AB包(1.f, true);
  m->下载AB包(1.f, false);
  Frames(1);
  EXPECT_EQ(Text("转场1/进度"), "95.0%");
  // Each opening starts the counts afresh.
  m->转场1(true);
  EXPECT_EQ(m->需要更新资源数量, 0);
  EXPECT_EQ(m->已下载数量, 0);
  EXPECT_TRUE(m->已经通报的ab名.empty());
}

TEST_F(加载管理Test, TheWayOutShowsAfterFiveSecondsUnlessHeldBack) {
  m->转场1(true);
  eng::GameObject* out = m->返回按钮();
  ASSERT_NE(out, nullptr);
  Seconds(4.9f);
  EXPECT_FALSE(out->activeSelf());
  // This brings the total to 5.1 s, just past the limit. The two checks bracket the five seconds
  // without depending on the exact frame.
  Seconds(0.2f);
  EXPECT_TRUE(out->activeSelf());
  // Pressing it gives the loading up and closes the window.
  out->GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_TRUE(m->放弃加载);
  EXPECT_FALSE(m->b转场());

  m->转场2(true, 转场类型::进入关卡);
  EXPECT_FALSE(m->放弃加载) << "cleared by the next opening";
  EXPECT_FALSE(out->activeSelf());
  // Set after the opening. With this value the button stays hidden even after 6 s; the next
  // opening shows it again, so the hold does not carry over.
  m->手动控制延迟时间 = 1.f;
  Seconds(6.f);
  EXPECT_FALSE(out->activeSelf());

  // A paused game does not hold the timer back: it counts unscaled time.
  m->转场1(true);
  ctx().time().set_timeScale(0.f);
  Seconds(5.1f);
  EXPECT_TRUE(out->activeSelf());
}

TEST_F(加载管理Test, AnAbortStopsTheCurrentCoverOnce) {
  int calls = 0;
  m->转场1(true);
  // The callback runs once and is then cleared, so the second abort below leaves calls at 1.
  m->动态加载失败触发 = [&] { ++calls; };
  m->执行强行中断();
  EXPECT_TRUE(m->强行中断加载);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(m->动态加载失败触发);
  EXPECT_FALSE(m->开始加载);
  // Aborting cover 1 still plays its exit clip, so the window needs this time to close.
  Seconds(0.6f);
  EXPECT_FALSE(m->b转场());
  m->执行强行中断();
  EXPECT_EQ(calls, 1);

  m->转场3(true);
  EXPECT_FALSE(m->强行中断加载);
  m->执行强行中断();
  EXPECT_FALSE(m->b转场()) << "the launch cover goes at once";
}

TEST_F(加载管理Test, TheOpeningClipWaitGivesUpAfterTwoSeconds) {
  m->转场2(true, 转场类型::进入关卡);
  auto t = m->动画2等待完成();
  Finish(t);
  EXPECT_TRUE(t.Result());
  {
    // The capture lives only in this block, so it sees the log of the second wait alone.
    eng::LogCapture cap;
    auto again = m->动画2等待完成();
    ASSERT_TRUE(again.IsDone()) << "already finished: no frame";
    EXPECT_TRUE(again.Result());
    EXPECT_TRUE(cap.Contains("动画2已经完成"));
  }
  // The clip never reports (its animator is off).
  m->转场2(true, 转场类型::进入关卡);
  // With the animator off the end of the clip is not reported, so the wait can end only by its
  // time limit: 2 s is 120 frames, with 2 frames of slack.
  w->动画2Ani.Get(w)->set_enabled(false);
  const int64_t start = ctx().time().frameCount();
  auto late = m->动画2等待完成();
  Finish(late);
  EXPECT_FALSE(late.Result());
  EXPECT_NEAR(static_cast<double>(ctx().time().frameCount() - start), 120.0, 2.0);
}

TEST_F(加载管理Test, LaunchCoverFakeTextsStepThroughEachAndWrap) {
  m->转场3描述 = {"甲", "乙", "丙"};
  // Equal bounds make the pause between steps a fixed 0.2 s.
  m->假描述等待 = {0.2f, 0.2f};
  m->转场3(true);
  auto t = m->转场3几秒完成(100.f, nullptr, nullptr);
  std::vector<std::string> seen;
  // Collects the text only when it changes. A text runs from (0/10) to (10/10), which is 11
  // entries, so the texts start at 0, 11, 22 and 33. Reaching entry 33 takes about 6.6 s, inside
  // the 600-frame limit.
  for (int i = 0; i < 60 * 10 && seen.size() < 35; ++i) {
    Frames(1);
    std::string now = Text("转场3/假进度");
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  ASSERT_GE(seen.size(), 34u);
  EXPECT_EQ(seen[0], "甲(0/10)");
  EXPECT_EQ(seen[10], "甲(10/10)");
  EXPECT_EQ(seen[11], "乙(0/10)");
  EXPECT_EQ(seen[22], "丙(0/10)");
  EXPECT_EQ(seen[33], "甲(0/10)") << "wraps to the first text";
  EXPECT_GT(w->进度条3.Get(w)->目标(), 0.f);
}

TEST_F(加载管理Test, BoundedFakeProgressEndsEarlyOrCallsBack) {
  struct Case {
    float doneAfter;  // seconds; < 0 never
    bool callback;
    float seconds;
  };
  // The first case ends when its test turns true after 1 s and makes no callback. The second never
  // passes the test, runs the full 3 s and calls back.
  const Case cases[] = {{1.f, false, 1.f}, {-1.f, true, 3.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doneAfter);
    m->转场3(true);
    const double start = ctx().time().unscaledTime();
    bool called = false;
    auto test = [&] { return c.doneAfter >= 0 && ctx().time().unscaledTime() - start >= c.doneAfter; };
    auto cb = [&] { called = true; };
    // The lambdas capture locals of this loop pass by reference, so the task has to finish before
    // the pass ends.
    auto t = m->转场3几秒完成(3.f, test, cb);
    Finish(t);
    EXPECT_EQ(called, c.callback);
    EXPECT_NEAR(ctx().time().unscaledTime() - start, c.seconds, 0.05);
  }
  // No texts: the fake text is emptied.
  m->转场3描述.clear();
  w->转场3假进度.Get(w)->set_text("旧");
  auto t = m->转场3几秒完成(0.1f, nullptr, nullptr);
  // Checked before any frame runs: the old text is cleared as soon as the call starts.
  EXPECT_EQ(Text("转场3/假进度"), "");
  Finish(t);
}

TEST_F(加载管理Test, EveryCoverIsDrawn) {
  auto& rs = ctx().Service<eng::RenderSystem>();
  rs.UseOffscreen({720, 1280});
  AssetBundle管理器::Instance();
  struct Shot {
    const char* file;
    std::function<void()> open;
  };
  m->转场3描述 = {"正在读取龙的路线"};
  const Shot shots[] = {
      {"transition1.png",
       [&] {
         m->转场1(true);
         m->检查需要下载ab包("x");
         m->下载AB包(0.5f, false);
       }},
      {"transition2.png",
       [&] {
         m->转场2(true, 转场类型::进入关卡);
         m->检查需要下载ab包("x");
         m->检查需要下载ab包("y");
         m->已更新数量jj();
       }},
      {"transition3.png",
       [&] {
         m->转场3(true);
         // The task is let go instead of awaited, because its 100 s far outlast the picture.
         m->转场3几秒完成(100.f, nullptr, nullptr).Forget();
       }},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.file);
    s.open();
    // Six seconds take the cover past its opening clip and past the five seconds after which the
    // way-out button shows.
    Seconds(6.f);
    ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / s.file));
    // The cover fills the screen: no clear colour shows in a corner.
    eng::Color corner = rs.ReadPixel(4, 4);
    EXPECT_GT(corner.a, 0.9f);
    EXPECT_TRUE(m->返回按钮()->activeSelf()) << "shown after five seconds";
    // Gives up this loading so that the next shot starts from a closed window.
    m->GiveLoad();
  }
}

}  // namespace
