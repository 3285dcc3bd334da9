/*
 * Checks how stored task records become ordered rows, how a claimed row adds activity points, and
 * how those points open tiers that pay currency. Most cases write progress straight into the
 * cached records of Task数据, open the window, then compare widgets and balances, and in the claim
 * cases also the JSON under "Task数据Hc". One case forks children and kills them around two tier
 * claims, to compare saved marks with saved rewards. The derived fixture installs a host whose ads
 * succeed, so that the system-level page can run through its cooldown and daily limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "config/misc_tables/系统等级配置.h"
#include "core/boot/Boot.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/system_track/系统等级滑动框.h"
#include "progression/task_screen/任务界面.h"
#include "progression/task_screen/每日任务.h"
#include "progression/tasks/任务管理器.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/KilledChild.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/widgets/Comp奖励Icon.h"

// The task screen opened as the main screen's entry opens it: the daily rows,
// the two activity bars and the system-level page, driven through their buttons.
namespace {

using test::UiDriver;

class 任务界面Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    user().Level进度1 = 30;
    Task数据::Instance().Init();
  }
  // Opens by name and then looks the window up by the same name, so the result is null if it is
  // not there. The frame in between lets the window finish its first update.
  任务界面* Open() {
    mgr_->OpenWindow("任务界面");
    Frames(1);
    return mgr_->getWindow<任务界面>("任务界面");
  }
  // Indexes the table order, which differs from the order on screen. i must lie inside the table,
  // as it is not checked.
  static 任务数据::行 Daily(int i) { return 任务数据::Instance()->Get每日任务表()[static_cast<size_t>(i)]; }
  // Returns a reference to the cached record, so an assignment through it changes what the screen
  // reads the next time it is opened.
  static 每日任务数据& Entry(const 任务数据::行& r) { return Task数据::Instance().Get每日缓存数据(*r); }
  // Follows the child order, which is the order on screen, and skips children without a 每日任务
  // component. A claim rebuilds the rows, so call this again afterwards instead of keeping the old
  // pointers.
  std::vector<每日任务*> Rows(任务界面* w) {
    std::vector<每日任务*> out;
    eng::GameObject* p = w->每日任务生成位置.Get(w);
    for (int i = 0; i < p->childCount(); ++i)
      if (auto* r = p->GetChild(i)->GetComponent<每日任务>()) out.push_back(r);
    return out;
  }
  static bool On(eng::GameObject* g) { return eng::UiQuery::IsActive(g); }
  // Sends the click without running a frame. Cases that depend on later updates call Frames or
  // Seconds themselves.
  bool Click(eng::GameObject* g) {
    if (!On(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  // Gives an empty string when the toast window is missing, inactive or has no label, so callers
  // can compare the text without checking first.
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
  // Does nothing when the popup is missing or already closed.
  void ClosePopup() {
    if (auto* p = mgr_->getWindow<奖励弹窗>("奖励弹窗"); p && p->isOpen) p->CloseWindow();
  }
  // i counts tiers from 0, and 日 chooses the daily bar over the weekly one.
  活跃度奖励* Tier(任务界面* w, bool 日, int i) {
    活跃* bar = 日 ? w->日活跃.Get(w) : w->周活跃.Get(w);
    return bar->奖励列表[static_cast<size_t>(i)].Get(bar);
  }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
};

TEST_F(任务界面Test, RowsAreOrderedByShareDoneAndShowClaimGoOrDone) {
  // Rows 0, 1, 2 of the table: 2 of 4, done and unclaimed, done and claimed.
  const auto a = Daily(0), b = Daily(1), c = Daily(2);
  // The whole record is replaced: id, progress, target, type and claimed flag are new, while 日期检查
  // is carried over from the old record so that its date does not change.
  Entry(a) = {a->id, 2, 4, a->conditionType, false, Entry(a).日期检查};
  Entry(b) = {b->id, 5, 5, b->conditionType, false, Entry(b).日期检查};
  Entry(c) = {c->id, 3, 3, c->conditionType, true, Entry(c).日期检查};
  任务界面* w = Open();
  ASSERT_TRUE(w);
  const auto rows = Rows(w);
  ASSERT_EQ(rows.size(), 任务数据::Instance()->Get每日任务表().size());
  EXPECT_EQ(rows.front()->id, b->id);
  EXPECT_EQ(rows.back()->id, c->id) << "claimed last";
  // b first, a among the ones started; the rest untouched.
  auto find = [&](int id) {
    for (每日任务* r : rows)
      if (r->id == id) return r;
    return static_cast<每日任务*>(nullptr);
  };
  每日任务* ra = find(a->id);
  每日任务* rb = find(b->id);
  每日任务* rc = find(c->id);
  // a is half done, 2 of 4, and the untouched rows have no progress, so a comes directly after the
  // finished b.
  EXPECT_EQ(rows[1], ra);
  EXPECT_TRUE(On(rb->领取按钮.Get(rb)));
  EXPECT_FALSE(On(rb->前往按钮.Get(rb)));
  EXPECT_TRUE(On(ra->前往按钮.Get(ra)));
  EXPECT_FALSE(On(ra->领取按钮.Get(ra)));
  EXPECT_TRUE(On(rc->领取完成OBJ.Get(rc)));
  EXPECT_EQ(rc->任务进度文本.Get(rc)->text(), std::to_string(c->conditionNum) + "/" + std::to_string(c->conditionNum));
  EXPECT_EQ(rb->活跃度.Get(rb)->text(), "x20") << "the row shows its activity points";
  EXPECT_FALSE(rb->任务标题.Get(rb)->显示文本().empty());
  EXPECT_EQ(rb->任务状态Key, 任务管理器::完成Key(*b));
}

TEST_F(任务界面Test, ProgressAboveTheTargetAndTheLevelTaskReadAsTheirTargets) {
  // The level task is complete when progress exceeds conditionNum, not when it equals it, and is
  // displayed as 0/1 or 1/1. An ordinary task with 2 more than its target shows target/target, so
  // the surplus stays hidden.
  任务数据::行 level;
  for (const auto& r : 任务数据::Instance()->Get每日任务表())
    if (r->conditionType == 10015) level = r;
  ASSERT_TRUE(level);
  const auto other = Daily(1);
  Entry(other).进度 = other->conditionNum + 2;
  struct Case {
    int progress;
    const char* text;
    bool claimable;
  };
  for (const Case& c : {Case{level->conditionNum, "0/1", false}, Case{level->conditionNum + 1, "1/1", true}}) {
    Entry(level).进度 = c.progress;
    任务界面* w = Open();
    for (每日任务* r : Rows(w)) {
      if (r->id == level->id) {
        EXPECT_EQ(r->任务进度文本.Get(r)->text(), c.text) << c.progress;
        EXPECT_EQ(On(r->领取按钮.Get(r)), c.claimable) << c.progress;
      }
      if (r->id == other->id) {
        EXPECT_EQ(r->任务进度文本.Get(r)->text(),
                  std::to_string(other->conditionNum) + "/" + std::to_string(other->conditionNum));
      }
    }
    // Closing makes the next pass open the screen again and build its rows from the new progress.
    w->CloseWindow();
  }
}

TEST_F(任务界面Test, AClaimAddsItsPointsToTheDayAndTheWeekOnceInOneSave) {
  const auto b = Daily(1);
  Entry(b).进度 = b->conditionNum;
  任务界面* w = Open();
  // The finished, unclaimed task sorts to the front, which the next assertion confirms before its
  // button is used.
  每日任务* row = Rows(w).front();
  ASSERT_EQ(row->id, b->id);
  ASSERT_TRUE(Click(row->领取按钮.Get(row)));
  Task数据& t = Task数据::Instance();
  EXPECT_EQ(t.Get活跃(true), 20);
  EXPECT_EQ(t.Get活跃(false), 20);
  auto* popup = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  ASSERT_TRUE(popup && popup->isOpen);
  // Read from storage straight after the click, with no frame in between, so the claim itself must
  // have saved.
  auto saved = eng::ParseJson(store().GetString("Task数据Hc"));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["活跃度日"].get<int>(), 20);
  bool claimed = false;
  for (const auto& e : (*saved)["List每日数据"])
    if (e["key"].get<int>() == b->id) claimed = e["拿过奖励"].get<bool>();
  EXPECT_TRUE(claimed) << "the mark is saved with the points";
  // The rows were rebuilt; the claimed one went last and a call on it pays nothing.
  ClosePopup();
  每日任务* again = Rows(w).back();
  EXPECT_EQ(again->id, b->id);
  // Calls the handler directly, because the button is no longer the guard being tested: the
  // handler must notice the claimed record and leave the points at 20.
  again->领取奖励();
  EXPECT_EQ(t.Get活跃(true), 20);
  // The bars follow: the daily bar shows 20 and its first tier (20) can be claimed.
  EXPECT_EQ(w->日活跃.Get(w)->当前活跃度文本.Get(w->日活跃.Get(w))->text(), "20");
  活跃度奖励* tier = Tier(w, true, 0);
  EXPECT_TRUE(On(tier->当前外框.Get(tier)));
}

TEST_F(任务界面Test, ATierPaysOnceAndItsMarkIsSavedWithTheReward) {
  Task数据& t = Task数据::Instance();
  t.Get活跃(true);
  t.活跃度日 = 45;
  任务界面* w = Open();
  // Tiers 20, 40, 60, 80, 100 with 45 points.
  活跃* bar = w->日活跃.Get(w);
  // The five sliders cover 0-20, 20-40, 40-60, 60-80 and 80-100, and hold the points within their
  // own range. With 45 points the first two are full, the third shows 45, and the last two rest at
  // their lower ends, 60 and 80.
  const float want[] = {20, 40, 45, 60, 80};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(bar->分段Slider[i].Get(bar)->value(), want[i]) << i;
  活跃度奖励* first = Tier(w, true, 0);
  活跃度奖励* third = Tier(w, true, 2);
  EXPECT_TRUE(On(first->当前外框.Get(first)));
  EXPECT_FALSE(On(third->当前外框.Get(third)));
  const int gold = Gold();
  ASSERT_TRUE(Click(first->gameObject()));
  EXPECT_EQ(Gold(), gold + 500);
  EXPECT_TRUE(On(first->已领取.Get(first)));
  EXPECT_FALSE(On(first->当前外框.Get(first)));
  EXPECT_TRUE(t.活跃奖励是否领取(first->任务Id, true));
  auto saved = eng::ParseJson(store().GetString("Task数据Hc"));
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["日活跃值领取"].size(), 1u) << "the mark is saved with the reward";
  ClosePopup();
  // Clears the flag held by the widget, so that the mark in Task数据 is what has to stop the second
  // payment.
  first->当前领取状态 = false;  // a stale look does not pay twice
  ASSERT_TRUE(Click(first->gameObject()));
  EXPECT_EQ(Gold(), gold + 500);
  // The third tier needs 60 points and the day has 45. The direct call shows that the handler
  // checks this itself.
  third->领取奖励();
  EXPECT_EQ(Gold(), gold + 500) << "not reached";
}

TEST_F(任务界面Test, TheClockCountsToMidnightAndTheTestHooksNeedCheats) {
  任务界面* w = Open();
  Frames(1);
  EXPECT_EQ(w->时间文本.Get(w)->显示文本(), "14:00:00");
  // The fixture's clock is at 10:00, leaving 14 hours. Advancing 13:59:58 leaves two seconds.
  clock().Advance(3600 * 13 + 59 * 60 + 58);
  Frames(1);
  EXPECT_EQ(w->时间文本.Get(w)->显示文本(), "00:00:02");
  活跃* bar = w->日活跃.Get(w);
  bar->测试值 = 70;
  bar->测试Slider();
  // The fourth slider starts at 60, so 60 is its empty reading. Once cheats are allowed the test
  // value 70 falls inside 60-80 and is shown as it is.
  EXPECT_EQ(bar->分段Slider[3].Get(bar)->value(), 60.f) << "refused without cheats";
  M0::Boot::Instance()->可以作弊 = true;
  bar->测试Slider();
  EXPECT_EQ(bar->分段Slider[3].Get(bar)->value(), 70.f);
}

// A child claims the first two daily tiers (gold, then stamina) and is
// killed anywhere: the saved marks and the saved rewards agree.
TEST_F(任务界面Test, AKilledTierClaimLeavesItsMarkAndItsRewardTogether) {
  Task数据& t = Task数据::Instance();
  t.Get活跃(true);
  t.活跃度日 = 100;
  任务界面* w = Open();
  // Both balances are taken in the parent before forking. Children change their own copy of
  // memory, so these remain the starting amounts for each round.
  const int gold = Gold();
  const int stamina = UserHelp::Instance().Get货币(货币枚举::体力);
  const int id0 = Tier(w, true, 0)->任务Id, id1 = Tier(w, true, 1)->任务Id;
  const auto db = dir_ / "child.db";
  // The fixed seed repeats the same draws on each run, so a failing round number can be traced
  // again.
  std::mt19937 rng(11);
  for (int round = 0; round < 25; ++round) {
    const int before = std::uniform_int_distribution<int>(0, 1)(rng);
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 4000)(rng);
    // Runs in the forked child. It opens its own store and writes both full records there before
    // reporting 0, so that the claims start from a complete saved state. _exit leaves without
    // running the cleanup inherited from the parent.
    const auto body = [&](int out) {
      auto s = std::make_unique<eng::SettingsStore>();
      if (!s->Open(db)) _exit(2);
      ctx().SetSettings(std::move(s));
      User::Instance().及时保存数据(true);
      Task数据::Instance().及时保存数据(true);
      test::Report(out, 0);
      Tier(w, true, 0)->领取奖励();
      test::Report(out, 1);
      Tier(w, true, 1)->领取奖励();
      test::Report(out, 2);
      // Waits here to be killed, so that the child does not return into the test code.
      for (;;) pause();
    };
    int reported = 0;
    ASSERT_TRUE(test::RunAndKill(body, before + 1, sleepUs, reported).forked);
    const auto saved = test::TakeSavedRecord(db);
    ASSERT_TRUE(saved) << round;
    const auto* tj = &saved->tasks;
    auto cur = [&](货币枚举 k) { return saved->Currency(static_cast<int>(k)); };
    bool m0 = false, m1 = false;
    for (const auto& e : (*tj)["日活跃值领取"]) {
      if (e["t1"].get<int>() == id0) m0 = e["t2"].get<bool>();
      if (e["t1"].get<int>() == id1) m1 = e["t2"].get<bool>();
    }
    EXPECT_EQ(cur(货币枚举::金币), gold + (m0 ? 500 : 0)) << round;
    EXPECT_EQ(cur(货币枚举::体力), stamina + (m1 ? 10 : 0)) << round;
    // A reported number is the count of claims that had returned, and their marks must be in
    // storage. The kill can also fall after a claim was saved but before its report, so one more
    // mark is allowed: 1 reported permits 1 or 2 marks.
    EXPECT_GE(int(m0) + int(m1), reported) << round;
    EXPECT_LE(int(m0) + int(m1), reported + 1) << round;
    // Stops at the first bad round, because the checks above are EXPECTs and would let the loop go
    // on.
    ASSERT_FALSE(HasFailure()) << round;
  }
}

// Adds the ad host that the system-level page needs. It is installed after the base SetUp, into
// the context prepared there.
class 系统等级Test : public 任务界面Test {
 protected:
  void SetUp() override {
    任务界面Test::SetUp();
    auto host = std::make_unique<eng::DesktopHost>(hostDir_.path());
    host->SetAdBehaviour(eng::AdAnswer::Success, 0.1, true);
    host->SetQuitOnExit(false);
    ctx().Service<eng::HostService>().SetBridge(std::move(host));
  }
  // A failed click is recorded without ending the test, so callers check the returned pointer
  // where they need it.
  系统等级滑动框* Page(任务界面* w) {
    EXPECT_TRUE(Click(w->系统等级页按钮.Get(w)));
    Frames(1);
    return w->系统等级页.Get(w)->GetComponent<系统等级滑动框>();
  }
  test::TempDir hostDir_;
};

TEST_F(系统等级Test, TheBarAndLevelFollowTheAdsAndTheListHoldsOneSkillPerLevel) {
  任务界面* w = Open();
  系统等级滑动框* s = Page(w);
  ASSERT_TRUE(s);
  const auto& steps = 系统等级配置::Instance()->GetData();
  EXPECT_EQ(s->all保安技能.size(), steps.size());
  EXPECT_EQ(s->等级.Get(s)->显示文本(), "Lv:" + std::to_string(steps.front()->Id));
  EXPECT_EQ(s->进度条s.Get(s)->curValue, 0.f);
  Seconds(0.2f);
  auto* list = s->滑动框.Get(s);
  // all保安技能 holds one entry per level, while the recycling list keeps cells for the part in view.
  // Cells are therefore fetched by data index.
  EXPECT_GT(list->activeCells().size(), 0u);
  EXPECT_EQ(list->startDataIndex(), 0);
  // The level the player stands on is lit, the next one grey.
  auto* first = static_cast<系统滑动框Cell*>(list->GetCellViewAtDataIndex(0));
  auto* second = static_cast<系统滑动框Cell*>(list->GetCellViewAtDataIndex(1));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->点亮);
  EXPECT_TRUE(On(first->亮.Get(first)));
  EXPECT_FALSE(second->点亮);
  EXPECT_TRUE(On(second->灰色.Get(second)));
  EXPECT_EQ(second->等级.Get(second)->显示文本(), "Lv:2");
}

TEST_F(系统等级Test, AWatchStartsTheCooldownAndTheDaysLimitGreysTheButton) {
  任务界面* w = Open();
  系统等级滑动框* s = Page(w);
  ASSERT_TRUE(Click(s->视频按钮.Get(s)));
  // The ad answers after a delay, so time has to pass before its effects are checked.
  Seconds(0.3f);
  EXPECT_EQ(user().Get广告总次数(), 1);
  EXPECT_TRUE(On(s->倒计时钮.Get(s)));
  EXPECT_EQ(s->倒计时数.Get(s)->显示文本(), "02:00:00");
  // Called during the cooldown: the toast, no ad.
  s->直接看广告();
  Seconds(0.3f);
  EXPECT_EQ(user().Get广告总次数(), 1);
  EXPECT_NE(Toast().find("02:00:00"), std::string::npos) << Toast();
  // The first level needs one ad: the player stands on the second, lit now.
  EXPECT_EQ(s->等级.Get(s)->显示文本(), "Lv:2");
  auto* cell = static_cast<系统滑动框Cell*>(s->滑动框.Get(s)->GetCellViewAtDataIndex(1));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->点亮);
  // The cooldown is 02:00:00, or 7200 seconds, and this goes one second past its end.
  clock().Advance(7201);
  Frames(1);
  EXPECT_TRUE(On(s->视频按钮.Get(s)));
  EXPECT_EQ(s->剩余次数.Get(s)->显示文本(), "(2)");
  // One ad is used and two remain, as the label says. The two passes bring the total to 3, the
  // day's limit.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Click(s->视频按钮.Get(s)));
    Seconds(0.3f);
    clock().Advance(7201);
    Frames(1);
  }
  EXPECT_TRUE(On(s->灰色按钮.Get(s)));
  EXPECT_FALSE(On(s->视频按钮.Get(s)));
  ASSERT_TRUE(Click(s->灰色按钮.Get(s)));
  EXPECT_EQ(Toast(), "今日次数用尽");
  // Here the cooldown has run out, so the daily limit alone must stop this call.
  s->直接看广告();
  Seconds(0.3f);
  EXPECT_EQ(user().Get广告总次数(), 3) << "the handler checks the limit itself";
}

TEST_F(任务界面Test, TheScreenDrawsInEachLanguage) {
  const auto b = Daily(1);
  Entry(b).进度 = b->conditionNum;
  Task数据::Instance().Get活跃(true);
  // 45 lies between the tiers at 40 and 60, so the pictures show full, partly filled and empty
  // sliders.
  Task数据::Instance().活跃度日 = 45;
  rs().UseOffscreen({720, 1280});
  for (const char* lang : {"中文", "繁体中文", "英文"}) {
    ZanvLocalization::本地化管理器::设置当前语言(lang);
    任务界面* w = Open();
    Frames(2);
    auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("任务界面_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    // Switches to the system-level page for the second picture. The pictures are written to the
    // build directory and not compared; the test requires that saving them succeeds.
    w->显示页(true);
    Frames(12);
    shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("系统等级_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    w->CloseWindow();
  }
  // Relies on 英文 being last in the loop, since the language set there is still the current one.
  EXPECT_EQ(ZanvLocalization::本地化管理器::获取文本("看视频充能"), "Watch to charge");
}

}  // namespace
