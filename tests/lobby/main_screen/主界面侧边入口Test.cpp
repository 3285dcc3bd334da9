/*
 * Presses the entries around the main screen and checks which window opens, what the task card
 * shows and when badges go away. Tests change the state behind an entry directly, such as the
 * level record, the claimed tasks, the version switch or the daily counters. They then call the
 * screen's or card's own refresh before reading the nodes. After a press some frames pass, so that
 * the window can open or close.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/main_screen/功能占位界面.h"
#include "startup/minigame_host/抖音推荐流直出订阅界面.h"
#include "player/Task数据.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "tests/lobby/support/LobbyTest.h"
#include "ui/widgets/Comp主任务.h"
#include "ui/widgets/Comp红点.h"

namespace {

// The main screen's task card and the side entries that lead off it: the
// leaderboard, the players' group, the subscription and the sweep badge.
class 主界面侧边入口Test : public test::LobbyTest {
 protected:
  Comp主任务* Card() { return Main()->主线任务(); }
  // Finding the window is not enough: it must also be flagged open and have active parents, so a
  // closed window counts as not open.
  bool Open(const std::string& name) {
    BaseWindow* w = mgr_->getWindow<BaseWindow>(name);
    return w && w->isOpen && w->gameObject()->activeInHierarchy();
  }
};

TEST_F(主界面侧边入口Test, TheTaskCardShowsTheFirstMainTaskAndAFinishedOneIsClaimedByATap) {
  ASSERT_TRUE(Enter());
  Comp主任务* card = Card();
  ASSERT_TRUE(card);
  ASSERT_TRUE(card->当前的主线任务);
  EXPECT_EQ(card->当前的主线任务->id, 401);
  EXPECT_TRUE(Active("主体/顶部任务/内容"));
  EXPECT_EQ(Text("主体/顶部任务/内容/标题"), "通过第1关");
  EXPECT_EQ(Text("主体/顶部任务/内容/进度条/文字"), "0/1");
  EXPECT_FALSE(Active("主体/顶部任务/内容/可领取"));

  // Not finished: a tap pays nothing.
  const int gold = UserHelp::Instance().Get货币(货币枚举::金币);
  ASSERT_TRUE(Press("主体/顶部任务/内容"));
  Frames(2);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), gold);
  EXPECT_FALSE(Task数据::Instance().HasReward(401));

  // Its level cleared: the task is done and the card says so.
  user().Save关卡(10, 100);
  // The card is refreshed by hand after the record changed, so the next checks see the finished
  // state.
  card->设置主线任务UI();
  EXPECT_TRUE(Active("主体/顶部任务/内容/可领取"));
  EXPECT_EQ(Text("主体/顶部任务/内容/进度条/文字"), "1/1");
  ASSERT_TRUE(Press("主体/顶部任务/内容"));
  Frames(3);
  EXPECT_TRUE(Task数据::Instance().HasReward(401));
  EXPECT_GT(UserHelp::Instance().Get货币(货币枚举::金币), gold);
  EXPECT_TRUE(Open("奖励弹窗"));
  EXPECT_EQ(card->当前的主线任务->id, 402) << "the card moves on to the next task";
}

TEST_F(主界面侧边入口Test, WithEveryMainTaskClaimedTheCardIsEmptyAndSitsOutTheEntrance) {
  ASSERT_TRUE(Enter());
  Comp主任务* card = Card();
  ASSERT_TRUE(card);
  // Marks the whole main task table as claimed. Closing and reopening the main screen then makes
  // it come in with no task left.
  for (const auto& r : 任务数据::Instance()->Get主线任务表()) Task数据::Instance().Set主线完成(*r, 0, true);
  Main()->CloseWindow();
  Frames(2);
  mgr_->OpenWindow("主界面");
  Frames(2);
  EXPECT_FALSE(card->是否还有任务);
  EXPECT_FALSE(Active("主体/顶部任务/内容"));
}

TEST_F(主界面侧边入口Test, TheLeaderboardAndTheSubscriptionOpenTheirWindows) {
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Press("主体/左侧/排行榜"));
  Frames(3);
  auto* holder = mgr_->getWindow<功能占位界面>("功能占位界面");
  ASSERT_TRUE(holder && holder->isOpen);
  // The placeholder keeps the name of the window that was asked for, while its label drops the
  // ending: 排行榜界面 is shown as 排行榜.
  EXPECT_EQ(holder->窗口名, "排行榜界面");
  EXPECT_EQ(eng::UiQuery::TextOf(holder->gameObject()->FindChild("主体/功能")), "排行榜");
  holder->CloseWindow();
  Frames(2);

  ASSERT_TRUE(Press("主体/右侧/订阅"));
  Frames(3);
  EXPECT_TRUE(Open("抖音推荐流直出订阅界面"));
  ASSERT_TRUE(test::UiDriver::Click("抖音推荐流直出订阅界面//关闭按钮"));
  Frames(3);
  EXPECT_FALSE(Open("抖音推荐流直出订阅界面"));
}

TEST_F(主界面侧边入口Test, TheGroupEntryFollowsTheVersionFileSwitch) {
  主界面* m = Enter();
  ASSERT_TRUE(m);
  EXPECT_FALSE(Active("主体/右侧/聊天群"));
  EXPECT_EQ(m->右边侧边栏数量, 1);
  auto* bundles = 启动::AssetBundle管理器::Instance();
  ASSERT_TRUE(bundles);
  // The entry is shown for 1 and hidden for 0 under this key. The test calls 更新右边侧边栏 after each
  // change, and the count of entries goes from 1 to 2 and back.
  bundles->服务端版本["liaotianqun"] = 1;
  m->更新右边侧边栏();
  EXPECT_TRUE(Active("主体/右侧/聊天群"));
  EXPECT_EQ(m->右边侧边栏数量, 2);
  ASSERT_TRUE(Press("主体/右侧/聊天群"));
  Frames(3);
  EXPECT_TRUE(Open("群二维码"));
  bundles->服务端版本["liaotianqun"] = 0;
  m->更新右边侧边栏();
  EXPECT_FALSE(Active("主体/右侧/聊天群"));
  EXPECT_EQ(m->右边侧边栏数量, 1);
}

TEST_F(主界面侧边入口Test, TheSweepBadgeStaysWhileFewerThanFiveSweepsWereUsedToday) {
  主界面* m = Enter();
  ASSERT_TRUE(m);
  eng::GameObject* badge = Of("主体/右侧/离线/扫荡红点");
  ASSERT_TRUE(badge);
  auto* dot = badge->GetComponent<Comp红点>();
  EXPECT_TRUE(badge->activeSelf());
  UserHelp& help = UserHelp::Instance();
  for (int i = 0; i < 3; ++i) help.当日保存限次("体力扫荡");
  // Both kinds of sweep add up: 3 + 1 = 4 is still below five, so the badge stays, and one more
  // hides it.
  help.当日保存限次("离线扫荡");
  m->CheckSaoDangRedPointEvent(dot);
  EXPECT_TRUE(badge->activeSelf()) << "four used, one left";
  help.当日保存限次("离线扫荡");
  m->CheckSaoDangRedPointEvent(dot);
  EXPECT_FALSE(badge->activeSelf());
  // The badge's own look agrees.
  badge->SetActive(true);
  // The badge was switched on by hand just before, so it can end up hidden only through this
  // check.
  dot->检查事件();
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
