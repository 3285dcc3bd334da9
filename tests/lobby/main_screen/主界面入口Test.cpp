/*
 * Checks the rules the main screen applies on its own: which chapter a tab or difficulty leads to,
 * when badges and hints appear, how the offline bar counts and what the chapter's feature panel
 * shows. Tests write level records or move the fake clock, call the method concerned and read the
 * chapter, text or node it leaves behind. Level keys are the chapter times ten plus the
 * difficulty. The guide overlay is replaced through its seam, so its openings can be counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/dragon_tables/龙配置.h"
#include "config/misc_tables/任务数据.h"
#include "config/neighbours/引导界面接口.h"
#include "engine/storage/SettingsStore.h"
#include "progression/upgrades/武器升级.h"
#include "tests/lobby/support/LobbyTest.h"
#include "ui/widgets/Comp红点.h"

namespace {

// An overlay that only counts its openings.
struct 假引导界面 : 引导界面接口 {
  void SetUp(const std::string&, const std::string&, const std::string&, int, int, std::function<void()>,
             std::function<void()>) override {}
  void 设置蒙版状态(int) override {}
  void 播放睁眼(std::function<void()>) override {}
  void 设置角色系统弱引导状态(bool) override {}
  void 设置角色装备弱引导手指状态(bool) override {}
  void 设置角色穿上装备弱引导手指状态(bool) override {}
  void 设置武器升级引导手指状态(bool) override {}
  void 设置主线任务引导手指状态(bool) override {}
  void 设置角色升级天赋引导手指状态(bool) override {}
  void 设置战场五行克制弱引导状态(bool) override {}
  void 设置太难了连续失败弱引导状态(bool, bool) override {}
  bool 角色系统弱引导显示中() const override { return false; }
  // Reports itself as showing, which lets the main screen treat the hint as really seen.
  bool 显示中() const override { return true; }
};
struct 假引导窗口 : 引导窗口接口 {
  假引导界面 overlay;
  int opened = 0;
  引导界面接口* GetWindow() override { return &overlay; }
  // Counts the opening and hands out the same overlay each time; the pointer stays valid as long
  // as this object lives.
  引导界面接口* OpenWindow() override {
    ++opened;
    return &overlay;
  }
};

class 主界面入口Test : public test::LobbyTest {
 protected:
  // A key that was never stored reads as 0.
  int Stored(const std::string& key) { return ctx().settings()->GetInt(key, 0); }
};

TEST_F(主界面入口Test, TheMainTabLeavesTheViewOnceThenFindsTheHighestOpenChapterOfTheDifficulty) {
  主界面* m = Enter();
  m->cur章节 = 3;
  // Progress would lead to chapter 1, so a chapter still at 3 proves that the first call moved
  // nothing.
  m->最新章节难度不变();
  EXPECT_EQ(m->cur章节, 3) << "the first call after the scene loaded only notes it";
  // None of this difficulty played: the latest chapter at normal.
  m->cur难度 = 2;
  m->最新章节难度不变();
  EXPECT_EQ(m->cur章节, 1);
  EXPECT_EQ(m->cur难度, 0);
  user().Save关卡(10, 100);
  user().Save关卡(20, 100);
  user().Save关卡(30, 40);
  m->最新章节难度不变();
  // Chapters 1 and 2 are finished and chapter 3 stands at 40, so the view goes to 3. Once 30 is at
  // 100 as well, it moves on to 4.
  EXPECT_EQ(m->cur章节, 3);
  user().Save关卡(30, 100);
  m->最新章节难度不变();
  EXPECT_EQ(m->cur章节, 4) << "all finished: the chapter after the highest";
}

TEST_F(主界面入口Test, ChoosingADifficultyPicksItsChapter) {
  主界面* m = Enter();
  m->cur章节 = 2;
  // Nightmare never played and locked at chapter 1: the chapter stays.
  m->切换难度切换章节(2);
  EXPECT_EQ(m->cur章节, 2);
  // Its least progressed level when one is unfinished.
  user().Save关卡(11, 100);
  user().Save关卡(21, 30);
  m->切换难度切换章节(1);
  // Hard has 100 in chapter 1 and 30 in chapter 2, so the unfinished chapter 2 is picked.
  EXPECT_EQ(m->cur章节, 2);
  // All finished: the next chapter when it is a normal row or open, else the highest.
  user().Save关卡(21, 100);
  m->切换难度切换章节(1);
  EXPECT_EQ(m->cur章节, 2) << "chapter 3 hard is still locked";
  user().Save关卡(10, 100);
  user().Save关卡(20, 100);
  user().Save关卡(30, 100);
  user().Save关卡(60, 100);
  m->切换难度切换章节(1);
  // The expected chapter is taken from the row's own lock state, so the check follows the unlock
  // conditions in the table.
  EXPECT_EQ(m->cur章节, Row(31)->bIs解锁() ? 3 : 2);
}

TEST_F(主界面入口Test, TheLevelSelectBadgeShowsForAReachedUnclaimedStage) {
  Enter();
  EXPECT_FALSE(主界面::关卡选择红点图标检查());
  user().Save关卡(20, 35);
  EXPECT_TRUE(主界面::关卡选择红点图标检查());
  // 200 is the first stage of level 20, 20 * 10 + 0. At 35% no further stage is reached, so
  // claiming this one clears the badge.
  user().Reward序号.push_back(200);
  EXPECT_FALSE(主界面::关卡选择红点图标检查());
  // Dungeon keys are passed over.
  user().Save关卡(10001, 100);
  EXPECT_FALSE(主界面::关卡选择红点图标检查());
}

TEST_F(主界面入口Test, TheCollectionConditionCountsWeaponsOfTheSetOrTheirLevelsPlusOne) {
  Enter();
  int swords = 0, levels = 0;
  for (const auto& [w, level] : UserHelp::Instance().已获得武器())
    if (w && w->套装 == 套装类型::剑) {
      ++swords;
      // Stored levels count from zero, so two swords at levels 0 and 2 add up to 1 + 3 = 4.
      levels += level + 1;
    }
  任务Data t;
  t.conditionType = 20000;
  t.conditionNum = swords;
  // An exact match is enough, and one more than the player has fails; the level sum below is
  // tested at the same edge.
  EXPECT_TRUE(主界面::达成条件(&t));
  t.conditionNum = swords + 1;
  EXPECT_FALSE(主界面::达成条件(&t));
  t.conditionType = 20005;
  t.conditionNum = levels;
  EXPECT_TRUE(主界面::达成条件(&t));
  t.conditionNum = levels + 1;
  EXPECT_FALSE(主界面::达成条件(&t));
  t.conditionType = 1;
  t.conditionNum = 0;
  EXPECT_TRUE(主界面::达成条件(&t));
  EXPECT_FALSE(主界面::达成条件(nullptr));
}

TEST_F(主界面入口Test, TheTooHardHintShowsOncePerDeviceAndOnlyWhenAnOverlayShowedIt) {
  主界面* m = Enter();
  // No overlay: nothing was shown, so nothing is stored.
  {
    // The plain interface is installed as it is and offers no overlay. The inner block ends its
    // installation before the counting guide takes over.
    引导窗口接口 none;
    auto without = eng::Seam<引导窗口接口>::Install(none);
    for (int i = 0; i < 3; ++i) m->挑战失败归来(*Row(10), false);
    EXPECT_EQ(Stored("Kavo太难了升级"), 0);
  }
  假引导窗口 guide;
  auto reg = eng::Seam<引导窗口接口>::Install(guide);
  // Three losses on the same level bring one opening. The stored mark then keeps the next three
  // from opening it again.
  for (int i = 0; i < 3; ++i) m->挑战失败归来(*Row(10), false);
  EXPECT_EQ(guide.opened, 1);
  EXPECT_EQ(Stored("Kavo太难了升级"), 1);
  for (int i = 0; i < 3; ++i) m->挑战失败归来(*Row(10), false);
  EXPECT_EQ(guide.opened, 1);
  // Wins and dungeon levels never count.
  for (int i = 0; i < 6; ++i) m->挑战失败归来(*Row(20), true);
  EXPECT_EQ(guide.opened, 1);
}

TEST_F(主界面入口Test, TheOfflineBarCountsToEightHoursAndTheGourdWaitsForTheServer) {
  主界面* m = Enter();
  user().记录时间Now("离线");
  m->更新离线记录时间();
  // 7 * 3600 + 59 * 60 = 28740 seconds, one minute short of the eight hours, so the bar still
  // counts and no dot shows.
  clock().Advance(7 * 3600 + 59 * 60);
  m->离线倒计时();
  EXPECT_EQ(Text("主体/右侧/离线/时间"), "07:59:00/8H");
  EXPECT_FALSE(Active("主体/右侧/离线/红点"));
  clock().Advance(60);
  m->离线倒计时();
  EXPECT_EQ(Text("主体/右侧/离线/时间"), "8H/8H");
  EXPECT_TRUE(Active("主体/右侧/离线/红点"));
  // Ten minutes past the limit the text must stay at 8H.
  clock().Advance(600);
  m->离线倒计时();
  EXPECT_EQ(Text("主体/右侧/离线/时间"), "8H/8H");
  // While this flag is off the gourd shows a message instead of a countdown and hides its amount.
  M0::Boot::Instance()->完成双端检查 = false;
  m->葫芦倒计时();
  EXPECT_EQ(Text("主体/右侧/葫芦/倒计时"), "服务器未连接");
  EXPECT_FALSE(Active("主体/右侧/葫芦/数量底"));
}

}  // namespace

namespace {

class 主界面特点Test : public test::LobbyTest {};

TEST_F(主界面特点Test, FromChapterFiveTheDragonsElementShowsAndTheRecommendedWeaponsOpenTheirDetails) {
  主界面* m = Enter();
  EXPECT_FALSE(Active("主体/特点J节点/特点节点")) << "before chapter 5 no element is shown";
  EXPECT_TRUE(Active("主体/特点J节点/推荐节点/推荐武器1"));
  EXPECT_TRUE(Active("主体/特点J节点/推荐节点/推荐武器2"));
  ASSERT_TRUE(m->cur武器商品);
  EXPECT_EQ(m->cur武器商品->武器ID, Row(10)->推荐武器[0]);
  ASSERT_TRUE(Press("主体/特点J节点/推荐节点/推荐武器1"));
  ASSERT_TRUE(Shown("武器升级"));
  auto* detail = mgr_->getWindow<武器升级>("武器升级");
  ASSERT_TRUE(detail && detail->curData);
  EXPECT_EQ(detail->curData->武器ID, m->cur武器商品->武器ID) << "the detail of the recommended weapon";
  detail->CloseWindow();
  // The first chapter from 5 whose first dragon has an element.
  int chapter = 0;
  // Searches the tables instead of naming a chapter, so the test survives a change of dragons.
  // Missing rows and rows without dragons are skipped, and the assertion after the loop stops the
  // test if nothing fits.
  for (int c = 5; c <= 20 && !chapter; ++c) {
    关卡Data* row = Row(c * 10);
    if (!row || row->龙Ids.empty()) continue;
    for (const auto& d : 龙配置::Instance()->GetData())
      if (d->Id == row->龙Ids.front() && d->属性 != 属性::普) chapter = c;
  }
  ASSERT_GT(chapter, 0);
  ClearUpTo(chapter);
  m->cur章节 = chapter;
  // Called directly because setting cur章节 is a plain assignment that redraws nothing.
  m->延迟更新主界面形象();
  EXPECT_TRUE(Active("主体/特点J节点/特点节点"));
}

}  // namespace

namespace {

class 主界面表现Test : public test::LobbyTest {};

TEST_F(主界面表现Test, TheHeroIdlesAndTheShakeComesLateAndEndsWhereItBegan) {
  主界面* m = Enter();
  Frames(30);
  EXPECT_TRUE(Active("主体/主角形象")) << "the chosen hero's figure loaded";
  eng::GameObject* body = Of("主体");
  // A copy of the resting position, to compare with while the node moves.
  const eng::Vec2 before = body->transform().localPosition();
  m->震动主界面场景();
  Seconds(0.6f);
  EXPECT_EQ(body->transform().localPosition(), before) << "not before 0.7 s";
  // The checks fall at 0.6 s, 1.1 s and 2.6 s after the call: before the shake, during it and
  // after it. The last one demands the exact starting position, so a leftover offset would fail.
  Seconds(0.5f);
  EXPECT_NE(body->transform().localPosition(), before);
  Seconds(1.5f);
  EXPECT_EQ(body->transform().localPosition(), before);
}

}  // namespace
