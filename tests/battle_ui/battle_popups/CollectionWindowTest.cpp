/*
 * Opens the weapon collection window over a running battle scene and checks its task list, one
 * activation and the drawn pixels. SetUp prepares the player's weapons and finished tasks, opens
 * the window through its interface and keeps the window and its list for the tests. Cards are
 * reached by data index through the list, and clicks go through screen positions as a player's
 * would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle_ui/battle_popups/收集武器界面.h"
#include "battle_ui/hud/Comp属性和结算.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "tests/support/UiDriver.h"
#include "ui/neighbours/收集武器界面接口.h"
#include "ui/widgets/Comp收集武器.h"

namespace {

class CollectionWindowTest : public test::BattleUiTest {
 protected:
  // The order matters: the render target, the texts, the battle scene and the player's data have
  // to be in place before the window opens and builds its list from them.
  void SetUp() override {
    BattleUiTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    ASSERT_NE(Battle(), nullptr);  // a scene with the interface's canvas
    User::Instance().L2 = {{3000, 2}};  // one sword weapon
    // The formation chain is done: its last task shows, completed.
    Task数据::Instance().收集完成 = {801, 802, 803};
    // Half speed is set only so that the test can see the window put the game back to 1.
    ctx().time().set_timeScale(0.5f);
    ASSERT_TRUE(eng::Seam<收集武器界面接口>::Get().打开());
    Frames(40);  // the open preset and the jump to the top
    w = M1::Window管理器::Instance()->getWindow<收集武器界面>("收集武器界面");
    ASSERT_NE(w, nullptr);
    list = w->动态滑动框.Get(w);
    ASSERT_NE(list, nullptr);
  }
  // The list is asked for the view now showing that index. There may be none for a card out of
  // view, so callers check for null first.
  Comp收集武器* Card(int index) { return static_cast<Comp收集武器*>(list->GetCellViewAtDataIndex(index)); }
  // Screen positions count y from the bottom and the pixel reader from the top, hence the flip: on
  // a height of 1280, y = 1000 reads row 280.
  eng::Color At(eng::Vec2 screen) {
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(screen.x),
                                                         static_cast<int>(eng::Screen::height() - screen.y));
  }
  收集武器界面* w = nullptr;
  eng::RecyclingListView* list = nullptr;
};

TEST_F(CollectionWindowTest, OpenTasksComeFirstTheListOpensAtTheTopAndAnActivationSinksItsTask) {
  EXPECT_EQ(ctx().time().timeScale(), 1.f) << "the window runs the game at normal speed";
  ASSERT_GE(w->datas.size(), 2u);
  EXPECT_EQ(list->numberOfCells(), static_cast<int>(w->datas.size()));
  EXPECT_EQ(w->datas.front()->id, 701) << "the sword chain's first task";
  EXPECT_EQ(w->datas.back()->id, 803) << "the completed one sinks to the end";
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
  Comp收集武器* first = Card(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->curData->id, 701);
  EXPECT_FALSE(first->激活);
  ASSERT_FALSE(first->listpool.empty());
  // The checked cast proves the row's type once; the loop below then uses plain casts for the
  // remaining rows.
  auto* row = dynamic_cast<Comp属性和结算*>(first->listpool.front());
  ASSERT_NE(row, nullptr) << "the card's rows are the HUD's weapon rows in their collection form";
  EXPECT_EQ(row->Id, 3000);
  // The stored level counts from 0: the 2 given in SetUp is shown as Lv:3.
  EXPECT_EQ(row->Count.Get(row)->text(), "Lv:3");
  for (size_t i = 1; i < first->listpool.size(); ++i)
    EXPECT_EQ(static_cast<Comp属性和结算*>(first->listpool[i])->Count.Get(first->listpool[i])->text(), "0")
        << "weapons not owned";
  ASSERT_TRUE(first->完成按钮.Get(first)->activeInHierarchy()) << "one sword weapon meets the first task";

  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(first->完成按钮.Get(first)));
  // Leaves time for the click to be handled and the list to be rebuilt before the data is read.
  Frames(60);
  const auto& done = Task数据::Instance().收集完成;
  EXPECT_NE(std::find(done.begin(), done.end(), 701), done.end());
  EXPECT_EQ(w->datas.front()->id, 702) << "the chain moves on to its next task";
  // Fetched anew because the list recycles its views: the earlier pointer need not be the card at
  // index 0 after the rebuild.
  Comp收集武器* again = Card(0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->curData->id, 702);
  EXPECT_FALSE(again->完成按钮.Get(again)->activeInHierarchy()) << "three swords are not owned";

  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->gameObject()->FindChild("主体/关闭")));
  Frames(30);
  EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(CollectionWindowTest, TheListDrawsItsCardsWithTheirWeaponRows) {
  auto& rs = ctx().Service<eng::RenderSystem>();
  ASSERT_TRUE(rs.SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "collection_window.png"));
  // Brings the layout up to date before rectangles are turned into pixel positions; otherwise the
  // samples could miss their targets.
  eng::Canvas::ForceUpdateCanvases();
  Comp收集武器* first = Card(0);
  ASSERT_NE(first, nullptr);
  const eng::Rect card = eng::UiQuery::ScreenRectOf(first->gameObject());
  // Six pixels in from the card's corner lies on bare background, clear of its texts and icons.
  // This sample is also the reference for the icon check below.
  const eng::Color paper = At({card.x + 6, card.y + 6});
  EXPECT_GT(paper.r, 0.85f);
  EXPECT_GT(paper.g, 0.8f);
  EXPECT_LT(paper.b, 0.8f) << "the card's sand colour";
  const eng::Color button = At(eng::UiQuery::ScreenCenterOf(first->完成按钮.Get(first)));
  EXPECT_GT(button.g, button.r) << "the green activation button";
  auto* row = dynamic_cast<Comp属性和结算*>(first->listpool.front());
  ASSERT_NE(row, nullptr);
  const eng::Color icon = At(eng::UiQuery::ScreenCenterOf(row->Icon.Get(row)->gameObject()));
  // Adds up the differences of the three channels, so the icon passes whatever its colour, as long
  // as its centre differs clearly from the paper.
  EXPECT_GT(std::abs(icon.r - paper.r) + std::abs(icon.g - paper.g) + std::abs(icon.b - paper.b), 0.2f)
      << "the weapon's icon is drawn over the card";
}

}  // namespace
