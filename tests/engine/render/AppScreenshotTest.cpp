/*
 * Runs the built game executable through the shell without a window and judges it from outside: by
 * its exit status, the picture it saves and the last line of its log. Each run gets a temporary
 * directory for its user data, so neither logs nor pictures carry over from one run to the next.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

// The quotes keep a path with spaces a single shell word.
std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The game executable draws its launch cover headless and saves the last
// frame as a picture with real content.
TEST(AppScreenshotTest, HeadlessRunWritesAPictureOfTheLaunchScene) {
  test::TempDir dir;
  std::filesystem::path shot = dir / "shot.png";
  std::string cmd = Quote(DRAGON_GAME_EXE) + " --headless --frames 3 --log-level error --screenshot " + Quote(shot) +
                    " --user-dir " + Quote(dir / "user") + " > " + Quote(dir / "out.txt") + " 2>&1";
  int rc = std::system(cmd.c_str());
  ASSERT_EQ(rc, 0) << cmd;
  ASSERT_TRUE(std::filesystem::exists(shot));
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  std::set<uint32_t> colours;
  // A step of 7 reads 103 columns by 183 rows, enough to find colours without visiting every
  // pixel.
  for (int y = 0; y < png->h; y += 7)
    for (int x = 0; x < png->w; x += 7) {
      test::Px p = test::SurfacePixel(png, x, y);
      // Packs the three channels into one number so that the set counts distinct colours; alpha is
      // left out.
      colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
    }
  EXPECT_GT(colours.size(), 20u) << "not one flat colour";
  SDL_FreeSurface(png);
}

TEST(AppScreenshotTest, UnwritableScreenshotFailsTheRun) {
  test::TempDir dir;
  // The screenshot path is an existing directory, so it can't be opened as a file, whatever rights
  // the test runs with.
  std::filesystem::create_directories(dir / "taken");
  std::string cmd = Quote(DRAGON_GAME_EXE) + " --headless --frames 1 --log-level off --screenshot " +
                    Quote(dir / "taken") + " --user-dir " + Quote(dir / "user") + " > /dev/null 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0) << "a screenshot that could not be written is not a success";
}

// The line the game logs when it ends, read from the run's log file.
std::string ExitLine(const std::filesystem::path& userDir) {
  std::string log = test::ReadFile(userDir / "logs" / "dragon.log");
  // Searches from the end, so an earlier line with the same word is passed over, and what precedes
  // the word on its line is dropped. If no line break follows, the length comes out huge and
  // substr stops at the end of the log.
  auto at = log.rfind("退出");
  return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

// Headless runs take fixed 1/60 s steps and draw a frame only for a
// screenshot: the frame it saves, the last or the one named.
TEST(AppScreenshotTest, HeadlessRunsStepFixedAndDrawOnlyTheScreenshot) {
  // Game time follows from the frame count alone: 600 / 60 = 10 s and 90 / 60 = 1.5 s.
  struct Case {
    const char* args;
    const char* exitLine;
    bool shot;
  } cases[] = {
      {"--frames 600", "退出: 600 帧, 游戏时间 10.000000 秒, 绘制 0 帧", false},
      {"--frames 90 --screenshot shot.png", "退出: 90 帧, 游戏时间 1.500000 秒, 绘制 1 帧", true},
      {"--frames 90 --screenshot shot.png --screenshot-frame 1", "退出: 90 帧, 游戏时间 1.500000 秒, 绘制 1 帧", true},
  };
  std::vector<std::string> pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    test::TempDir dir;
    // The run starts inside the temporary directory because the picture, user directory and output
    // file are given as relative names.
    std::string cmd = "cd " + Quote(dir.path()) + " && " + Quote(DRAGON_GAME_EXE) + " --headless --log-level info " +
                      c.args + " --user-dir user > out.txt 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(ExitLine(dir / "user"), c.exitLine);
    EXPECT_EQ(std::filesystem::exists(dir / "shot.png"), c.shot);
    if (c.shot) pictures.push_back(test::ReadFile(dir / "shot.png"));
  }
  // Two of the cases save a picture, in table order: frame 90 first, then frame 1.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NE(pictures[0], pictures[1]) << "the launch has moved on between frame 1 and frame 90";
}

}  // namespace
