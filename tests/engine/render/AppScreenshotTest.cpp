#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The game executable draws its launch scene headless and saves the last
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
  for (int y = 0; y < png->h; y += 7)
    for (int x = 0; x < png->w; x += 7) {
      test::Px p = test::SurfacePixel(png, x, y);
      colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
    }
  EXPECT_GT(colours.size(), 20u) << "not one flat colour";
  SDL_FreeSurface(png);
}

TEST(AppScreenshotTest, UnwritableScreenshotFailsTheRun) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "taken");
  std::string cmd = Quote(DRAGON_GAME_EXE) + " --headless --frames 1 --log-level off --screenshot " +
                    Quote(dir / "taken") + " --user-dir " + Quote(dir / "user") + " > /dev/null 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0) << "a screenshot that could not be written is not a success";
}

}  // namespace
