/*
 * Checks what the idle-reward popup pays and shows for the time since the "离线" stamp, and that
 * payment, stamp and counters reach the saved record together. A test usually sets the stamp with
 * Away(), opens the popup, then clicks its parts or calls its handlers and compares gold, labels,
 * cells and the stored JSON. After changing the stamp or a counter under an open popup, the tests
 * call OpenWindow() again so that it takes up the new value. Time comes from the manual clock, so
 * hours pass without waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/neighbours/体力弹窗接口.h"
#include "config/level_tables/关卡配置.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/offline_reward/离线弹窗.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/KilledChild.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/widgets/Comp奖励Icon.h"

// The idle-reward popup opened as the main screen's offline bar opens it,
// driven through its buttons on a manual clock.
namespace {

using test::UiDriver;

// Takes the place of the real stamina popup: it counts how often it is opened and keeps the action
// it was given, so the test can play the purchase by calling 回调 itself.
struct 体力弹窗记录 : 体力弹窗接口 {
  int 打开 = 0;
  std::function<void()> 回调;
  bool SetUp(std::function<void()> f) override {
    ++打开;
    回调 = std::move(f);
    return true;
  }
};

class 离线弹窗Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    user().Level进度1 = 1;
    user().Finish.clear();
    user().保存D(static_cast<int>(货币枚举::体力), 30);
  }
  // Stamps "离线" h hours before now.
  void Away(double h) {
    // h may be a fraction or negative: 10.0 / 60 is ten minutes ago, and -3 puts the stamp 10800
    // seconds into the future. The text is in the clock's own local time.
    user().记录精准时间("离线", User::时间文本(eng::LocalFromUnix(clock().UnixSeconds() - static_cast<int64_t>(h * 3600),
                                                                 clock().Now().utcOffsetSeconds)));
  }
  离线弹窗* Open() {
    mgr_->OpenWindow("离线弹窗");
    Frames(1);
    return mgr_->getWindow<离线弹窗>("离线弹窗");
  }
  eng::GameObject* Part(const std::string& part) {
    auto* w = mgr_->getWindow<离线弹窗>("离线弹窗");
    return w ? w->gameObject()->FindChild("主体/" + part) : nullptr;
  }
  bool Shown(const std::string& part) { return eng::UiQuery::IsActive(Part(part)); }
  // Clicks the centre of the part on screen instead of calling its handler, so the button's wiring
  // is tested too. False means the part is missing or hidden. The canvases are updated first so
  // the click lands where the part now is.
  bool Press(const std::string& part) {
    eng::GameObject* g = Part(part);
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  static std::string Label(离线弹窗* w, 场景引用<ZanvLocalization::本地化组件txt>& r) {
    auto* t = r.Get(w);
    return t ? t->显示文本() : std::string("<none>");
  }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
  static int CellCount(const std::vector<Comp奖励Icon*>& cells, 奖励类型 kind) {
    for (Comp奖励Icon* c : cells)
      if (c && c->类型 == kind) return c->奖励数量;
    return 0;
  }
  // The stamp as a restarted game reads it.
  int64_t SavedStamp() {
    // -1 means no readable record and 0 a record without the stamp, so neither passes for a real
    // time.
    auto j = eng::ParseJson(store().GetString("UserHc"));
    if (!j) return -1;
    for (const auto& e : (*j)["登入DateS"])
      if (e["t1"].get<std::string>() == "离线") return eng::UnixFromLocal(*User::转时间(e["t2"].get<std::string>()));
    return 0;
  }
  void Clear(int 关卡序号) { user().完成关卡进度(关卡序号, 100); }
};

TEST_F(离线弹窗Test, TheMultiplierGrowsWithTheMinutesUpToTheCapAndNeverBelowZero) {
  离线弹窗* w = Open();
  ASSERT_TRUE(w);
  struct Case {
    double hours;
    float multiplier;
  };
  // The multiplier is hours / 8, held between 0 and 1: 2 hours give 0.25, ten minutes about 0.021,
  // and 12 hours the same 1 as 8.
  const Case cases[] = {{0, 0.f}, {10.0 / 60, 10.f / 60 * 0.125f}, {2, 0.25f}, {8, 1.f}, {12, 1.f}, {-3, 0.f}};
  for (const Case& c : cases) {
    Away(c.hours);
    w->OpenWindow();
    EXPECT_NEAR(w->几倍奖励(), c.multiplier, 1e-4) << c.hours << " h";
    EXPECT_GE(w->已离线秒数(), 0) << c.hours << " h";
  }
  // The stamp in the future stays; no time has accumulated.
  EXPECT_EQ(w->user记录, clock().UnixSeconds() + 3 * 3600);
  EXPECT_EQ(w->已离线秒数(), 0);
  w->每分钟更新 = false;
  // Four hours would give 0.5 with the switch on, so the 0 comes from the switch.
  Away(4);
  w->OpenWindow();
  EXPECT_EQ(w->几倍奖励(), 0.f) << "switched off, there is no offline reward";
}

TEST_F(离线弹窗Test, TheRewardLevelIsTheLastClearedCandidateOrTheChaptersFirst) {
  const 关卡配置* table = 关卡配置::Instance();
  const auto four = table->Get章节3关(4);
  const auto five = table->Get章节3关(5);
  ASSERT_GE(four.size(), 2u);
  ASSERT_FALSE(five.empty());
  离线弹窗* w = Open();
  user().Level进度1 = 5;
  EXPECT_EQ(w->Get当前奖励关卡(), five.front().get()) << "nothing cleared";
  // The candidates reach back past the current chapter: with chapter 5 under way, a cleared level
  // of chapter 4 beats the uncleared first level of 5.
  Clear(four[1]->关卡序号);
  EXPECT_EQ(w->Get当前奖励关卡(), four[1].get());
  Clear(five.front()->关卡序号);
  EXPECT_EQ(w->Get当前奖励关卡(), five.front().get()) << "a level of the chapter comes later in the order";
  user().Level进度1 = 1;
  user().Finish.clear();
  const auto one = table->Get章节3关(1);
  Clear(one.front()->关卡序号);
  EXPECT_EQ(w->Get当前奖励关卡(), one.front().get());
}

TEST_F(离线弹窗Test, ThePreviewShowsTheShareAndTheClockShowsTheCap) {
  Away(2);
  离线弹窗* w = Open();
  EXPECT_EQ(Label(w, w->当前时间), "02:00:00");
  const 关卡Data* level = w->Get当前奖励关卡();
  ASSERT_TRUE(level);
  const int sweepGold = CellCount(w->扫荡奖励, 奖励类型::货币);
  ASSERT_GT(sweepGold, 0);
  // 2 of 8 hours is a quarter, and the division drops the remainder: a sweep of 10 gold would
  // preview 2.
  EXPECT_EQ(CellCount(w->all奖励, 奖励类型::货币), sweepGold / 4) << "a quarter of the sweep's gold";
  EXPECT_FALSE(w->最大收益);
  Away(12);
  w->OpenWindow();
  EXPECT_TRUE(w->最大收益);
  EXPECT_EQ(Label(w, w->当前时间), "08:00:00");
  EXPECT_EQ(CellCount(w->all奖励, 奖励类型::货币), sweepGold);
}

TEST_F(离线弹窗Test, AClaimGrantsOnceRestartsTheClockAndClearsTheCapInOneSave) {
  Away(12);
  离线弹窗* w = Open();
  const int before = Gold();
  const int full = CellCount(w->all奖励, 奖励类型::货币);
  ASSERT_TRUE(Press("离线奖励OnClick"));
  EXPECT_EQ(Gold(), before + full);
  EXPECT_TRUE(mgr_->getWindow<奖励弹窗>("奖励弹窗")->isOpen);
  EXPECT_EQ(SavedStamp(), clock().UnixSeconds()) << "the stamp is saved with the reward";
  EXPECT_FALSE(w->最大收益) << "the cap clears with the claim";
  EXPECT_EQ(Label(w, w->当前时间), "00:00:00");
  EXPECT_TRUE(w->all奖励.empty()) << "nothing has accumulated yet";
  // At once again: nothing to claim, the stamp stays.
  const int64_t stamp = SavedStamp();
  // Thirty seconds are too little to pay anything, and the empty claim leaves the stamp alone.
  // That is why the label further down reads 01:00:30: the 30 seconds still count.
  clock().Advance(30);
  mgr_->getWindow<奖励弹窗>("奖励弹窗")->CloseWindow();
  ASSERT_TRUE(Press("离线奖励OnClick"));
  EXPECT_EQ(Gold(), before + full);
  EXPECT_EQ(SavedStamp(), stamp);
  // The clock runs again after the claim.
  clock().Advance(3600);
  Frames(1);
  EXPECT_EQ(Label(w, w->当前时间), "01:00:30");
}

TEST_F(离线弹窗Test, AClockSetBackAndForthNeverPaysTheSameTimeTwice) {
  Away(8);
  离线弹窗* w = Open();
  const int before = Gold();
  const int full = CellCount(w->all奖励, 奖励类型::货币);
  ASSERT_TRUE(Press("离线奖励OnClick"));
  ASSERT_EQ(Gold(), before + full);
  mgr_->getWindow<奖励弹窗>("奖励弹窗")->CloseWindow();
  // Back a day: nothing to claim, and nothing taken away.
  clock().Advance(-86400);
  w->OpenWindow();
  EXPECT_EQ(w->几倍奖励(), 0.f);
  // A claim here must not move the stamp back to the earlier time. If it did, setting the clock
  // forward again would show 24 hours and pay a full reward a second time.
  ASSERT_TRUE(Press("离线奖励OnClick"));
  EXPECT_EQ(Gold(), before + full);
  // Forward to where it was: the hours paid at the claim are not paid again.
  clock().Advance(86400);
  w->OpenWindow();
  EXPECT_EQ(w->几倍奖励(), 0.f);
  EXPECT_TRUE(w->all奖励.empty());
  // Only time past the claim counts.
  clock().Advance(3600);
  w->OpenWindow();
  EXPECT_NEAR(w->几倍奖励(), 0.125f, 1e-4);
}

TEST_F(离线弹窗Test, SweepButtonsFollowTheDaysCountersAndTheHandlersCheckThem) {
  UserHelp& help = UserHelp::Instance();
  // 30 stamina sweeps use up that button and bring the video one forward. With one video sweep
  // also counted, 1 of the 32 is left.
  for (int i = 0; i < 30; ++i) help.当日保存限次("体力扫荡");
  help.当日保存限次("离线扫荡");
  离线弹窗* w = Open();
  EXPECT_FALSE(Shown("体力扫荡"));
  EXPECT_TRUE(Shown("视频扫荡"));
  EXPECT_FALSE(Shown("NoTimesOnClick"));
  EXPECT_EQ(Label(w, w->视频观看次数), "剩余次数1/32");
  EXPECT_EQ(Label(w, w->扫荡次数), "体力扫荡2/32");
  // The stamina handler refuses past its limit, whatever shows.
  const int stamina = help.Get货币(货币枚举::体力);
  w->体力扫荡();
  EXPECT_EQ(Toast(), "今日次数已用完");
  EXPECT_EQ(help.Get货币(货币枚举::体力), stamina);
  help.当日保存限次("离线扫荡");
  w->OpenWindow();
  EXPECT_FALSE(Shown("视频扫荡"));
  EXPECT_TRUE(Shown("NoTimesOnClick"));
  EXPECT_EQ(Label(w, w->视频观看次数), "剩余次数0/32");
  const int gold = Gold();
  w->视频扫荡();
  // An ad answers after a delay, so time passes before the gold is compared; a late payout would
  // be caught.
  Seconds(1.f);
  EXPECT_EQ(Gold(), gold) << "no ad, no sweep";
  EXPECT_EQ(Toast(), "今日次数已用完");
  ASSERT_TRUE(Press("NoTimesOnClick"));
  EXPECT_EQ(Toast(), "今日次数已用完");
}

TEST_F(离线弹窗Test, AStaminaSweepPaysGrantsCountsAndSavesTogether) {
  UserHelp& help = UserHelp::Instance();
  离线弹窗* w = Open();
  const int sweepGold = CellCount(w->扫荡奖励, 奖励类型::货币);
  const int gold = Gold();
  const int stamina = help.Get货币(货币枚举::体力);
  ASSERT_TRUE(Press("体力扫荡"));
  EXPECT_EQ(help.Get货币(货币枚举::体力), stamina - 1);
  EXPECT_EQ(Gold(), gold + sweepGold);
  EXPECT_EQ(help.Get当日限次("体力扫荡"), 1);
  EXPECT_EQ(Label(w, w->扫荡次数), "体力扫荡31/32");
  EXPECT_TRUE(mgr_->getWindow<奖励弹窗>("奖励弹窗")->isOpen);
  // The sweep task moved, and the record on disk has all of it.
  bool counted = false;
  for (const auto& e : Task数据::Instance().List每日数据)
    if (e.进度 == 1) counted = true;
  EXPECT_TRUE(counted);
  auto j = eng::ParseJson(store().GetString("UserHc"));
  ASSERT_TRUE(j);
  int savedStamina = -1;
  for (const auto& e : (*j)["D"])
    if (e["t1"].get<int>() == static_cast<int>(货币枚举::体力)) savedStamina = e["t2"].get<int>();
  EXPECT_EQ(savedStamina, stamina - 1);
}

TEST_F(离线弹窗Test, WithoutStaminaTheStaminaPopupOpensWithTheSweepAsItsAction) {
  体力弹窗记录* fake = nullptr;
  auto reg = eng::Seam<体力弹窗接口>::Install([&] {
    auto f = std::make_unique<体力弹窗记录>();
    fake = f.get();
    return f;
  }());
  UserHelp& help = UserHelp::Instance();
  user().保存D(static_cast<int>(货币枚举::体力), 0);
  离线弹窗* w = Open();
  const int gold = Gold();
  ASSERT_TRUE(Press("体力扫荡"));
  EXPECT_EQ(fake->打开, 1);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(help.Get当日限次("体力扫荡"), 0);
  // Bought: the popup runs the sweep.
  user().保存D(static_cast<int>(货币枚举::体力), 5);
  // Runs the sweep that the popup was handed. It pays like a pressed one: 5 stamina less 1 leaves
  // 4.
  fake->回调();
  EXPECT_GT(Gold(), gold);
  EXPECT_EQ(help.Get货币(货币枚举::体力), 4);
  (void)w;
}

TEST_F(离线弹窗Test, AVideoSweepCountsOnlyAWatchedAd) {
  test::TempDir dir;
  auto host = std::make_unique<eng::DesktopHost>(dir.path());
  // The ad succeeds after a delay of 0.2, inside the 0.5 seconds waited below.
  host->SetAdBehaviour(eng::AdAnswer::Success, 0.2, true);
  host->SetQuitOnExit(false);
  ctx().Service<eng::HostService>().SetBridge(std::move(host));
  UserHelp& help = UserHelp::Instance();
  for (int i = 0; i < 30; ++i) help.当日保存限次("体力扫荡");
  离线弹窗* w = Open();
  const int gold = Gold();
  const int sweepGold = CellCount(w->扫荡奖励, 奖励类型::货币);
  ASSERT_TRUE(Press("视频扫荡"));
  Seconds(0.5f);
  EXPECT_EQ(Gold(), gold + sweepGold);
  EXPECT_EQ(help.Get当日限次("离线扫荡"), 1);
  EXPECT_EQ(help.Get当日限次("体力扫荡"), 30) << "a video sweep does not count as a stamina one";
  EXPECT_EQ(Label(w, w->视频观看次数), "剩余次数1/32");
}

// A child claims the idle reward over and over, the clock moved on a full
// period before each claim, and is killed anywhere: the saved gold and the
// saved stamp always tell the same number of claims.
TEST_F(离线弹窗Test, AKilledClaimNeverPaysTwiceNorStampsWithoutPaying) {
  // A minute over the 8-hour cap, so each claim pays the full amount. The stamp moves by exactly
  // this much per claim, which lets the number of claims be read back from it.
  constexpr int64_t kPeriod = 8 * 3600 + 60;
  Away(8);
  离线弹窗* w = Open();
  const int gold0 = Gold();
  // One claim in the parent measures what a full claim pays; the gold and stamp after it are the
  // base the child starts from.
  ASSERT_TRUE(Press("离线奖励OnClick"));
  const int per = Gold() - gold0;
  ASSERT_GT(per, 0);
  const int baseGold = Gold();
  const int64_t baseStamp = clock().UnixSeconds();
  // A fixed seed draws the same delays on every run, though where the kill lands still depends on
  // scheduling.
  std::mt19937 rng(20261228);
  const auto db = dir_ / "child.db";
  for (int round = 0; round < 40; ++round) {
    const int before = std::uniform_int_distribution<int>(0, 3)(rng);
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 3000)(rng);
    // Each child starts from this process's record and clock, on a store of its own.
    const auto body = [&](int out) {
      auto s = std::make_unique<eng::SettingsStore>();
      // _exit leaves without running the destructors or exit handlers of the copied process. The
      // child then ends by itself, so the parent's check on killed() fails.
      if (!s->Open(db)) _exit(2);
      ctx().SetSettings(std::move(s));
      for (int n = 1;; ++n) {
        clock().Advance(static_cast<double>(kPeriod));
        w->离线奖励OnClick();
        test::Report(out, n);
      }
    };
    int reported = 0;
    const test::KilledChildResult child = test::RunAndKill(body, before, sleepUs, reported);
    ASSERT_TRUE(child.forked);
    ASSERT_TRUE(child.killed()) << child.status;
    std::string text;
    {
      // The inner block closes the store before its file is removed.
      eng::SettingsStore saved;
      ASSERT_TRUE(saved.Open(db));
      text = saved.GetString("UserHc");
    }
    std::filesystem::remove(db);
    // The child was killed before its first save, which is fine as long as it reported no claim.
    if (text.empty()) {
      ASSERT_EQ(reported, 0) << round;
      continue;
    }
    auto j = eng::ParseJson(text);
    ASSERT_TRUE(j);
    int gold = 0;
    for (const auto& e : (*j)["D"])
      if (e["t1"].get<int>() == static_cast<int>(货币枚举::金币)) gold = e["t2"].get<int>();
    int64_t stamp = 0;
    for (const auto& e : (*j)["登入DateS"])
      if (e["t1"].get<std::string>() == "离线") stamp = eng::UnixFromLocal(*User::转时间(e["t2"].get<std::string>()));
    ASSERT_EQ((stamp - baseStamp) % kPeriod, 0) << round;
    // With a stamp 86580 seconds past the base, 86580 / 28860 gives 3 claims, and the gold must be
    // the base plus 3 payouts.
    const int64_t claims = (stamp - baseStamp) / kPeriod;
    EXPECT_EQ(gold, baseGold + static_cast<int>(claims) * per) << round << ": gold and stamp tell one story";
    EXPECT_GE(claims, reported) << round;
    // A claim is reported after it returns, already saved, so the record cannot hold fewer than
    // were reported. One more is allowed: the kill can fall between the save and the report.
    EXPECT_LE(claims, reported + 1) << round;
    ASSERT_FALSE(HasFailure()) << round;
  }
}

TEST_F(离线弹窗Test, ThePopupDrawsInEachLanguage) {
  // Three hours are 3/8 of a full reward, so the picture has reward cells in it.
  Away(3);
  rs().UseOffscreen({720, 1280});
  for (const char* lang : {"中文", "繁体中文", "英文"}) {
    ZanvLocalization::本地化管理器::设置当前语言(lang);
    离线弹窗* w = Open();
    Frames(2);
    const auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("离线弹窗_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    EXPECT_FALSE(w->all奖励.empty()) << lang;
    w->CloseWindow();
  }
  EXPECT_EQ(ZanvLocalization::本地化管理器::获取文本("体力扫荡"), "Stamina Sweep");
}

}  // namespace
