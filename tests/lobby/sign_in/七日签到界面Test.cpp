/*
 * Drives the sign-in window against the live records: a test picks how many days have passed,
 * opens the window, claims through a button or 执行签到, then compares flags, currencies, log lines
 * and widgets. Window and tests share the Task数据 and User singletons, so a flag written by a test
 * shows at the next redraw. Reach comes before the window is opened, so that the rows are drawn
 * for the chosen day. One test repeats the claims in a forked child that is killed, and judges
 * only what was saved. The last tests cover the offline and task entries of the same main screen,
 * and the window in three languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/boot/Boot.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiQuery.h"
#include "lobby/sign_in/七日签到天数.h"
#include "lobby/sign_in/七日签到奖励一栏.h"
#include "lobby/sign_in/七日签到界面.h"
#include "player/Task数据.h"
#include "progression/offline_reward/离线弹窗.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/task_screen/任务界面.h"
#include "tests/lobby/support/LobbyTest.h"
#include "tests/support/KilledChild.h"
#include "tests/support/SavedRecord.h"
#include "ui/widgets/Comp奖励Icon.h"

// The seven-day sign-in opened from the main screen's entry and claimed
// through its rows' buttons.
namespace {

// Days count from 1 in Reach and in the log texts, but from 0 in 行, Day, RowButton and 执行签到: day 4
// is index 3.
class 七日签到界面Test : public test::LobbyTest {
 protected:
  // The base goes first because it loads the tables and installs the layers; the task record that
  // Reach and Day work on is initialised after that.
  void SetUp() override {
    LobbyTest::SetUp();
    Task数据::Instance().Init();
  }
  // The sign-in started (days - 1) days ago.
  void Reach(int days) {
    签到数据& s = *Task数据::Instance().签到数据;
    const int64_t now = clock().UnixSeconds();
    const int off = clock().Now().utcOffsetSeconds;
    // Reach(3) puts the start 2 * 86400 seconds back, which makes today the third day; Reach(1)
    // starts the sign-in today.
    s.活动开启时间 = User::时间文本(eng::LocalFromUnix(now - 86400LL * (days - 1), off));
    s.今日时间 = User::时间文本(eng::LocalFromUnix(now, off));
  }
  // Skips the main screen. The pointer also comes back for a window that has closed itself, so a
  // caller that cares must check whether its object is active.
  七日签到界面* Open() {
    mgr_->OpenWindow("七日签到界面");
    Frames(1);
    return mgr_->getWindow<七日签到界面>("七日签到界面");
  }
  static bool On(eng::GameObject* g) { return g && g->activeSelf(); }
  eng::GameObject* RowButton(七日签到界面* w, int i, const char* which) {
    七日签到奖励一栏* r = w->行(i);
    return r ? r->gameObject()->FindChild(which) : nullptr;
  }
  // A reference into the live record: writing through it changes what the window reads, without
  // giving any reward.
  static 签到数据::签到情况& Day(int i) { return Task数据::Instance().签到数据->签到情况列表[static_cast<size_t>(i)]; }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
  static int Jade() { return UserHelp::Instance().Get货币(货币枚举::灵玉); }
  static eng::RenderSystem& rs() { return ctx().Service<eng::RenderSystem>(); }
  // Does nothing when no reward popup is open, so it can follow any claim.
  void CloseRewardPopup() {
    if (auto* p = mgr_->getWindow<奖励弹窗>("奖励弹窗"); p && p->isOpen) p->CloseWindow();
  }
};

TEST_F(七日签到界面Test, TheMainScreensEntryOpensItAndRowsShowTheDaysState) {
  Reach(1);
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Press("主体/左侧/七日签到"));
  Frames(1);
  auto* w = mgr_->getWindow<七日签到界面>("七日签到界面");
  ASSERT_TRUE(w && w->isOpen);
  struct Case {
    int day;
    bool covers, normalDot, adDot;
    const char* label;
  };
  // Day 1 reached, day 3 lies ahead; day 1 claimed both ways afterwards.
  for (const Case& c : {Case{1, false, true, true, "签到/天数可领取"}, Case{3, true, false, false, "签到/天数不可领取"}}) {
    七日签到奖励一栏* r = w->行(c.day - 1);
    ASSERT_TRUE(r) << c.day;
    EXPECT_EQ(On(r->左边不能领.Get(r)), c.covers) << c.day;
    EXPECT_EQ(On(r->右边不能领.Get(r)), c.covers) << c.day;
    EXPECT_EQ(On(r->左红点图标.Get(r)), c.normalDot) << c.day;
    EXPECT_EQ(On(r->可领取图标.Get(r)), c.adDot) << c.day;
    // Reached or not, neither day has been claimed yet, so the taken mark is off in both cases.
    EXPECT_FALSE(On(r->左侧奖励领取OBJ.Get(r))) << c.day;
    七日签到天数* m = w->七日签到天数s[static_cast<size_t>(c.day - 1)].Get(w);
    EXPECT_EQ(m->Bg.Get(m)->sprite(), eng::Sprites::Get(c.label)) << c.day;
    EXPECT_FALSE(r->左侧奖励ss.empty()) << c.day;
  }
  // Days 2 and 4 have the weapon halves.
  for (int d = 1; d <= 7; ++d) {
    七日签到奖励一栏* r = w->行(d - 1);
    const bool weapon = d == 2 || d == 4;
    EXPECT_EQ(r->左侧背景.Get(r)->sprite(), eng::Sprites::Get(weapon ? "签到/指定武器左" : "签到/武器左")) << d;
  }
  // Only day 1 can be claimed: the first link is empty.
  EXPECT_EQ(w->七日签到进度条[0].Get(w)->value(), 0.f);
  // Setting the flags by hand pays nothing and redraws nothing; the refresh below is what brings
  // them to the widgets.
  Day(0).普通奖励领取情况 = Day(0).广告奖励领取情况 = true;
  w->刷新签到UI();
  七日签到奖励一栏* one = w->行(0);
  EXPECT_TRUE(On(one->左侧奖励领取OBJ.Get(one)));
  EXPECT_TRUE(On(one->广告奖励领取OBJ.Get(one)));
  EXPECT_FALSE(On(one->左红点图标.Get(one)));
  七日签到天数* m = w->七日签到天数s[0].Get(w);
  // The day's picture depends on the day being reached, not on its rewards being left: it is the
  // same one as before the claim.
  EXPECT_EQ(m->Bg.Get(m)->sprite(), eng::Sprites::Get("签到/天数可领取")) << "everything claimed";
  // A second refresh reuses the seven rows.
  EXPECT_EQ(w->七日签到奖励栏.Get(w)->childCount(), 7);
}

TEST_F(七日签到界面Test, AReachedDayClaimsOnceAndALaterDayOnlyLogs) {
  Reach(3);
  七日签到界面* w = Open();
  ASSERT_TRUE(w);
  eng::LogCapture log;
  const int gold = Gold();
  // The path the UI script presses: the first row's normal button.
  eng::GameObject* first = eng::UiQuery::Find("七日签到界面//七日签到奖励栏/七日签到栏//普通奖励按钮");
  // The scripted path and the row lookup must meet at one object, otherwise the click below would
  // test another row's button.
  ASSERT_EQ(first, RowButton(w, 0, "普通奖励按钮"));
  ASSERT_TRUE(Click(first));
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_TRUE(Day(0).普通奖励领取情况);
  EXPECT_TRUE(log.Contains("成功领取第1天普通奖励"));
  // The test itself asks for no save, so a flag found in the stored text was written by the claim.
  auto saved = eng::ParseJson(store().GetString("Task数据Hc"));
  ASSERT_TRUE(saved);
  EXPECT_TRUE((*saved)["签到数据"]["签到情况列表"][0]["普通奖励领取情况"].get<bool>()) << "saved with the reward";
  CloseRewardPopup();
  // The second claim calls the method directly, past the button, so the refusal has to come from
  // the claim itself.
  w->执行签到(0);
  EXPECT_EQ(Gold(), gold + 1000);
  EXPECT_TRUE(log.Contains("第1天的普通奖励已领取"));
  // Index 3 is day 4, one beyond the three days reached.
  w->执行签到(3);
  EXPECT_TRUE(log.Contains("第4天尚未解锁"));
  EXPECT_FALSE(Day(3).普通奖励领取情况);
  // Day 3 is reached: the link into it fills.
  EXPECT_EQ(w->七日签到进度条[1].Get(w)->value(), 1.f);
}

TEST_F(七日签到界面Test, TheAdRewardComesOnlyWithAWatchedAdAndEitherHalfMayGoFirst) {
  Reach(2);
  UseHost(eng::AdAnswer::Fail, 0.2, true);
  七日签到界面* w = Open();
  // Read before the failed ad, so the sum checked at the end, 10 + 50, would also show jade
  // wrongly paid for that failure.
  const int jade = Jade();
  ASSERT_TRUE(Click(RowButton(w, 1, "广告奖励按钮")));
  Seconds(0.5f);
  EXPECT_FALSE(Day(1).广告奖励领取情况);
  EXPECT_TRUE(On(w->播放广告失败提示.Get(w)));
  RealSeconds(3.5);
  EXPECT_FALSE(On(w->播放广告失败提示.Get(w))) << "the hint goes by itself";

  UseHost(eng::AdAnswer::Success, 0.2, true);
  const int gold = Gold();
  ASSERT_TRUE(Click(RowButton(w, 1, "广告奖励按钮")));
  Seconds(0.5f);
  EXPECT_TRUE(Day(1).广告奖励领取情况);
  // The two halves have separate flags; taking the ad half first must not use up the normal one.
  EXPECT_FALSE(Day(1).普通奖励领取情况) << "the normal reward is still there";
  EXPECT_EQ(Gold(), gold + 1000) << "day 2's ad reward";
  CloseRewardPopup();
  ASSERT_TRUE(Click(RowButton(w, 1, "普通奖励按钮")));
  EXPECT_EQ(Jade(), jade + 10 + 50) << "the ad half gave 10, the normal half 50";
  // Claimed both ways: the ad button does nothing more.
  ASSERT_TRUE(Click(RowButton(w, 1, "广告奖励按钮")));
  Seconds(0.5f);
  EXPECT_EQ(Gold(), gold + 1000);
}

TEST_F(七日签到界面Test, AFinishedSignInClosesAtOnceAndTheClearHookNeedsCheats) {
  Reach(7);
  // With both halves of every day taken there is nothing left to claim, and the window closes as
  // it opens. Giving back just the ad halves below is enough to keep it open.
  for (auto& d : Task数据::Instance().签到数据->签到情况列表) d.普通奖励领取情况 = d.广告奖励领取情况 = true;
  七日签到界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  for (auto& d : Task数据::Instance().签到数据->签到情况列表) d.广告奖励领取情况 = false;
  w = Open();
  EXPECT_TRUE(w->gameObject()->activeSelf());
  eng::LogCapture log;
  w->清除七日签到数据();
  EXPECT_FALSE(log.Contains("清楚数据成功")) << "refused without cheats";
  M0::Boot::Instance()->可以作弊 = true;
  w->清除七日签到数据();
  EXPECT_TRUE(log.Contains("清楚数据成功"));
}

// A child claims days 1, 2 and 4 (gold, jade, stamina) and is killed
// anywhere: the flags saved and the currencies saved tell the same claims.
TEST_F(七日签到界面Test, AKilledClaimLeavesFlagsAndRewardsTogether) {
  // Four days are needed because the highest index the child claims is 3.
  Reach(4);
  七日签到界面* w = Open();
  CloseRewardPopup();
  // The child works on its own copy of memory after the fork, so its claims never reach these
  // values and they stay the baseline for all rounds.
  const int gold = Gold(), jade = Jade(), stamina = Stamina();
  const auto db = dir_ / "child.db";
  // A fixed seed repeats the same series of stopping points and delays on each run, though the
  // exact instant of the kill still varies.
  std::mt19937 rng(7);
  for (int round = 0; round < 30; ++round) {
    const int before = std::uniform_int_distribution<int>(0, 2)(rng);
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 4000)(rng);
    const auto body = [&](int out) {
      auto s = std::make_unique<eng::SettingsStore>();
      // _exit ends the forked copy without running the exit handlers it inherited from the test
      // process.
      if (!s->Open(db)) _exit(2);
      // From here the child's saves go to child.db instead of the store inherited from the parent.
      ctx().SetSettings(std::move(s));
      // Both records start on the child's store.
      User::Instance().及时保存数据(true);
      Task数据::Instance().及时保存数据(true);
      // Reported only after both records are saved, so a kill from here on finds a complete
      // starting state.
      test::Report(out, 0);
      int n = 0;
      for (int i : {0, 1, 3}) {
        w->执行签到(i);
        // Sent after the claim returns: a number received means that many claims were finished.
        test::Report(out, ++n);
      }
      // Stays alive until the kill; the loop is there because pause returns after a handled
      // signal.
      for (;;) pause();
    };
    int reported = 0;
    // The child's first report, 0, counts too, hence the + 1: before = 2 covers the reports 0, 1
    // and 2.
    const test::KilledChildResult child = test::RunAndKill(body, before + 1, sleepUs, reported);
    ASSERT_TRUE(child.forked);
    const auto saved = test::TakeSavedRecord(db);
    ASSERT_TRUE(saved) << round;
    const auto* tj = &saved->tasks;
    auto cur = [&](货币枚举 k) { return saved->Currency(static_cast<int>(k)); };
    const auto& days = (*tj)["签到数据"]["签到情况列表"];
    const bool d1 = days[0]["普通奖励领取情况"].get<bool>();
    const bool d2 = days[1]["普通奖励领取情况"].get<bool>();
    const bool d4 = days[3]["普通奖励领取情况"].get<bool>();
    // Each of the three days pays a different currency, so a mismatch tells which claim was saved
    // by halves.
    EXPECT_EQ(cur(货币枚举::金币), gold + (d1 ? 1000 : 0)) << round;
    EXPECT_EQ(cur(货币枚举::灵玉), jade + (d2 ? 50 : 0)) << round;
    EXPECT_EQ(cur(货币枚举::体力), stamina + (d4 ? 30 : 0)) << round;
    const int claimed = int(d1) + int(d2) + int(d4);
    EXPECT_GE(claimed, reported) << round;
    // A claim can be saved and the child killed before it reports: with 1 reported, 1 or 2 claims
    // may be on disk.
    EXPECT_LE(claimed, reported + 1) << round;
    EXPECT_TRUE(d1 || !d2) << round << ": in order";
    ASSERT_FALSE(HasFailure()) << round;
  }
}

TEST_F(七日签到界面Test, TheOfflineEntryOpensThePopupAndItsClaimRedrawsTheBar) {
  ASSERT_TRUE(Enter());
  // Nine hours away against a limit of eight, so the label must stop at 8H.
  user().记录精准时间("离线", User::时间文本(eng::LocalFromUnix(clock().UnixSeconds() - 9 * 3600,
                                                               clock().Now().utcOffsetSeconds)));
  Main()->更新离线记录时间();
  EXPECT_EQ(Text("主体/右侧/离线/时间"), "8H/8H");
  ASSERT_TRUE(Press("主体/右侧/离线"));
  Frames(1);
  auto* w = mgr_->getWindow<离线弹窗>("离线弹窗");
  ASSERT_TRUE(w && w->isOpen);
  EXPECT_TRUE(w->每分钟更新) << "switched on in the template";
  ASSERT_TRUE(eng::UiQuery::Find("离线弹窗//离线奖励OnClick"));
  ASSERT_TRUE(Click(eng::UiQuery::Find("离线弹窗//离线奖励OnClick")));
  EXPECT_EQ(Text("主体/右侧/离线/时间"), "00:00:00/8H") << "the bar starts again";
}

TEST_F(七日签到界面Test, TheTaskEntryOpensTheTaskScreenOnItsDailyPage) {
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Press("主体/左侧/任务"));
  Frames(1);
  auto* w = mgr_->getWindow<任务界面>("任务界面");
  ASSERT_TRUE(w && w->isOpen);
  EXPECT_TRUE(eng::UiQuery::IsActive(w->每日任务页.Get(w)));
  EXPECT_GT(w->每日任务生成位置.Get(w)->childCount(), 0);
}

TEST_F(七日签到界面Test, TheWindowDrawsInEachLanguage) {
  Reach(3);
  Day(0).普通奖励领取情况 = true;
  // The fixture's SetUp turned drawing off; a screenshot needs a real target.
  rs().UseOffscreen({720, 1280});
  for (const char* lang : {"中文", "繁体中文", "英文"}) {
    // Set before opening, so the window is built up in this language.
    ZanvLocalization::本地化管理器::设置当前语言(lang);
    七日签到界面* w = Open();
    Frames(2);
    const auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("七日签到界面_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    EXPECT_EQ(w->七日签到奖励栏.Get(w)->childCount(), 7) << lang;
    w->CloseWindow();
  }
  // The loop ends on English, so the Chinese key now gives the English text.
  EXPECT_EQ(ZanvLocalization::本地化管理器::获取文本("每天登录领取奖励"), "Sign in every day to claim rewards");
}

}  // namespace
