#include "engine/core/FrameLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Layout.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiBuild.h"

namespace {

using eng::Color;
using eng::FrameLoop;

// Turns a quad from red to green in the Update of the given frame, and
// counts its Updates; can stall the wall clock in each.
class Switcher : public eng::Component {
  ENG_COMPONENT(Switcher)
 public:
  test::QuadDrawable* quad = nullptr;
  int64_t greenFrom = 0;
  int updates = 0;
  int stallMs = 0;

 protected:
  void Update() override {
    ++updates;
    if (quad && eng::Context::Current().time().frameCount() >= greenFrom) quad->color = Color(0, 1, 0);
    if (stallMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
  }
};

// Sleeps in the Updates of the frames named (from 1), that long.
class Staller : public eng::Component {
  ENG_COMPONENT(Staller)
 public:
  std::vector<std::pair<int64_t, int>> stalls;

 protected:
  void Update() override {
    const int64_t f = eng::Context::Current().time().frameCount();
    for (const auto& [frame, ms] : stalls)
      if (frame == f) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

class FrameLoopTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BuildWorld(1000);
  }

  // A fresh world: a red quad over a 64×64 offscreen picture, green from
  // the given frame on. The loop must choose the step itself.
  void BuildWorld(int64_t greenFrom) {
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(0);
    rs().UseOffscreen({64, 64});
    quad_ = eng::GameObject::Create("quad")->AddComponent<test::QuadDrawable>();
    quad_->w = quad_->h = 64;
    quad_->color = Color(1, 0, 0);
    switcher_ = quad_->gameObject()->AddComponent<Switcher>();
    switcher_->quad = quad_;
    switcher_->greenFrom = greenFrom;
  }

  static eng::RenderSystem& rs() { return ctx().Service<eng::RenderSystem>(); }

  // The colour of the saved picture's middle, as "red", "green" or "other".
  static std::string PictureColour(const std::filesystem::path& file) {
    SDL_Surface* png = IMG_Load(file.string().c_str());
    if (!png) return "unreadable";
    test::Px p = test::SurfacePixel(png, 32, 32);
    SDL_FreeSurface(png);
    if (p.r == 255 && p.g == 0) return "red";
    if (p.r == 0 && p.g == 255) return "green";
    return "other";
  }

  test::QuadDrawable* quad_ = nullptr;
  Switcher* switcher_ = nullptr;
};

// Each headless frame is 1/60 s of game time, however long it really takes.
TEST_F(FrameLoopTest, HeadlessFramesAreFixedStepsOfOneSixtiethWhateverTheWallClock) {
  struct Case {
    int frames;
    int stallMs;
  } cases[] = {{1, 0}, {60, 0}, {600, 0}, {10800, 0}, {3, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    BuildWorld(1000);
    switcher_->stallMs = c.stallMs;
    FrameLoop loop({c.frames, "", 0}, nullptr);
    ASSERT_EQ(loop.Run(), 0);
    EXPECT_TRUE(loop.headless());
    EXPECT_EQ(loop.framesRun(), c.frames);
    EXPECT_EQ(ctx().time().frameCount(), c.frames);
    EXPECT_EQ(switcher_->updates, c.frames);
    EXPECT_NEAR(ctx().time().time(), c.frames / 60.0, 1e-9);
    EXPECT_NEAR(ctx().time().unscaledTime(), c.frames / 60.0, 1e-9);
    EXPECT_FLOAT_EQ(ctx().time().unscaledDeltaTime(), 1.f / 60.f);
  }
}

// The loop times each frame's work: a slow frame shows as the worst and,
// past the histogram's reach, still counts at its own length; the median
// stays with the quick frames.
TEST_F(FrameLoopTest, FrameTimesKeepTheSlowFramesAndTheMedian) {
  FrameLoop idle({0, "", 0}, nullptr);
  EXPECT_EQ(idle.frameMsPercentile(0.5), 0);
  EXPECT_EQ(idle.worstFrameMs(), 0);

  auto* staller = eng::GameObject::Create("staller")->AddComponent<Staller>();
  staller->stalls = {{5, 40}, {7, 130}};
  FrameLoop loop({20, "", 0}, nullptr);
  ASSERT_EQ(loop.Run(), 0);
  EXPECT_GE(loop.worstFrameMs(), 130.0);
  EXPECT_EQ(loop.frameMsPercentile(1.0), loop.worstFrameMs());
  // The 19th of the 20 frames is the 40 ms one.
  EXPECT_GE(loop.frameMsPercentile(0.99), 40.0);
  EXPECT_LT(loop.frameMsPercentile(0.99), loop.worstFrameMs());
  EXPECT_LT(loop.frameMsPercentile(0.5), 40.0);
  EXPECT_EQ(loop.frameTimeSummary().rfind("帧时间: p50 ", 0), 0u) << loop.frameTimeSummary();
}

// Without a screenshot no frame is drawn, while logic, layout and tweens
// run every frame.
TEST_F(FrameLoopTest, HeadlessWithoutScreenshotDrawsNoFrameAndStillRunsEverything) {
  auto* mover = eng::GameObject::Create("mover");
  eng::DOLocalMoveX(mover->transform(), 6.f, 1.f).SetEase(eng::Ease::Linear);
  eng::Canvas* canvas = test::MakeCanvas();
  eng::RectTransform* box = test::MakeRect("box", canvas->gameObject(), {300, 100});
  auto* group = box->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
  group->padding = {10, 0, 0, 0};
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  eng::RectTransform* child = test::MakeRect("child", box->gameObject(), {50, 50});

  FrameLoop loop({30, "", 0}, nullptr);
  ASSERT_EQ(loop.Run(), 0);
  EXPECT_EQ(rs().framesDrawn(), 0);
  EXPECT_TRUE(rs().pictureStale());
  EXPECT_EQ(switcher_->updates, 30);
  EXPECT_NEAR(mover->transform().localPosition().x, 3.f, 1e-3f) << "half of the tween in half a second";
  EXPECT_NEAR(child->GetWorldCorners()[0].x - box->GetWorldCorners()[0].x, 10.f, 1e-3f)
      << "the frame's layout placed the child";
}

// The screenshot's frame is drawn, and only it: the last frame, or the one
// named.
TEST_F(FrameLoopTest, ScreenshotDrawsOnlyTheFrameItSaves) {
  struct Case {
    int frames;
    int shotFrame;
    const char* colour;  // green from frame 20 on
  } cases[] = {{30, 0, "green"}, {19, 0, "red"}, {30, 19, "red"}, {30, 20, "green"}, {30, 1, "red"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames, shot " + std::to_string(c.shotFrame));
    BuildWorld(20);
    test::TempDir dir;
    FrameLoop loop({c.frames, (dir / "shot.png").string(), c.shotFrame}, nullptr);
    ASSERT_EQ(loop.Run(), 0) << loop.error();
    EXPECT_TRUE(loop.screenshotSaved());
    EXPECT_EQ(loop.framesRun(), c.frames);
    EXPECT_EQ(PictureColour(dir / "shot.png"), c.colour);
    EXPECT_EQ(rs().framesDrawn(), 1);
  }
}

// An endless run stopped from outside saves the state it left; a named
// frame it never reached writes nothing and fails.
TEST_F(FrameLoopTest, StoppedRunSavesItsLastStateButNotAFrameNeverReached) {
  struct Case {
    int shotFrame;
    bool saved;
  } cases[] = {{0, true}, {4, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shotFrame);
    BuildWorld(3);
    test::TempDir dir;
    FrameLoop loop({-1, (dir / "shot.png").string(), c.shotFrame}, nullptr);
    int rc = loop.Run([&loop] { return loop.framesRun() >= 5; });
    EXPECT_EQ(loop.framesRun(), 5);
    EXPECT_EQ(rc == 0, c.saved) << loop.error();
    EXPECT_EQ(std::filesystem::exists(dir / "shot.png"), c.saved);
    EXPECT_EQ(loop.error().empty(), c.saved);
    if (c.saved) {
      EXPECT_EQ(PictureColour(dir / "shot.png"), "green");
    }
    EXPECT_EQ(rs().framesDrawn(), c.saved ? 1 : 0);
  }
}

TEST_F(FrameLoopTest, UnwritableScreenshotFails) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "taken");
  FrameLoop loop({2, (dir / "taken").string(), 0}, nullptr);
  EXPECT_EQ(loop.Run(), 1);
  EXPECT_FALSE(loop.screenshotSaved());
  EXPECT_FALSE(loop.error().empty());
}

// A window is drawn every frame at its measured step; its screenshot is
// read before the frame is shown. SDL's dummy video driver gives a window
// without a display.
TEST_F(FrameLoopTest, WindowDrawsEveryFrame) {
  BuildWorld(2);
  eng::Window window;
  std::string why;
  if (!window.Open("test", 64, 64, why)) GTEST_SKIP() << "no window: " << why;
  rs().UseWindow(window);
  test::TempDir dir;
  FrameLoop loop({4, (dir / "shot.png").string(), 0}, &window);
  ASSERT_EQ(loop.Run(), 0) << loop.error();
  EXPECT_FALSE(loop.headless());
  EXPECT_EQ(rs().framesDrawn(), 4);
  EXPECT_EQ(ctx().time().fixedFrameStep(), 0) << "a window keeps its real step";
  EXPECT_EQ(PictureColour(dir / "shot.png"), "green");
  window.Close();
}

}  // namespace
