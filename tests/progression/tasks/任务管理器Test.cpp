/*
 * Runs 任务管理器 on a five-row table and checks how it counts progress, stores completion flags, sends
 * the player to the right place and judges the seven-day sign-in. Progress comes in through the
 * event bus or 更新任务进度 and is read back through the getters or the settings store. Navigation is
 * observed through two recorders installed with eng::Seam, which note the calls they receive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/misc_tables/任务数据.h"
#include "engine/core/Seam.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "progression/tasks/任务管理器.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/FixtureTables.h"

namespace {

struct 记录栏 : Top栏接口 {
  std::vector<int> tabs;
  void 底部栏切换(int index) override { tabs.push_back(index); }
};

std::shared_ptr<任务Data> Task(int id, int function, const char* des, int type, int num) {
  auto r = std::make_shared<任务Data>();
  r->id = id;
  r->function = function;
  r->des = des;
  r->conditionType = type;
  r->conditionNum = num;
  return r;
}

class 任务管理器Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // Rows with function 3 are read through the daily counters and those with function 4 through
    // the main-line ones. The last number is the target, which also fills {0} in the text.
    test::UseTables({test::FixtureTable<任务数据>({
        Task(3001, 3, "看任意广告{0}次", 10002, 3),
        Task(3002, 3, "消耗{0}点体力", 10012, 10),
        Task(4001, 4, "角色战力达到{0}", 10016, 2000),
        Task(4002, 4, "通过第{0}关", 10015, 3),
        Task(1, 0, "第{0}天", 0, 1),
    })});
    bar_ = eng::Seam<Top栏接口>::Install(bar);
  }
  static 任务管理器& tm() { return *任务管理器::Instance(); }
  记录栏 bar;
  // Holds the installation of bar for the length of a test. It is declared after bar, so it is
  // destroyed first and the seam does not outlive its target.
  eng::Seam<Top栏接口>::Registration bar_;
};

TEST_F(任务管理器Test, CountersAddStepsOfOneAndStaminaAndReplaceLargerValues) {
  tm();  // listens to the bus from its creation on
  // Three successful ads count and the failed one that follows does not.
  for (int i = 0; i < 3; ++i) M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, true);
  M0::MyEvent::Instance().DoEvent<bool>(M0::EventKey_广告成功回调, false);
  EXPECT_EQ(tm().Get当前每日任务进度(10002), 3);

  // For 10016 a larger value replaces the counter even when it is lower, 1200 becoming 900, while
  // a 1 is added and gives 901.
  tm().更新任务进度(10016, 1200);
  tm().更新任务进度(10016, 900);
  EXPECT_EQ(tm().Get当前主线任务进度(10016), 900);
  tm().更新任务进度(10016, 1);
  EXPECT_EQ(tm().Get当前主线任务进度(10016), 901);

  // Stamina adds whatever amount arrives, 3 + 3 = 6, where 10016 would have replaced it.
  tm().更新任务进度(10012, 3);
  tm().更新任务进度(10012, 3);
  EXPECT_EQ(tm().Get当前每日任务进度(10012), 6);

  // For 10015 even a 1 replaces, so sending it twice leaves 1.
  tm().更新任务进度(10015, 1);
  tm().更新任务进度(10015, 1);
  EXPECT_EQ(tm().Get当前主线任务进度(10015), 1);

  // No row of the table has type 10013, so the update must store nothing under either prefix.
  tm().更新任务进度(10013, 1);
  EXPECT_FALSE(ctx().settings()->HasKey("每日任务10013"));
  EXPECT_FALSE(ctx().settings()->HasKey("主线任务10013"));
}

TEST_F(任务管理器Test, DoneFlagsAndTheRedDotReadTheStoredCounters) {
  const std::string key = 任务管理器::完成Key(*Task(3001, 3, "看任意广告{0}次", 10002, 3));
  // The key joins id 3001, type 10002 and the text with its target filled in. Changing a row's
  // text or target therefore changes the key, and a flag saved under the old key is no longer
  // found.
  EXPECT_EQ(key, "300110002看任意广告3次");
  EXPECT_FALSE(tm().判断任务界面红点());
  for (int i = 0; i < 3; ++i) tm().更新任务进度(10002, 1);
  // The third ad reaches the target of 3 and lights the dot. Marking the task as completed puts it
  // out again, although the counter keeps its value.
  EXPECT_TRUE(tm().判断任务界面红点());
  tm().更新每日任务完成状态(key);
  EXPECT_TRUE(tm().Get当前每日任务完成情况(key));
  EXPECT_FALSE(tm().判断任务界面红点());
  EXPECT_EQ(ctx().settings()->GetString(key), "true");
}

TEST_F(任务管理器Test, GoSendsThePlayerThroughTheTabBar) {
  tm().执行任务(10003, true);
  tm().执行任务(10009, false);
  tm().执行任务(10020, true);
  tm().执行任务(10002, true);
  // Four calls leave three switches, so one of these types changes no tab.
  EXPECT_EQ(bar.tabs, (std::vector<int>{1, 0, 3}));
  // The challenge tab waits for level 90.
  tm().执行任务(10018, true);
  // While locked the call opens the toast and adds no switch; once level 90 is passed the same
  // call goes to tab 4.
  EXPECT_EQ(bar.tabs.size(), 3u);
  EXPECT_TRUE(mgr_->getWindow<BaseWindow>("通用提示"));
  user().完成关卡进度(90, 100);
  tm().执行任务(10018, true);
  EXPECT_EQ(bar.tabs.back(), 4);
}

// 切换难度 notes the call but leaves 难度 as it was, so the test sets the field itself to imitate a
// completed switch.
struct 记录主界面 : 主界面接口 {
  int 难度 = 0;
  std::vector<std::string> calls;
  bool 显示中() const override { return true; }
  void 最新章节() override { calls.push_back("最新章节"); }
  int 当前难度() const override { return 难度; }
  void 切换难度(int d) override { calls.push_back("切换难度" + std::to_string(d)); }
};

TEST_F(任务管理器Test, GoOfADifficultyTaskShowsItsLockOrSwitchesTheMainScreen) {
  记录主界面 main;
  auto reg = eng::Seam<主界面接口>::Install(main);
  tm().执行任务(10005, true);
  EXPECT_TRUE(main.calls.empty()) << "hard is locked for a new player";
  EXPECT_TRUE(mgr_->getWindow<BaseWindow>("通用提示"));
  user().完成关卡进度(60, 100);
  tm().执行任务(10005, true);
  EXPECT_EQ(main.calls, (std::vector<std::string>{"切换难度1"}));
  main.难度 = 1;
  tm().执行任务(10005, true);
  EXPECT_EQ(main.calls.size(), 1u) << "already shown";
  tm().执行任务(10015, true);
  EXPECT_EQ(main.calls.back(), "最新章节");
}

TEST_F(任务管理器Test, TheSignInIsCompleteWhenEveryDayIsClaimedBothWays) {
  签到数据* data = tm().刷新当前七日签到数据();
  ASSERT_TRUE(data);
  ASSERT_GE(data->签到情况列表.size(), 7u);
  for (auto& d : data->签到情况列表) d.普通奖励领取情况 = d.广告奖励领取情况 = true;
  EXPECT_TRUE(tm().是否完成七日签到());
  // Takes back a single ad reward, the seventh day's, which is enough to make the sign-in
  // incomplete.
  data->签到情况列表[6].广告奖励领取情况 = false;
  EXPECT_FALSE(tm().是否完成七日签到());
  EXPECT_EQ(tm().Get签到奖励(9), -1);
}

}  // namespace
