/*
 * Drives the reward popup and the preview bar through simulated frames and seconds, and checks
 * which cells are visible, when input is blocked and how often the callback runs. Cells are built
 * first without a grant, and SetUp moves them under the popup's own node and starts their
 * appearance one after another. Tests that depend on that sequence switch animations on and set
 * the interval before SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "engine/render/RenderSystem.h"
#include "progression/reward_popup/奖励展示.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "tests/progression/support/ProgressionTest.h"
#include "ui/widgets/Comp奖励Icon.h"

namespace {

class 奖励弹窗Test : public test::ProgressionTest {
 protected:
  // Gold cells with counts 10, 11, 12 and so on.
  std::vector<Comp奖励Icon*> Cells(int n) {
    std::vector<奖励配置::行> rows;
    for (int i = 0; i < n; ++i) rows.push_back(Row(奖励类型::货币, 0, 10 + i));
    return help().模拟获得Comp(rows, 1);
  }
  奖励弹窗* Open() { return mgr_->OpenWindow<奖励弹窗>(); }
  static bool Blocked(奖励弹窗* w) { return w->不可点击.Get(w)->activeSelf(); }
};

TEST_F(奖励弹窗Test, CellsAppearOneIntervalApartAndTheBlockerGoesAfterTheLast) {
  Animations(true);
  奖励弹窗* w = Open();
  ASSERT_TRUE(w);
  auto cells = Cells(4);
  w->奖励出现间隔 = 0.05f;
  int called = 0;
  w->SetUp(cells, [&] { ++called; });
  EXPECT_TRUE(Blocked(w));
  for (auto* c : cells) EXPECT_EQ(c->gameObject()->parent(), w->收益节点.Get(w));
  Frames(2);
  // A waiting cell may be inactive or merely shrunk; either passes, and only an active cell above
  // half size counts as having appeared too early.
  EXPECT_FALSE(cells[1]->gameObject()->activeSelf() && cells[1]->transform().localScale().x > 0.5f);
  Seconds(1.5f);
  EXPECT_FALSE(Blocked(w));
  EXPECT_EQ(called, 1);
  for (auto* c : cells) EXPECT_TRUE(c->gameObject()->activeSelf());
  w->CloseWindow();
  EXPECT_EQ(called, 1) << "the callback runs once";
}

TEST_F(奖励弹窗Test, ClosingBeforeTheCellsAppearedRunsTheCallbackAtCloseOnly) {
  Animations(true);
  奖励弹窗* w = Open();
  int called = 0;
  w->SetUp(Cells(3), [&] { ++called; });
  w->CloseWindow();
  EXPECT_EQ(called, 1);
  // The interrupted sequence gets a full second in which a leftover step could run the callback a
  // second time.
  Seconds(1.f);
  EXPECT_EQ(called, 1);
}

TEST_F(奖励弹窗Test, TheShopHearsAChestMayHaveChangedOnTheFirstCloseOnly) {
  int heard = 0;
  M0::MyEvent::Instance().AddEvent(M0::EventKey_商店宝箱升级事件, &owner_, [&] { ++heard; });
  奖励弹窗* w = Open();
  w->SetUp(Cells(1));
  w->CloseWindow();
  // The second round repeats the first exactly, so a count of 2 would mean that each close raises
  // the event.
  w = Open();
  w->SetUp(Cells(1));
  w->CloseWindow();
  EXPECT_EQ(heard, 1);
}

TEST_F(奖励弹窗Test, ATapWhileCellsAppearShowsThemAllTheNextCloses) {
  Animations(true);
  奖励弹窗* w = Open();
  auto cells = Cells(2);
  // A whole second between cells keeps the second one pending after a single frame, so the first
  // tap really interrupts the sequence.
  w->奖励出现间隔 = 1.f;
  w->SetUp(cells);
  Frames(1);
  w->点击();
  EXPECT_TRUE(w->isOpen);
  EXPECT_FALSE(Blocked(w));
  for (auto* c : cells) EXPECT_FLOAT_EQ(c->transform().localScale().x, 1.f);
  w->点击();
  Seconds(1.f);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_TRUE(w->all奖励.empty()) << "the cells went back to the pool";
}

TEST_F(奖励弹窗Test, TheBarShowsAsManyRowsAsItHasCellsAndClosesAfterTenSeconds) {
  Animations(false);
  奖励预览栏* bar = mgr_->OpenWindow<奖励预览栏>();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->奖励列表.size(), 3u);
  std::vector<奖励配置::行> five;
  for (int i = 0; i < 5; ++i) five.push_back(Row(奖励类型::货币, 0, 100 + i));
  // Five rows meet three cells: the first three rows, 100 to 102, are shown and the other two are
  // left out.
  bar->预览奖励(five);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bar->奖励列表[i].Get(bar)->奖励数量, 100 + i);
  bar->预览奖励({Row(奖励类型::货币, 1, 9)});
  EXPECT_TRUE(bar->奖励列表[0].Get(bar)->gameObject()->activeSelf());
  EXPECT_FALSE(bar->奖励列表[1].Get(bar)->gameObject()->activeSelf());
  EXPECT_FALSE(bar->奖励列表[2].Get(bar)->gameObject()->activeSelf());
  // 9.8 s is just short of the ten seconds and 9.8 + 0.4 = 10.2 s just past them, so the close is
  // pinned from both sides.
  Seconds(9.8f);
  EXPECT_TRUE(bar->出现);
  Seconds(0.4f);
  EXPECT_FALSE(bar->出现);
  // After the first close it parks off-screen, active.
  Seconds(0.5f);
  EXPECT_TRUE(bar->首次出现);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->transform().localPosition().x, 9999.f);
}

TEST_F(奖励弹窗Test, TheBarFillsFromARewardIdOnlyAfterItsFirstClose) {
  奖励预览栏* bar = mgr_->OpenWindow<奖励预览栏>();
  Comp奖励Icon* first = bar->奖励列表[0].Get(bar);
  // The value -5 serves as a marker: it survives as long as the call by reward id leaves the cell
  // alone.
  first->奖励数量 = -5;
  bar->预览奖励(1, 1);
  EXPECT_EQ(first->奖励数量, -5);
  bar->关闭奖励预览栏();
  // The closing has to finish before the bar accepts a reward id.
  Seconds(0.5f);
  bar->预览奖励(1, 1);
  EXPECT_NE(first->奖励数量, -5);
}

// The developer entry's popup, drawn headless: every kind's cell is there
// with its picture.
TEST_F(奖励弹窗Test, TheDeveloperEntryDrawsACellOfEveryKind) {
  Animations(true);
  Translations({{"获得物品", "获得物品"}, {"点击任意位置关闭", "点击任意位置关闭"}});
  // The offscreen target is set before the popup opens, so the frames drawn afterwards can be
  // saved as a picture.
  rs().UseOffscreen({720, 1280});
  奖励展示::打开();
  Seconds(2.f);
  auto* w = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  ASSERT_TRUE(w);
  EXPECT_EQ(w->all奖励.size(), 奖励展示::每种一行().size());
  for (auto* c : w->all奖励) {
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->当前背景()) << cfg::EnumText(c->类型);
  }
  const auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / "奖励展示.png";
  ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  // Each cell draws at least its frame and its icon.
  EXPECT_GE(rs().lastDrawList().quads().size(), 2 * w->all奖励.size());
}

}  // namespace
