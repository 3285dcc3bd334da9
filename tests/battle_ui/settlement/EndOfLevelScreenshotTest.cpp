/*
 * Stages a level's end, renders it offscreen and judges the result by single pixels. On() prepares
 * the battlefield, a hero's death or Settle() brings up the window, Save() writes the picture, and
 * At() or Face() reads a colour from it. Most colour checks compare two channels with a margin
 * instead of an exact value, so small shade changes pass. Frames must run between opening a window
 * and sampling it, or its opening steps would still be under way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/neighbours/结算界面接口.h"
#include "battle/战场管理.h"
#include "battle_ui/defeat/失败界面.h"
#include "battle_ui/settlement/Comp功能解锁.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "progression/progression层.h"
#include "startup/startup层.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/widgets/Comp奖励Icon.h"

// Headless pictures of the end of a level, checked by the pixels inside the
// elements' rectangles: the revive offer, and both settlements with their
// reward cells.
namespace {

class EndOfLevelScreenshotTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    startup层::安装();
    progression层::安装();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    // The shipped texts, so the pictures read as the player sees them.
    ZanvLocalization::本地化管理器::放置("localization/多语言.csv", "localization/多语言图片.csv");
  }
  战场管理* On(int level, int kills) {
    战场管理* b = Battle();
    // The level data and the level number are set together so that they name the same level. With
    // the total fixed at 100, kills reads as a percentage: 45 means 45 of 100 carriages.
    b->Cur关卡Data = 关卡配置::Instance()->FindId(level);
    b->CurLevel = level;
    b->all车厢总数 = 100;
    b->车厢击杀数量 = kills;
    return b;
  }
  eng::Color At(eng::GameObject* g) {
    // Brings the layout up to date first, so the centre is not taken from an old rectangle.
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(g);
    // UI heights are measured from the opposite edge to the pixel rows, hence the flip: at height
    // 1280, a centre at y 300 is read from row 980.
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(c.x),
                                                         static_cast<int>(eng::Screen::height() - c.y));
  }
  void Save(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test records the failure and goes on to
    // its colour checks.
    ASSERT_TRUE(ctx().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name));
  }
  // A button's own colour: beside its caption, near its left edge.
  eng::Color Face(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Rect r = eng::UiQuery::ScreenRectOf(g);
    // Six pixels in from the left edge at mid-height: a button starting at x 100 is sampled in
    // column 106.
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(r.x + 6),
                                                         static_cast<int>(eng::Screen::height() - r.center().y));
  }
  // A settlement with its cells in.
  结算界面* Settle(bool win) {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(win));
    // Win and loss share one class but open under different window names. A missing window skips
    // the wait and comes back as null, which the callers assert on.
    auto* w = M1::Window管理器::Instance()->getWindow<结算界面>(win ? "结算界面" : "结算界面失败");
    for (int k = 0; k < 600 && w && !w->奖励出现完(); ++k) Frames(1);
    Frames(60);
    return w;
  }
  // Every cell is drawn: some pixel of its rectangle is not the panel's.
  void CellsDrawn(结算界面* w) {
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(w->奖励Icons.empty());
    for (Comp奖励Icon* c : w->奖励Icons) EXPECT_GT(At(c->gameObject()).a, 0.9f);
  }
};

TEST_F(EndOfLevelScreenshotTest, TheReviveOffer) {
  战场管理* b = On(1010, 40);
  b->主角死亡(nullptr);
  Frames(30);
  auto* w = M1::Window管理器::Instance()->getWindow<失败界面>("失败界面");
  ASSERT_NE(w, nullptr);
  // Saved before the colour checks, so a failing run still leaves its picture to look at.
  Save("defeat.png");
  const eng::Color revive = At(w->复活按钮.Get(w));
  // The margin means that a green of 0.6 needs a red below 0.4.
  EXPECT_GT(revive.g, revive.r + 0.2f) << "the green revive button";
  const eng::Color home = At(w->主页按钮.Get(w));
  EXPECT_GT(home.b, home.r + 0.2f) << "the blue home button";
}

TEST_F(EndOfLevelScreenshotTest, TheWinAndTheLossWithTheirCells) {
  On(1010, 100);
  结算界面* won = Settle(true);
  ASSERT_NE(won, nullptr);
  Save("settlement_win.png");
  const eng::Color banner = At(won->成功界面.Get(won));
  // Gold needs two bounds, strong red and weak blue; red alone would also accept white.
  EXPECT_GT(banner.r, 0.7f);
  EXPECT_LT(banner.b, 0.35f) << "the gold win banner";
  CellsDrawn(won);
  const eng::Color preview = Face(won->预览解锁按钮.Get(won));
  EXPECT_GT(preview.b, preview.g + 0.2f) << "the purple preview button";
  // The first win's reveal: the weapons' card with its green way there.
  Frames(200);
  Save("settlement_reveal.png");
  // The weapons' card is the first entry of the list, and t2 holds its reference.
  Comp功能解锁* card = won->各个功能解锁.front().t2.Get(won);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->gameObject()->activeInHierarchy());
  const eng::Color go = Face(card->按钮.Get(card));
  EXPECT_GT(go.g, go.r + 0.2f) << "the green have-a-look button";
  // Closed before the loss is staged, so the win window is not left open in the second picture.
  won->CloseWindow();

  On(1010, 45);
  结算界面* lost = Settle(false);
  ASSERT_NE(lost, nullptr);
  Save("settlement_loss.png");
  const eng::Color red = At(lost->失败界面.Get(lost));
  // Measured against green, which separates red from the win's gold: a red of 0.8 needs a green
  // below 0.5.
  EXPECT_GT(red.r, red.g + 0.3f) << "the red loss banner";
  CellsDrawn(lost);
  const eng::Color weapons = Face(lost->强化武器按钮.Get(lost));
  EXPECT_GT(weapons.r, weapons.b + 0.2f) << "the brown weapon-upgrade button";
  const eng::Color upgrade = Face(lost->升级按钮.Get(lost));
  EXPECT_GT(upgrade.b, upgrade.g + 0.2f) << "the purple upgrade button";
}

}  // namespace
