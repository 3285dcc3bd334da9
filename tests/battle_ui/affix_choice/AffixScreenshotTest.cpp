#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "config/dragon_tables/龙配置.h"
#include "battle/战场管理.h"
#include "battle_ui/affix_choice/Comp词条.h"
#include "battle_ui/affix_choice/词条选择界面.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// A headless picture of the affix window after its entrance, checked by the
// pixels inside the cards' rectangles: each card's frame in its quality's
// colour, its dark face, the element corner of an element weapon, the top
// card's gold frame.
namespace {

class AffixScreenshotTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    // The texts as the game shows them.
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
  }
  eng::Color Pixel(eng::Vec2 screen) {
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(screen.x),
                                                         static_cast<int>(eng::Screen::height() - screen.y));
  }
  eng::Rect RectOf(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    return eng::UiQuery::ScreenRectOf(g);
  }
  static bool Near(eng::Color c, eng::Color want, float tol = 0.08f) {
    return std::abs(c.r - want.r) < tol && std::abs(c.g - want.g) < tol && std::abs(c.b - want.b) < tol;
  }
  static eng::Color Hex(int rgb) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, 1.f};
  }
};

TEST_F(AffixScreenshotTest, TheAffixWindowAfterItsEntrance) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Frames(150);
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  // The ring (metal) and the frost sword (water) join the pistol.
  User::Instance().L = User::默认武器();
  User::Instance().L.push_back(28000);
  User::Instance().L.push_back(3000);
  auto* affixes = 武器词条配置::Instance();
  b->学习词条(affixes->Get词条行(2800000), false);
  b->学习词条(affixes->Get词条行(300000), false);
  // A fire dragon: the frost sword beats it, the ring suffers from it.
  ASSERT_FALSE(b->all龙头.empty());
  for (龙头* h : b->all龙头) h->龙配置->属性 = ::属性::火;
  M1::Window管理器::Instance()->GetWindow<词条选择界面>()->顶级推送次数概率 = {{100, 1.f}};
  b->Cur关卡Data->推送次数 = 5;
  b->Show词条面板(宝箱类型::保底宝箱);
  Frames(90);
  auto* w = M1::Window管理器::Instance()->getWindow<词条选择界面>("词条选择界面");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->gameObject()->activeSelf());
  ASSERT_TRUE(ctx().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) /
                                                                 "affix_window.png"));
  const std::map<std::string, int> frames = {
      {"绿色", 0x4CAF50}, {"蓝色", 0x3D7EDB}, {"紫色", 0x9B4DDB}, {"金色", 0xE8B020}, {"红色", 0xD83A3A}};
  const auto cards = w->显示的卡片();
  ASSERT_GE(cards.size(), 3u);
  int corners = 0;
  for (Comp词条* c : cards) {
    SCOPED_TRACE(c->当前词条()->Id);
    const eng::Rect r = RectOf(c->gameObject());
    EXPECT_GT(r.width, 100.f);
    // The frame: a few pixels inside the left edge, halfway up.
    const eng::Color frame = Pixel({r.x + 3, r.y + r.height / 2});
    EXPECT_TRUE(Near(frame, Hex(frames.at(c->当前词条()->品质)))) << frame.r << "," << frame.g << "," << frame.b;
    // The dark face below the description.
    const eng::Color face = Pixel({r.x + 14, r.y + r.height * 0.3f});
    EXPECT_TRUE(Near(face, Hex(0x1E1E2E))) << face.r << "," << face.g << "," << face.b;
    if (eng::GameObject* corner = c->角标.Get(c); corner && corner->activeSelf()) {
      ++corners;
      const eng::Rect cr = RectOf(corner);
      // The white disc around the element icon.
      const eng::Color disc = Pixel({cr.x + cr.width / 2, cr.y + 3});
      EXPECT_GT(disc.r + disc.g + disc.b, 2.4f);
    }
  }
  // The counter bar: green on the frost sword's cards, red on the ring's.
  for (Comp词条* c : cards) {
    const int weapon = c->当前词条()->专属武器ID;
    if (weapon == 1000) continue;
    eng::GameObject* mark = weapon == 3000 ? c->五行克制.Get(c) : c->五行受制.Get(c);
    ASSERT_TRUE(mark->activeInHierarchy()) << weapon;
    const eng::Rect mr = RectOf(mark);
    const eng::Color chip = Pixel({mr.x + 3, mr.y + mr.height / 2});
    EXPECT_TRUE(Near(chip, Hex(weapon == 3000 ? 0x2E9E46 : 0xC23A3A))) << chip.r << "," << chip.g << "," << chip.b;
  }
  // The cards of the ring and the frost sword carry their element.
  int elements = 0;
  for (Comp词条* c : cards) elements += c->当前词条()->专属武器ID != 1000;
  EXPECT_EQ(corners, elements);
  Comp词条* top = w->顶级词条.Get(w);
  ASSERT_TRUE(top->gameObject()->activeSelf());
  const eng::Rect tr = RectOf(top->gameObject());
  EXPECT_TRUE(Near(Pixel({tr.x + 3, tr.y + tr.height / 2}), Hex(0xE8B020))) << "the top card's gold frame";
}

}  // namespace
