/*
 * Places a real Boot object in the running game and checks what it leaves behind in the player
 * record, the host calls, the logs and the report list. The first tests cover launch, creation
 * from a template and the date change, moving the fixture's clock and then running frames so that
 * Boot notices. The gourd tests share one Boot: they set the held counts and the "hl" stamp, give
 * Boot a precise time, then settle the elapsed periods. From there the countdown runs on frames
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "core/log/BDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "net/Server.h"
#include "player/User.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/build_config/GameConfig.h"
#include "engine/host/HostBridge.h"
#include "startup/host_bridge/GameApp.h"
#include "tests/app/support/AppTest.h"
#include "tests/startup/support/StartupTest.h"

// The boot object with the game wired as it runs: its login stamp, first
// save, day change and green-gourd timer reach the player record, and its
// reports the game-server client.
namespace {

using M0::Boot;
using M0::MyEvent;

// Boot acts on its first frame, so a test that needs a listener in place before then builds the
// object itself instead of calling PlaceBoot.
class BootTest : public test::整机<test::StartupTest> {
 protected:
  // The analytics events the host received, as (name, JSON text).
  std::vector<std::pair<std::string, std::string>> Events() const {
    std::vector<std::pair<std::string, std::string>> out;
    // Host calls of other kinds, or without exactly two arguments, are skipped, so tests can
    // compare the whole list.
    for (const auto& c : Calls())
      if (c.method == eng::host::kCustomEvent && c.args.size() == 2) out.emplace_back(c.args[0], c.args[1]);
    return out;
  }
  // The boot object as the launch scene places it, past its first frame.
  Boot* PlaceBoot() {
    auto obj = std::make_unique<eng::GameObject>("启动");
    // The raw pointer stays good after the move below: only ownership passes to the scene, the
    // object itself does not move.
    Boot* b = obj->AddComponent<Boot>();
    ctx().scenes().activeScene()->AddRoot(std::move(obj));
    Frames(1);
    return b;
  }
};

TEST_F(BootTest, FirstFrameReportsTheLaunchAndSetsTheSaveVersion) {
  int launched = 0;
  auto obj = std::make_unique<eng::GameObject>("启动");
  Boot* b = obj->AddComponent<Boot>();
  // The listener must be added before the first frame, because the launch event fires there and
  // does not fire again on later frames.
  b->启动游戏.AddListener([&] { ++launched; });
  ctx().scenes().activeScene()->AddRoot(std::move(obj));
  EXPECT_EQ(launched, 0);
  Frames(1);
  EXPECT_EQ(launched, 1);
  Frames(2);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(Events(), (std::vector<std::pair<std::string, std::string>>{{"app_touch", R"({"is_first":true})"}}));
  EXPECT_EQ(User::Instance().Op2, 1);
  EXPECT_EQ(User::Instance().Op, 1);
  ASSERT_TRUE(b->User登入时间);
  EXPECT_EQ(b->User登入时间->ToText(), "2026/3/5 10:00:00");
  EXPECT_NE(store().GetString("UserHc").find(R"("Op":1,"Op2":1)"), std::string::npos);

  // A saved 2 must come back as 1: the launch writes the value again instead of keeping what the
  // record held. The record already exists by now, so the launch event also reports is_first as
  // false.
  User::Instance().Op2 = 2;
  User::Instance().及时保存数据(true);
  Restart();
  UseHost(eng::AdAnswer::Success, 0.5, true);
  PlaceBoot();
  ASSERT_FALSE(Events().empty());
  EXPECT_EQ(Events().back().second, R"({"is_first":false})");
  EXPECT_EQ(User::Instance().Op2, 1);
}

TEST_F(BootTest, CreationAppliesTheConfiguredSwitchesAndSurvivesSceneLoads) {
  启动::GameConfig config;
  config.AllMiniGame.push_back({"k", "", "ad-7", "", "u", "", ""});
  启动::GameConfig::SetCurrent(config);
  std::string err;
  auto tree = eng::Resources::BuildTemplate(eng::Json::parse(R"({"name":"启动","components":[{"type":"Boot","fields":{
      "b打印日志":true,"指定帧率":true,"帧率":30,"广告播放界面":"广告加载",
      "绿葫芦倒计时":[10,20,30,40]}}]})"),
                                            err);
  ASSERT_TRUE(tree) << err;
  // Capturing starts before Boot is created, so the missing registration line below means it was
  // not logged, not that it was missed.
  eng::LogCapture cap;
  Boot* b = eng::GameObject::Instantiate(*tree)->GetComponent<Boot>();
  ASSERT_EQ(Boot::Instance(), b);
  EXPECT_TRUE(M0::BDebug::b打印日志());
  EXPECT_FALSE(cap.Contains("Mono单例初始化M0.Boot")) << "the switch comes on after Boot's own registration line";
  EXPECT_EQ(ctx().time().targetFrameRate(), 30);
  EXPECT_EQ(b->Get广告ID(), "ad-7") << "from the build configuration";
  EXPECT_EQ(b->广告播放界面, "广告加载");
  // The index wraps over the four entries: 5 % 4 = 1, which picks 20.
  EXPECT_EQ(b->绿葫芦周期(5), 20);

  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  ctx().scenes().LoadSceneAsync("主界面");
  Frames(1);
  EXPECT_EQ(Boot::Instance(), b);
  EXPECT_TRUE(cap.ContainsSubstring("Mono单例初始化") && cap.ContainsSubstring("GameApp"))
      << "managers made later log their registration";
  b->Set打印日志(false);
  EXPECT_FALSE(M0::BDebug::b打印日志());
}

// Counts the day changes the player record raises.
struct DayWatcher {
  int changes = 0;
  void On() { ++changes; }
};

TEST_F(BootTest, DayChangeComparesTheWholeDate) {
  Boot* b = PlaceBoot();
  DayWatcher w;
  // Added after Boot's first frame, so the count covers only changes raised from here on.
  MyEvent::Instance().AddEvent(M0::EventKey_隔天触发, &w, &DayWatcher::On);
  User::Instance().当日广告数量.push_back({"体力", 3});

  clock().SetLocal(2026, 3, 5, 23, 59, 59);
  Frames(2);
  EXPECT_EQ(w.changes, 0);
  clock().SetLocal(2026, 3, 6, 0, 0, 1);
  Frames(3);
  EXPECT_EQ(w.changes, 1) << "once, not every frame";
  EXPECT_TRUE(User::Instance().当日广告数量.empty());
  EXPECT_EQ(b->User登入时间->day, 6);

  // Exactly one month later the day of the month is the same again.
  User::Instance().当日广告数量.push_back({"体力", 1});
  // From 6 March to 6 April the day number stays 6; a check of the day alone would miss this
  // change and keep the old ad counters.
  clock().SetLocal(2026, 4, 6, 9, 0, 0);
  Frames(1);
  EXPECT_EQ(w.changes, 2);
  EXPECT_TRUE(User::Instance().当日广告数量.empty());
  EXPECT_EQ(User::Instance().Get记录时间("登入", false)->ToText(), "2026/4/6 9:00:00");
}

TEST_F(BootTest, AClockMovedBackAndForthChangesTheDayOnce) {
  Boot* b = PlaceBoot();
  DayWatcher w;
  MyEvent::Instance().AddEvent(M0::EventKey_隔天触发, &w, &DayWatcher::On);
  clock().SetLocal(2026, 3, 6, 9, 0, 0);
  Frames(1);
  ASSERT_EQ(w.changes, 1);
  // The day's limits used, then the clock goes back a day and forward again.
  User::Instance().当日广告数量.push_back({"体力", 3});
  // Going back to the 5th must leave the stored login date at the 6th. If it followed the clock
  // back, the return to the 6th would count as a new day and clear the used limits.
  clock().SetLocal(2026, 3, 5, 9, 0, 0);
  Frames(2);
  clock().SetLocal(2026, 3, 6, 9, 30, 0);
  Frames(2);
  EXPECT_EQ(w.changes, 1) << "the day was seen already";
  EXPECT_FALSE(User::Instance().当日广告数量.empty()) << "the day's counters stay";
  EXPECT_EQ(b->User登入时间->day, 6);
  clock().SetLocal(2026, 3, 7, 0, 0, 1);
  Frames(1);
  EXPECT_EQ(w.changes, 2) << "the next date changes the day";
}

// Adds the gourd counters and the "hl" stamp to the placed Boot. Each test sets the precise time
// before settling, since the settlement measures from the stamp to that time.
class GourdTest : public BootTest {
 protected:
  // The tests use this only as a base for offsets in seconds; a double holds it exactly, so the
  // equality checks on 记录 are sound.
  static constexpr int64_t T = 1767600000;
  void SetUp() override {
    // The base set-up comes first: PlaceBoot needs its context and active scene.
    BootTest::SetUp();
    boot_ = PlaceBoot();
  }
  User& user() { return User::Instance(); }
  void SetGourds(std::vector<组合类<int, int>> g) { user().葫芦 = std::move(g); }
  void SetHl(const std::string& text) { user().记录精准时间("hl", text); }
  // Returns the stamp as decimal text, or an empty string when the record has no "hl" entry.
  std::string Hl() {
    for (auto& e : user().登入DateS)
      if (e.t1 == "hl") return e.t2;
    return "";
  }
  // Not owned: the scene holds the object.
  Boot* boot_ = nullptr;
};

TEST_F(GourdTest, CatchUpGrantsTheElapsedPeriods) {
  // Five held gives index 5 % 4 = 1. The 800 s pay for 360 + 420 = 780, and the stamp moves on by
  // those 780 so the 20 s left over still count. The next period is index 3, 480 s.
  SetGourds({{1, 5}});
  SetHl(std::to_string(T));
  boot_->Set精准时间(T + 800);
  boot_->结算获得葫芦();
  // Periods 360 (index 1) and 420 (index 2) are used up, 20 s remain.
  EXPECT_EQ(user().Get葫芦(1), 7);
  EXPECT_EQ(user().Get葫芦(101), 2);
  EXPECT_EQ(Hl(), std::to_string(T + 800 - 20));
  EXPECT_EQ(boot_->next记录, T + 800 - 20 + 480);
  EXPECT_TRUE(boot_->葫芦开始倒计时);
  EXPECT_EQ(*boot_->记录, T + 800.0);
}

TEST_F(GourdTest, CatchUpWithAStampInTheFutureGrantsNothing) {
  SetGourds({{1, 2}, {101, 1}});
  SetHl(std::to_string(T + 500));
  boot_->Set精准时间(T);
  boot_->结算获得葫芦();
  EXPECT_EQ(user().Get葫芦(1), 2);
  // The wait runs from the future stamp, not from now, so turning the clock back does not bring
  // the next gourd closer.
  EXPECT_EQ(boot_->next记录, T + 500 + 480) << "three gourds: index 3";
  EXPECT_EQ(Hl(), std::to_string(T + 500));
  EXPECT_EQ(*boot_->记录, static_cast<double>(T));
}

TEST_F(GourdTest, CatchUpWithoutAStampStartsThePeriodNow) {
  boot_->Set精准时间(T);
  boot_->结算获得葫芦();
  EXPECT_EQ(Hl(), std::to_string(T));
  EXPECT_EQ(boot_->next记录, T + 300);
  EXPECT_EQ(user().Get葫芦(1), 0);
}

TEST_F(GourdTest, CatchUpRespectsTheCap) {
  // The 5000 s would cover twelve periods from index 1, yet only one gourd is granted: the count
  // stops at 66.
  SetGourds({{1, 65}});
  SetHl(std::to_string(T));
  boot_->Set精准时间(T + 5000);
  boot_->结算获得葫芦();
  EXPECT_EQ(user().Get葫芦(1), 66);
  EXPECT_EQ(user().Get葫芦(101), 1);
}

TEST_F(GourdTest, NegativeCountResetsOnlyTheGreenCountersAndReports) {
  // Both passes expect the same reset; the switch decides only whether a report goes out. Counters
  // and sent reports are set afresh in each pass, as the player record and the server client carry
  // over.
  for (bool switchOn : {false, true}) {
    SCOPED_TRACE(switchOn);
    SetGourds({{1, 3}, {101, -9}, {102, 2}, {10, 50}, {100, 4}, {5, 7}});
    启动::AssetBundle管理器::Instance()->服务端版本 = {{"serverLog4", switchOn ? 1 : 0}};
    Server::Instance()->已发出报告.clear();
    boot_->Set精准时间(T);
    boot_->结算获得葫芦();
    EXPECT_EQ(user().Get葫芦(1), 0);
    EXPECT_EQ(user().Get葫芦(101), 0);
    EXPECT_EQ(user().Get葫芦(102), 0);
    EXPECT_EQ(user().Get葫芦(10), 50) << "spirit is kept";
    EXPECT_EQ(user().Get葫芦(100), 4);
    EXPECT_EQ(user().Get葫芦(5), 7) << "other gourds are kept";
    EXPECT_EQ(Hl(), std::to_string(T));
    EXPECT_EQ(boot_->next记录, T + 300);
    EXPECT_TRUE(boot_->葫芦开始倒计时);
    const auto& sent = Server::Instance()->已发出报告;
    if (switchOn) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].表单[0], (std::pair<std::string, std::string>{"p", ",调时间了，因为宝箱出现了负数"}));
      EXPECT_EQ(sent[0].表单[2], (std::pair<std::string, std::string>{"Vesion", "1.0.1"}));
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(Server::Instance()->allError, "");
    }
  }
}

TEST_F(GourdTest, RunningTimerGrantsAtEachPeriod) {
  int raised = 0;
  boot_->获得绿葫芦事件.Add({boot_, [&] { ++raised; }});
  boot_->Set精准时间(T);
  boot_->结算获得葫芦();
  // At 60 frames a second this stops 2 s short of the 300 s period; the next 240 frames end 2 s
  // past it.
  Frames(60 * 300 - 120);
  EXPECT_EQ(user().Get葫芦(1), 0);
  Frames(240);
  EXPECT_EQ(user().Get葫芦(1), 1);
  EXPECT_EQ(user().Get葫芦(101), 1);
  EXPECT_EQ(raised, 1);
  // The stamp is the moment the period ended, not the later frame that is checked here, so no time
  // is lost between periods.
  EXPECT_EQ(Hl(), std::to_string(T + 300));
  EXPECT_EQ(boot_->next记录, T + 300 + 420) << "one held and one granted by the timer: index 2";
}

TEST_F(GourdTest, LongFrameGrantsExactlyOneGourdOneFrameLater) {
  boot_->Set精准时间(T);
  boot_->结算获得葫芦();
  // The limit is raised above the 2000 s step so that the long frame is not cut short. The step
  // goes back to 1/60 straight after, leaving a single stall.
  ctx().time().set_maximumDeltaTime(10000);
  ctx().time().set_fixedFrameStep(2000);
  Frames(1);
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  EXPECT_EQ(user().Get葫芦(1), 0);
  Frames(1);
  EXPECT_EQ(user().Get葫芦(1), 0) << "the frame that finds the timer past its grant only catches up";
  Frames(1);
  EXPECT_EQ(user().Get葫芦(1), 1) << "and the next one grants";
  Frames(5);
  EXPECT_EQ(user().Get葫芦(1), 1) << "one gourd for a stall of any length";
}

TEST_F(GourdTest, PeriodIndexIsSafeForShortListsAndNegativeCounts) {
  boot_->绿葫芦倒计时 = {300, 360, 420, 480};
  // A negative count wraps upwards: -1 lands on index 3, the last entry, and not outside the list.
  EXPECT_EQ(boot_->绿葫芦周期(-1), 480);
  EXPECT_EQ(boot_->绿葫芦周期(6), 420);
  boot_->绿葫芦倒计时 = {100};
  eng::LogCapture cap;
  EXPECT_EQ(boot_->绿葫芦周期(0), 100);
  // With one entry, index 0 still reads the list, while index 3 falls back to the default 480 and
  // logs the warning.
  EXPECT_EQ(boot_->绿葫芦周期(3), 480);
  EXPECT_TRUE(cap.Contains("绿葫芦倒计时不足4项，使用默认周期"));
}

}  // namespace
