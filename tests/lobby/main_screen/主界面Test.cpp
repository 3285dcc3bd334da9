/*
 * Drives the lobby's main screen through launch, chapter browsing, stage chests, the start into a
 * battle and the way home, and checks what the window and the user record then hold. A level key
 * is the chapter times ten plus the difficulty, so 10 is chapter 1 normal and 51 is chapter 5
 * hard. Tests enter the lobby first, write progress under such keys, then call 当前章节 or 最新章节 before
 * reading cards, chests and dots. Work that takes time needs Frames between the call and the
 * check: a battle start gets 240 frames, a refusal 2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/neighbours/体力弹窗接口.h"
#include "battle/战场管理.h"
#include "core/boot/Boot.h"
#include "engine/core/Seam.h"
#include "lobby/chapter_view/Comp关卡选择.h"
#include "lobby/chapter_view/Comp阶段奖励.h"
#include "net/neighbours/主界面接口.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "ui/widgets/Comp奖励Icon.h"
#include "startup/loading/加载管理.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

class 主界面Test : public test::LobbyTest {
 protected:
  // The index is also the difficulty: 0 normal, 1 hard, 2 nightmare. The found node is used
  // without a check, so i has to name a card the window really has.
  Comp关卡选择* Card(int i) {
    return Main()->gameObject()->FindChild("主体/难度/卡片" + std::to_string(i))->GetComponent<Comp关卡选择>();
  }
  Comp阶段奖励* Chest(int i) {
    return Main()->gameObject()->FindChild("主体/阶段奖励/宝箱" + std::to_string(i))->GetComponent<Comp阶段奖励>();
  }
  // A claimed stage is stored as the level key times ten plus the stage index: the first chest of
  // level 10 is 10 * 10 + 0 = 100.
  static bool Claimed(int key) {
    const auto& l = user().Reward序号;
    return std::find(l.begin(), l.end(), key) != l.end();
  }
};

// A stand-in popup recording the action it was handed.
struct 记录体力弹窗 : 体力弹窗接口 {
  int opened = 0;
  std::function<void()> call;
  // Keeps the action instead of running it, so a test decides when the purchase is over by running
  // call itself. A second opening replaces the kept action, while opened goes on counting.
  bool SetUp(std::function<void()> f) override {
    ++opened;
    call = std::move(f);
    return true;
  }
};

TEST_F(主界面Test, TheLaunchStartGivesANewPlayerThirtyStaminaAndOpensTheLatestChapter) {
  主界面* m = Enter();
  EXPECT_EQ(Scene(), "主界面");
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->显示中());
  EXPECT_TRUE(user().I);
  EXPECT_EQ(Stamina(), 30);
  EXPECT_EQ(m->cur章节, 1);
  EXPECT_EQ(m->cur难度, 0);
  EXPECT_EQ(Text("主体/章节名"), "第1章:东海龙宫");
  EXPECT_EQ(Text("主体/龙头滚动/条/槽1/名字"), "第1章");
  EXPECT_TRUE(Active("主体/关卡开始按钮/开始按钮"));
  EXPECT_FALSE(Active("主体/关卡开始按钮/解锁按钮"));
  EXPECT_EQ(eng::Seam<主界面接口>::Get().当前章节号(), 1);
  // A returning player keeps the record.
  user().保存D(2, 7);
  Enter();
  // The second Enter must not hand out the starting 30 again, so the 7 just written has to survive
  // it.
  EXPECT_EQ(Stamina(), 7);
}

TEST_F(主界面Test, TheWayHomeFromABattleLandsAtTheLevelThatMustBeClearedFirst) {
  Enter();
  ClearUpTo(3);
  // Chapter 5 hard is locked: the view shows what opens it, not the row.
  auto t = Common::切换场景("主界面");
  Frames(3);
  eng::Seam<主界面接口>::Get().跳转章节(*Row(51));
  // Looked up after the scene switch, because the window that Enter returned belonged to the scene
  // that was left.
  主界面* m = Main();
  ASSERT_TRUE(m);
  // For a locked row this yields another row, the one to clear first, and the view must land on
  // that row's chapter.
  关卡Data* target = Row(51)->解锁目标();
  EXPECT_NE(target, Row(51));
  EXPECT_EQ(m->cur章节, target->章节);
  // An open row is shown as it is.
  m->跳转章节(*Row(20));
  EXPECT_EQ(m->cur章节, 2);
  EXPECT_EQ(m->cur难度, 0);
  EXPECT_EQ(Text("主体/章节名"), "青丘山");
}

TEST_F(主界面Test, DifficultyCardsShowBestProgressFinishedOrLocked) {
  Enter();
  主界面* m = Main();
  // Never played: open at 0. Finished: state 1. Hard and nightmare locked
  // while chapter 1's gates are shut.
  m->最新章节();
  // Card states are 0 for open, 1 for finished and 2 for locked.
  EXPECT_EQ(Card(0)->State(), 0);
  EXPECT_EQ(Text("主体/难度/卡片0/进行/完成度"), "历史最佳:0%");
  EXPECT_EQ(Card(1)->State(), 2);
  EXPECT_EQ(Card(2)->State(), 2);
  user().Save关卡(10, 45);
  m->当前章节();
  EXPECT_EQ(Text("主体/难度/卡片0/进行/完成度"), "历史最佳:45%");
  user().Save关卡(10, 100);
  m->当前章节();
  EXPECT_EQ(Card(0)->State(), 1);
  // The chosen difficulty never shows the dot; another one with a reached,
  // unclaimed stage does.
  EXPECT_FALSE(Card(0)->检查奖励红点());
  // Moves the choice to hard. The record of level 10 stays at 100 with nothing claimed, so the
  // choice alone turns the dot of card 0 on.
  m->更新阶段奖励OnClick(1);
  EXPECT_TRUE(Card(0)->检查奖励红点());
}

TEST_F(主界面Test, AChestClaimsOnceAndNothingBelowItsThreshold) {
  Enter();
  主界面* m = Main();
  user().Save关卡(10, 45);
  m->当前章节();
  // Chest states are 0 below the threshold, 1 claimable and 2 claimed. At 45% the first chest is
  // reached, while the second asks for 60%.
  EXPECT_EQ(Chest(0)->State(), 1);
  EXPECT_EQ(Chest(1)->State(), 0);
  EXPECT_EQ(Text("主体/阶段奖励/宝箱1/未达成/进度"), "60%");
  // Below the threshold nothing is granted, even when asked directly.
  const auto before = user().Reward序号;
  // Calls the handler without a press, so its own threshold check is tested and not just the
  // button's state.
  Chest(1)->领奖励OnClick();
  EXPECT_EQ(user().Reward序号, before);
  ASSERT_TRUE(Press("主体/阶段奖励/宝箱0"));
  EXPECT_TRUE(Claimed(100));
  EXPECT_EQ(Chest(0)->State(), 2);
  auto* popup = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isOpen);
  // Read after the first claim has paid out, so a second grant would show up as a difference.
  const int coins = UserHelp::Instance().Get货币(货币枚举::金币);
  Chest(0)->领奖励OnClick();
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), coins) << "a claimed stage grants nothing again";
}

// The first tap on a chest short of its threshold after the main screen
// opened previews the chest's rows: every cell shown carries its count.
TEST_F(主界面Test, TheFirstPreviewOfAChestShowsItsRewards) {
  Enter();
  Frames(30);
  // Nothing has been played yet, so this chest is below its threshold and the press previews it
  // instead of claiming.
  ASSERT_TRUE(Press("主体/阶段奖励/宝箱0"));
  Frames(5);
  auto* bar = mgr_->getWindow<奖励预览栏>("奖励预览栏");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->出现);
  int shown = 0;
  for (auto& r : bar->奖励列表) {
    Comp奖励Icon* cell = r.Get(bar);
    // Cells without a component or switched off are unused slots and are skipped. The count of
    // shown cells then keeps the test from passing when the bar is empty.
    if (!cell || !cell->gameObject()->activeSelf()) continue;
    ++shown;
    EXPECT_GT(cell->奖励数量, 0);
    EXPECT_NE(cell->当前图标(), nullptr);
  }
  EXPECT_GT(shown, 0) << "the chest's rows are filled in";
}

TEST_F(主界面Test, DotsLightUpToTheProgressBetweenThresholdsAndAZeroSpanIsFull) {
  Enter();
  主界面* m = Main();
  struct Case {
    int progress;
    std::vector<int> stages;
    int row0, row1;
  };
  // Each row has five dots for the span between two neighbouring thresholds, rounded down. At 45
  // with 30 and 60, (45 - 30) / 30 * 5 = 2.5 lights 2; at 80 with 60 and 100, 20 / 40 * 5 = 2.5
  // again lights 2. With 50 and 50 the span is zero: the row is full from 50 on and empty at 40.
  const Case cases[] = {
      {0, {30, 60, 100}, 0, 0},   {45, {30, 60, 100}, 2, 0}, {60, {30, 60, 100}, 5, 0},
      {80, {30, 60, 100}, 5, 2},  {100, {30, 60, 100}, 5, 5}, {50, {50, 50, 100}, 5, 0},
      {40, {50, 50, 100}, 0, 0},
  };
  关卡Data* row = Row(10);
  const auto saved = row->奖励阶段;
  for (const Case& c : cases) {
    row->奖励阶段 = c.stages;
    // The record also takes a lower value: after the case at 100 come 50 and 40, and the dots have
    // to go back down.
    user().Save关卡(10, c.progress);
    m->当前章节();
    EXPECT_EQ(m->已点亮点(0), c.row0) << c.progress;
    EXPECT_EQ(m->已点亮点(1), c.row1) << c.progress;
  }
  // The test wrote into the config row itself, so the real thresholds go back for whoever reads
  // the row next.
  row->奖励阶段 = saved;
}

TEST_F(主界面Test, ArrowsBrowseFromChapterOneToThreeChaptersPastProgress) {
  Enter();
  主界面* m = Main();
  ClearUpTo(4);
  m->最新章节();
  EXPECT_EQ(m->cur章节, 4);
  Frames(120);
  // Progress stands at chapter 4, so three presses lead to 4 + 3 = 7, where the arrow disappears.
  // The frames after each press let the counter finish rolling, since a press during the roll is
  // ignored.
  for (int c = 4; c < 7; ++c) {
    ASSERT_TRUE(Active("主体/下一关")) << c;
    m->下一关OnClick();
    Frames(60);
  }
  EXPECT_EQ(m->cur章节, 7);
  EXPECT_FALSE(Active("主体/下一关"));
  m->cur章节 = 1;
  m->当前章节();
  Frames(60);
  EXPECT_FALSE(Active("主体/上一关"));
  // The hidden arrow's handler is called directly: it must hold the lower bound at chapter 1
  // itself.
  m->上一关OnClick();
  EXPECT_EQ(m->cur章节, 1);
  // A press while the counter still rolls does nothing.
  m->下一关OnClick();
  m->下一关OnClick();
  EXPECT_EQ(m->cur章节, 2);
}

TEST_F(主界面Test, TheStartRefusesInOrderLockedEmptySlotThenShortOfStamina) {
  Enter();
  主界面* m = Main();
  记录体力弹窗 popup;
  // Declared after popup and so destroyed before it, which keeps the popup alive for as long as
  // this object exists.
  auto reg = eng::Seam<体力弹窗接口>::Install(popup);
  // Locked: the toast, the view moves to what must be cleared first.
  m->cur章节 = 5;
  m->cur难度 = 1;
  m->开始游戏();
  Frames(2);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(m->cur章节, 1);
  EXPECT_EQ(Stamina(), 30);
  // An empty slot: the weapon screen opens.
  m->最新章节();
  // A zero in the deployed list marks an empty slot.
  user().L[3] = 0;
  m->开始游戏();
  Frames(2);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_TRUE(Shown("上阵武器界面"));
  user().L = User::默认武器();
  mgr_->OpenWindow("主界面");
  // Two stamina: the popup opens and no transition shows.
  SetStamina(2);
  m->开始游戏();
  Frames(2);
  EXPECT_EQ(popup.opened, 1);
  EXPECT_FALSE(启动::加载管理::Instance()->b转场());
  EXPECT_EQ(Stamina(), 2);
  EXPECT_EQ(Scene(), "主界面");
  // A purchase runs the start again from the first step.
  SetStamina(30);
  popup.call();
  Frames(240);
  EXPECT_EQ(Scene(), "战斗");
  // 30 - 3 = 27: the refused attempts took nothing and the successful one paid once.
  EXPECT_EQ(Stamina(), 27);
}

TEST_F(主界面Test, AStartSpendsThreeStaminaEntersTheBattleAndReportsTheLevel) {
  Enter();
  TakeCalls();
  ASSERT_TRUE(Press("主体/关卡开始按钮/开始按钮"));
  Frames(240);
  EXPECT_EQ(Scene(), "战斗");
  EXPECT_EQ(Stamina(), 27);
  ASSERT_TRUE(战场管理::GetInstance());
  EXPECT_FALSE(启动::加载管理::Instance()->b转场());
  bool reported = false;
  // The event's JSON is compared as plain text, so key order and spacing count. If the event was
  // sent more than once, the last one decides.
  for (const auto& c : Calls())
    if (c.method == eng::host::kCustomEvent && c.args.size() == 2 && c.args[0] == "start_game_level")
      reported = c.args[1] == R"({"enter_type":1,"level_num":10,"level_type":1})";
  EXPECT_TRUE(reported);
  EXPECT_TRUE(user().Get记录时间("体力恢复", false));
}

TEST_F(主界面Test, AFailedPreparationKeepsTheStaminaAndTakesTheCoverDown) {
  Enter();
  主界面* m = Main();
  关卡Data* row = Row(10);
  const std::string bg = row->bgBundle;
  const std::string art = row->背景;
  // Neither the bundle nor the picture exists under these names, so the preparation fails after
  // the start was accepted.
  row->bgBundle = "没有这个包";
  row->背景 = "没有这个图";
  m->开始游戏();
  Frames(240);
  // Put back before the checks, so the shared row is whole again whatever they find.
  row->bgBundle = bg;
  row->背景 = art;
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(Stamina(), 30);
  EXPECT_FALSE(m->加载资源中);
  EXPECT_FALSE(启动::加载管理::Instance()->b转场());
}

}  // namespace

namespace {

class 主界面往返Test : public test::LobbyTest {};

TEST_F(主界面往返Test, ABattleStartedFromTheLobbyGoesHomeToItsChapter) {
  主界面* m = Enter();
  ClearUpTo(2);
  user().Save关卡(11, 100);
  m->跳转章节(*Row(20));
  ASSERT_EQ(m->cur章节, 2);
  m->开始游戏();
  Frames(240);
  ASSERT_EQ(Scene(), "战斗");
  战场管理* battle = 战场管理::GetInstance();
  ASSERT_TRUE(battle);
  auto home = battle->返回主页();
  Frames(240);
  EXPECT_EQ(Scene(), "主界面");
  // Main() is asked again because m points to the window of the lobby that was left for the
  // battle.
  ASSERT_TRUE(Main());
  EXPECT_EQ(Main()->cur章节, 2);
  EXPECT_EQ(Main()->cur难度, 0);
  EXPECT_EQ(Text("主体/章节名"), "青丘山");
}

TEST_F(主界面往返Test, TappingADifficultyCardChoosesItAndTheStartButtonFollowsItsLock) {
  主界面* m = Enter();
  ASSERT_TRUE(Press("主体/难度/卡片1"));
  EXPECT_EQ(m->cur难度, 1);
  // The start and unlock buttons take turns: a locked difficulty shows the unlock button with its
  // condition, an open one brings the start button back.
  EXPECT_FALSE(Active("主体/关卡开始按钮/开始按钮"));
  EXPECT_TRUE(Active("主体/关卡开始按钮/解锁按钮"));
  EXPECT_EQ(Text("主体/关卡开始按钮/解锁按钮/文字"), "通关第6关普通");
  ASSERT_TRUE(Press("主体/难度/卡片0"));
  EXPECT_EQ(m->cur难度, 0);
  EXPECT_TRUE(Active("主体/关卡开始按钮/开始按钮"));
}

}  // namespace

namespace {

class 主界面预热Test : public test::LobbyTest {};

TEST_F(主界面预热Test, OnlyTheDeployedWeaponsListedAreWarmedAfterTheBattleStarted) {
  主界面* m = Enter();
  const int deployed = user().L[0];
  // Maps a weapon id to its bullet templates. The weapon in slot 0 gets one real name and one
  // missing name, so the warming has to get past a failed load.
  m->准备子弹 = {{deployed, {"武器/乾坤圈/乾坤圈", "没有这个子弹"}}, {99999, {"武器/乾坤圈/乾坤圈旋转"}}};
  // Created before the start so that it catches the lines written while the battle loads.
  eng::LogCapture log;
  m->开始游戏();
  Frames(240);
  EXPECT_EQ(Scene(), "战斗");
  EXPECT_TRUE(log.ContainsSubstring("子弹全部加载完成"));
  // A missing template and one without a slow part are passed over quietly.
  for (const auto& [level, line] : log.Entries())
    if (level == eng::LogLevel::Error) {
      // Errors about other things are tolerated; just an error line that mentions bullets fails
      // the test.
      EXPECT_EQ(line.find("子弹"), std::string::npos) << line;
    }
}

}  // namespace

namespace {

class 主界面开发Test : public test::LobbyTest {};

TEST_F(主界面开发Test, OnlyTheDeveloperSwitchLetsALockedLevelStart) {
  主界面* m = Enter();
  EXPECT_FALSE(m->允许未解锁) << "off by construction";
  // Chapter 5 hard is refused without this switch. With it the start goes through, still at the
  // price of 3 stamina.
  m->允许未解锁进入关卡();
  m->cur章节 = 5;
  m->cur难度 = 1;
  m->开始游戏();
  Frames(240);
  EXPECT_EQ(Scene(), Row(51)->场景名);
  EXPECT_TRUE(战场管理::GetInstance());
  EXPECT_EQ(Stamina(), 27);
}

}  // namespace
