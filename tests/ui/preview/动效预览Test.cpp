#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/preview/动效预览.h"

namespace {

// The preview drawn into an offscreen picture of the game's size.
class 动效预览Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    eng::Destroy(canvas_->gameObject());
    // Pictures only where a test looks at one.
    rs().UseNoDraw({720, 1280});
    eng::EventSystem::Get();
    ctx().scenes().Register(动效预览::kScene, [](eng::Scene& s) { 动效预览::建场景(s, "别处"); });
    ctx().scenes().Register("别处", [](eng::Scene&) {});
    ctx().scenes().LoadSceneAsync(动效预览::kScene);
    Frames(1);
    preview_ = eng::UiQuery::Find("Canvas")->GetComponent<动效预览>();
    ASSERT_TRUE(preview_);
    Frames(1);
  }
  static eng::RenderSystem& rs() { return eng::Context::Current().Service<eng::RenderSystem>(); }

  动效预览* preview_ = nullptr;
};

TEST_F(动效预览Test, StepsThroughEveryAppearAndClosePresetByItself) {
  EXPECT_EQ(preview_->步, 0);
  EXPECT_EQ(test::UiDriver::Text("Canvas/说明/Text"), "打开 0 无\n关闭 0 无");
  // Step 0 opens and closes at once, then holds 0.6 s and rests 0.4 s;
  // step 1 bounces for 0.8 s and shrinks for 0.2 s.
  Seconds(1.1f);
  EXPECT_EQ(preview_->步, 1);
  Seconds(2.1f);
  EXPECT_EQ(preview_->步, 2);
  preview_->播放(36);
  EXPECT_EQ(test::UiDriver::Text("Canvas/说明/Text"), "打开 36 点击处放大慢\n关闭 6 下移关闭");
  preview_->下一个();
  EXPECT_EQ(preview_->步, 0) << "wraps round";
  preview_->上一个();
  EXPECT_EQ(preview_->步, 36);
}

TEST_F(动效预览Test, ButtonsStepAndGoBack) {
  preview_->自动 = false;
  preview_->播放(5);
  ASSERT_TRUE(test::UiDriver::Click("Canvas/下一个"));
  EXPECT_EQ(preview_->步, 6);
  ASSERT_TRUE(test::UiDriver::Click("Canvas/上一个"));
  EXPECT_EQ(preview_->步, 5);
  ASSERT_TRUE(test::UiDriver::Click("Canvas/返回"));
  Frames(2);
  EXPECT_EQ(ctx().scenes().activeSceneName(), "别处");
}

// A frame half-way through the edge scale-in from the left, saved as a
// picture: the body is drawn three quarters wide (out-quad at half time),
// grown out of its left edge, over the darkened backdrop.
TEST_F(动效预览Test, AMidAnimationFrameIsDrawnAsComputed) {
  rs().UseOffscreen({720, 1280});
  preview_->自动 = false;
  preview_->播放(32);
  Frames(15);  // 0.25 s of the 0.5 s preset
  eng::RectTransform* body = preview_->主体.Get();
  ASSERT_NEAR(body->localScale().x, 0.75f, 1e-3f);

  rs().RenderFrame();
  const std::filesystem::path shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "preview_mid_animation.png";
  ASSERT_TRUE(rs().SaveScreenshot(shot));
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  ASSERT_EQ(png->w, 720);
  ASSERT_EQ(png->h, 1280);

  // The body's colour, found along the row of its middle and the column a
  // little inside its left edge.
  auto isBody = [&](int x, int y) {
    test::Px p = test::SurfacePixel(png, x, y);
    return std::abs(p.r - 242) <= 3 && std::abs(p.g - 230) <= 3 && std::abs(p.b - 200) <= 3;
  };
  const int midY = 640 - 40 - 40;  // body centre 40 up, between the title and the bar
  int left = -1, right = -1;
  for (int x = 0; x < png->w; ++x) {
    if (!isBody(x, midY)) continue;
    if (left < 0) left = x;
    right = x;
  }
  ASSERT_GE(left, 0) << "the body is drawn";
  EXPECT_NEAR(left, 360 - 240, 2) << "grown out of its left edge, which stays";
  EXPECT_NEAR(right - left + 1, 360, 3) << "three quarters of 480";
  int top = -1, bottom = -1;
  for (int y = 0; y < png->h; ++y) {
    if (!isBody(left + 5, y)) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  EXPECT_NEAR(bottom - top + 1, 360, 3) << "full height";

  // The backdrop is darkened by the mask (alpha 0.8 by now).
  test::Px outside = test::SurfacePixel(png, 20, 640);
  EXPECT_LT(outside.r, 48 * 0.3 + 2);
  EXPECT_LT(outside.b, 92 * 0.3 + 2);
  SDL_FreeSurface(png);
}

}  // namespace
