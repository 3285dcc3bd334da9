/*
 * Runs real battles against an offscreen render target, lets frames pass until the wanted UI is
 * up, then saves an image and tests a few pixels with loose colour thresholds. The helpers find an
 * element through UiQuery and read the target at that place, so each reading depends on the frames
 * run just before it. No assertion compares a saved image with a reference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/dragon/车厢.h"
#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/战场管理.h"
#include "battle_ui/battle_popups/妖兽来袭动画.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/damage_numbers/爆血管理器.h"
#include "battle_ui/hud/战场Ui.h"
#include "battle_ui/merge_tokens/合成子弹.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/ui层.h"

// Headless pictures of the battle screens, checked by the pixels inside the
// elements' rectangles: the intro banner, the HUD over a battle with a
// damage number, and a turn of the second dungeon.
namespace {

class HudScreenshotTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
  }
  eng::Color At(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(g);
    // UiQuery's y is turned over for ReadPixel by taking it from the screen height: with a height
    // of 1280, a centre at y = 1000 reads row 280.
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(c.x),
                                                         static_cast<int>(eng::Screen::height() - c.y));
  }
  // Whether some pixel inside the element's rectangle is nearly white.
  bool HasWhite(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Rect r = eng::UiQuery::ScreenRectOf(g);
    auto& rs = ctx().Service<eng::RenderSystem>();
    // Steps of two pixels read about a quarter of the rectangle and stop at the first hit; an
    // empty rectangle reads nothing and gives false.
    for (float x = r.x; x < r.x + r.width; x += 2)
      for (float y = r.y; y < r.y + r.height; y += 2) {
        eng::Color c = rs.ReadPixel(static_cast<int>(x), static_cast<int>(eng::Screen::height() - y));
        if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) return true;
      }
    return false;
  }
  void Save(const std::string& name) {
    ASSERT_TRUE(ctx().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name));
  }
};

TEST_F(HudScreenshotTest, TheIntroBannerThenTheHudWithADamageNumber) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Frames(30);
  战场Ui* hud = Hud();
  妖兽来袭动画* intro = hud->妖兽来袭.Get(hud);
  Save("hud_intro.png");
  const eng::Color banner = At(intro->妖兽来袭.Get(intro));
  // Comparing red with green instead of testing red alone keeps white or grey from passing: 0.7
  // against 0.2 is enough, 0.9 against 0.9 is not.
  EXPECT_GT(banner.r, banner.g + 0.3f) << "the red banner";
  Frames(120);
  ASSERT_FALSE(b->all龙头.empty()) << "the level began";
  // A number where the hero stands, on screen.
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  // The key "k" is the one under which the number is looked up in 正在使用 below, where exactly one
  // entry is expected.
  eng::Seam<爆血管理器接口>::Get().GetOne爆血(&hero->transform(), 4321, "k", false, 0, false, 0);
  Frames(4);
  Save("hud_battle.png");
  const eng::Color speed = At(hud->倍数按钮.Get(hud));
  EXPECT_GT(speed.r, 0.7f);
  EXPECT_LT(speed.b, 0.3f) << "the orange 2x button";
  爆血管理器* numbers = 爆血管理器::instance();
  ASSERT_NE(numbers, nullptr);
  ASSERT_EQ(numbers->正在使用["k"].size(), 1u);
  EXPECT_TRUE(HasWhite(numbers->正在使用["k"].front()->comp->gameObject())) << "the white digits";
}

TEST_F(HudScreenshotTest, ATurnOfTheSecondDungeon) {
  战场管理* b = Battle(战场类型::副本2);
  b->副本Id = 20000;
  b->开始战场(20000).Forget();
  战场Ui* hud = nullptr;
  // Polls for up to 600 frames, asking for the HUD anew each time because it may not be there yet.
  // If the tokens never come, the loop still ends and the checks below report it.
  for (int k = 0; k < 600; ++k) {
    Frames(1);
    hud = Hud();
    if (hud && !hud->一波补充子弹.empty()) break;
  }
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->一波补充子弹.size(), 3u);
  Save("hud_dungeon2.png");
  const eng::Color fire = At(hud->开枪按钮.Get(hud));
  EXPECT_GT(fire.r, 0.6f);
  EXPECT_LT(fire.g, 0.35f) << "the red fire button";
  EXPECT_GT(At(hud->一波补充子弹[0]->gameObject()).a, 0.9f) << "a wave token is drawn";
}

}  // namespace
