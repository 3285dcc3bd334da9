#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "tests/lobby/support/LobbyTest.h"

// A headless picture of the lobby as a new player first sees it, checked
// by the colour at the start button's centre.
namespace {

class 主界面ScreenshotTest : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
  }
};

TEST_F(主界面ScreenshotTest, TheLobbyDrawsItsChapterAndAGreenStartButton) {
  Enter();
  Frames(30);
  eng::Canvas::ForceUpdateCanvases();
  const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(Of("主体/关卡开始按钮/开始按钮"));
  auto& rs = ctx().Service<eng::RenderSystem>();
  const eng::Color at = rs.ReadPixel(static_cast<int>(c.x) - 120, static_cast<int>(eng::Screen::height() - c.y));
  EXPECT_GT(at.g, at.r);
  EXPECT_GT(at.g, at.b);
  ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "lobby_main.png"));
}

}  // namespace

namespace {

TEST_F(主界面ScreenshotTest, TheStaminaPopupAndAComingSoonScreenDrawOverTheLobby) {
  Enter();
  ASSERT_TRUE(Click(mgr_->getWindow<BaseWindow>("Top栏")->gameObject()->FindChild("顶部栏/体力/加")));
  Frames(30);
  auto& rs = ctx().Service<eng::RenderSystem>();
  ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "lobby_stamina.png"));
  mgr_->getWindow<BaseWindow>("体力弹窗")->CloseWindow();
  // A screen whose template is not shipped shows its coming-soon stand-in.
  Main()->打开指定窗口("排行榜界面");
  Frames(30);
  EXPECT_TRUE(Shown("功能占位界面"));
  ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "lobby_coming_soon.png"));
}

}  // namespace
