/*
 * Starts a real battle, presses the HUD's element button and checks the window it opens: the
 * weapon cells, their element badges, the pause and the drawn colours. Start() sets the player's
 * progress, launches the battle and fills the battle, HUD and hero pointers that the tests go on
 * to use. Weapons are added to the hero before the press, and the cells follow the order of his
 * equipped weapons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle_ui/battle_popups/五行克制.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "tests/support/UiDriver.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

class ElementWindowTest : public test::BattleUiTest {
 protected:
  // The progress is set before the battle because it decides whether the element button works: 10
  // opens the window, 3 does not.
  void Start(int progress) {
    User::Instance().Level进度1 = progress;
    b = Battle();
    ASSERT_NE(b, nullptr);
    // The start runs as a task that nobody awaits, so the 120 frames let it finish before the HUD
    // and the hero are fetched.
    b->开始战场(1010).Forget();
    Frames(120);
    hud = Hud();
    ASSERT_NE(hud, nullptr);
    hero = b->主角.Get(b);
    ASSERT_NE(hero, nullptr);
  }
  static void Press(eng::GameObject* g) {
    ASSERT_NE(g, nullptr);
    test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
  }
  // May be null when the window has not been opened, so callers check before using it.
  五行克制* Window() { return M1::Window管理器::Instance()->getWindow<五行克制>("五行克制"); }
  float Scale() { return ctx().time().timeScale(); }
  战场管理* b = nullptr;
  战场Ui* hud = nullptr;
  Player* hero = nullptr;
};

TEST_F(ElementWindowTest, TheElementButtonListsTheHerosWeaponsWithTheirBadgesAndHoldsThePauseWhileOpen) {
  Start(10);
  hero->加武器(28000, nullptr);  // metal
  hero->加武器(35000, nullptr);  // earth
  const size_t n = hero->装备的武器.size();
  // The window has eight fixed cells, and the loop below pairs cell i with equipped weapon i. More
  // than eight weapons would break that pairing.
  ASSERT_LE(n, 8u);
  // Both the battle's own speed and the running time scale are set to 2, so closing must bring
  // back 2; a window that simply returned to 1 would fail.
  b->游戏倍数 = 2;  // 2x survives the window
  ctx().time().set_timeScale(2);
  Press(hud->五行按钮.Get(hud));
  五行克制* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->gameObject()->activeInHierarchy());
  EXPECT_EQ(Scale(), 0.f) << "paused under its key";
  ASSERT_EQ(w->把8武器.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    Comp奖励Icon* cell = w->把8武器[i].Get(w);
    ASSERT_NE(cell, nullptr);
    // Cells past the last weapon are switched off, not left empty. With three weapons, cells 0 to
    // 2 show and 3 to 7 do not.
    EXPECT_EQ(cell->gameObject()->activeSelf(), i < n);
    if (i >= n) continue;
    const int id = static_cast<int>(hero->装备的武器[i]->ID);
    eng::GameObject* badge = cell->gameObject()->FindChild("属性");
    ASSERT_NE(badge, nullptr);
    const std::string sprite = eng::UiQuery::SpriteKeyOf(badge);
    if (id == 28000) {
      EXPECT_TRUE(badge->activeSelf());
      EXPECT_EQ(sprite, "Icons/金字");
    } else if (id == 35000) {
      EXPECT_EQ(sprite, "Icons/土字");
    } else if (id == 1000) {
      EXPECT_FALSE(badge->activeSelf()) << "a plain weapon shows no badge";
    }
    EXPECT_FALSE(eng::UiQuery::SpriteKeyOf(cell->Icon.Get(cell)->gameObject()).empty()) << "the weapon's icon";
  }
  Frames(40);  // the open preset ends
  Press(w->关闭按钮.Get(w));
  Frames(30);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 2.f) << "resumes at the battle's speed";
}

TEST_F(ElementWindowTest, ANewPlayersElementButtonOpensNothing) {
  Start(3);
  Press(hud->五行按钮.Get(hud));
  五行克制* w = Window();
  // Either outcome is right for a refused press: the window was never created, or it exists but is
  // not showing.
  EXPECT_TRUE(w == nullptr || !w->gameObject()->activeInHierarchy());
  // A refused press must not take the pause either, or the battle would stand still with no window
  // to close.
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(ElementWindowTest, TheWindowDrawsItsPanelCellsAndBadges) {
  ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
  ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
  Start(10);
  hero->加武器(28000, nullptr);
  Press(hud->五行按钮.Get(hud));
  Frames(40);  // the open preset ends
  五行克制* w = Window();
  ASSERT_NE(w, nullptr);
  auto& rs = ctx().Service<eng::RenderSystem>();
  ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "element_window.png"));
  // Samples the pixel at an object's centre plus an offset, in screen units with y upwards, so
  // -230 lies below the centre. The flip turns this into the reader's rows, which count from the
  // top.
  auto at = [&](eng::GameObject* g, eng::Vec2 off = {0, 0}) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(g) + off;
    return rs.ReadPixel(static_cast<int>(c.x), static_cast<int>(eng::Screen::height() - c.y));
  };
  // The cream panel, just below its title.
  const eng::Color panel = at(w->主体对象(), {0, -230});
  EXPECT_GT(panel.r, 0.85f);
  EXPECT_GT(panel.g, 0.8f);
  // The metal weapon's badge is drawn in its gold colour.
  eng::GameObject* badge = nullptr;
  // Looks for a cell that shows a badge instead of assuming an index, because the hero's starting
  // weapons come before the added one. If several show, the last one is kept.
  for (auto& r : w->把8武器)
    if (Comp奖励Icon* c = r.Get(w); c && c->gameObject()->activeSelf())
      if (eng::GameObject* g = c->gameObject()->FindChild("属性"); g && g->activeSelf()) badge = g;
  ASSERT_NE(badge, nullptr);
  const eng::Color gold = at(badge);
  // Gold is strong in red and weak in blue, which also sets it apart from the cream panel.
  EXPECT_GT(gold.r, 0.7f);
  EXPECT_LT(gold.b, 0.4f);
}

}  // namespace
