/*
 * Drives the tab bar and its top strip after Enter() and checks what the player would see: texts,
 * the screen that opens, the sliding block, the back button and the red badges. Parts are found by
 * their path under the bar's object, so the tests depend on the template's object names. Clicks or
 * direct calls such as 底部栏切换 start a change, and Frames lets the motion end before a position is
 * compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/buttons/单选按钮.h"
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/top_bar/Top栏.h"
#include "startup/loading/加载管理.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

class Top栏Test : public test::LobbyTest {
 protected:
  Top栏* Bar() { return mgr_->getWindow<Top栏>("Top栏"); }
  eng::GameObject* BarPart(const std::string& p) { return Bar()->gameObject()->FindChild(p); }
  std::string Placeholder() {
    auto* w = mgr_->getWindow<功能占位界面>("功能占位全屏");
    return w && w->gameObject()->activeInHierarchy() ? w->窗口名 : "";
  }
};

TEST_F(Top栏Test, TheStripShowsNameLevelAndCurrencies) {
  Enter();
  user().保存D(0, 1234);
  Bar()->OpenWindow();
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/名字")), *user().名字);
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/等级")), "Lv:0");
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/金币/数量")), "1234");
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/体力/数量")), "30");
  // No OpenWindow follows this save: the strip has to pick up the new amount by itself.
  user().保存D(2, 27);
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/体力/数量")), "27");
  M0::Boot::Instance()->可以作弊 = true;
  Bar()->OpenWindow();
  EXPECT_EQ(eng::UiQuery::TextOf(BarPart("顶部栏/名字")), "大" + *user().名字);
}

TEST_F(Top栏Test, TabsOpenTheirScreensAMissingOneItsStandInAndTheMainTabComesHome) {
  Enter();
  // The shop is built: its tab opens it, no stand-in.
  ASSERT_TRUE(Click(BarPart("底部栏/按钮底部/商店")));
  BaseWindow* shop = mgr_->getWindow<BaseWindow>("商店界面");
  ASSERT_TRUE(shop);
  EXPECT_TRUE(shop->gameObject()->activeInHierarchy());
  EXPECT_EQ(Placeholder(), "");
  EXPECT_FALSE(Main()->显示中());
  // The block slides to its tab, so the exact comparison has to wait until the move has ended.
  Frames(40);
  EXPECT_FLOAT_EQ(BarPart("底部栏/选中块")->transform().position().x, Bar()->选中块目标(0));
  ASSERT_TRUE(Click(BarPart("底部栏/按钮底部/武器")));
  EXPECT_TRUE(Shown("上阵武器界面"));
  EXPECT_EQ(Placeholder(), "");
  EXPECT_FALSE(shop->gameObject()->activeInHierarchy()) << "one full screen at a time";
  Frames(40);
  EXPECT_FLOAT_EQ(BarPart("底部栏/选中块")->transform().position().x, Bar()->选中块目标(3));
  // A screen whose template is not shipped opens as the coming-soon stand-in.
  Main()->打开指定窗口("排行榜界面");
  auto* holder = mgr_->getWindow<功能占位界面>("功能占位界面");
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->gameObject()->activeInHierarchy());
  EXPECT_EQ(holder->窗口名, "排行榜界面");
  EXPECT_EQ(eng::UiQuery::TextOf(holder->gameObject()->FindChild("主体/说明")), "敬请期待！");
  holder->CloseWindow();
  ASSERT_TRUE(Click(BarPart("底部栏/按钮底部/主页")));
  Frames(40);
  EXPECT_TRUE(Main()->显示中());
  EXPECT_EQ(Placeholder(), "");
  // The main tab's block goes to x 0, not to its button.
  EXPECT_FLOAT_EQ(BarPart("底部栏/选中块")->transform().position().x, 0.f);
  // The block stretches on its way and comes back to its size.
  Bar()->选中块移动(4);
  // Twelve frames catch the block in mid-stretch; the 40 after them let it settle at scale 1.
  Frames(12);
  EXPECT_GT(BarPart("底部栏/选中块")->transform().localScale().x, 1.05f);
  Frames(40);
  EXPECT_FLOAT_EQ(BarPart("底部栏/选中块")->transform().localScale().x, 1.f);
  // A jump's tab number highlights the button of that number less one.
  Bar()->切换底部栏Toggle(5);
  Frames(1);
  EXPECT_TRUE(BarPart("底部栏/按钮底部/挑战/选中")->activeSelf());
  EXPECT_EQ(Bar()->底部栏下标, 4);
}

TEST_F(Top栏Test, AChallengeTabThatFailsToLoadGoesBackToTheTabThatWasShowing) {
  Enter();
  Bar()->底部栏切换(3);
  EXPECT_TRUE(Shown("上阵武器界面"));
  Bar()->底部栏切换(4);
  EXPECT_TRUE(Shown("挑战界面"));
  auto* loading = 启动::加载管理::Instance();
  ASSERT_TRUE(loading->动态加载失败触发);
  // Calling the stored callback by hand plays a failed load. Tab 3 was showing before tab 4, so 3
  // must return, not the main tab.
  loading->动态加载失败触发();
  EXPECT_TRUE(Shown("上阵武器界面"));
  EXPECT_EQ(Placeholder(), "");
}

TEST_F(Top栏Test, BackButtonModeSwapsTheTabsAndHidesTheStripUntilTheNextOpen) {
  Enter();
  int back = 0;
  Bar()->Set底部返回按钮(true, [&] { ++back; }, true);
  EXPECT_FALSE(BarPart("底部栏/按钮底部")->activeSelf());
  EXPECT_FALSE(BarPart("顶部栏")->activeSelf());
  ASSERT_TRUE(Click(BarPart("底部栏/返回底部/返回")));
  EXPECT_EQ(back, 1);
  EXPECT_TRUE(BarPart("底部栏/按钮底部")->activeSelf());
  // The back button restores the tabs alone; the strip waits for OpenWindow.
  EXPECT_FALSE(BarPart("顶部栏")->activeSelf());
  Bar()->OpenWindow();
  EXPECT_TRUE(BarPart("顶部栏")->activeSelf());
}

}  // namespace

namespace {

class Top栏红点Test : public test::LobbyTest {
 protected:
  Top栏* Bar() { return mgr_->getWindow<Top栏>("Top栏"); }
};

TEST_F(Top栏红点Test, BadgesFollowWhatCanBeDoneAndLockedTabsShowNone) {
  Enter();
  Top栏* bar = Bar();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->角色红点判断()) << "the character tab is locked";
  EXPECT_FALSE(bar->挑战红点判断()) << "the challenge tab is locked";
  // Enough of everything: a deployed weapon can be upgraded.
  for (int id : {0, 1}) user().保存D(id, 1000000);
  for (const auto& w : user().L2) UserHelp::Instance().获得碎片(w.t1, 1000);
  EXPECT_TRUE(bar->武器红点判断());
  EXPECT_TRUE(bar->gameObject()->FindChild("底部栏/按钮底部/武器/红点")->activeSelf())
      << "a change of items looks again";
}

}  // namespace
