#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "core/log/BDebug.h"
#include "net/Server.h"
#include "player/User.h"
#include "core/neighbours/startup/AssetBundle管理器.h"
#include "core/neighbours/startup/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

using M0::Boot;
using M0::MyEvent;

class BootTest : public test::CoreTest {
 protected:
  // The boot object as the launch scene places it, past its first frame.
  Boot* PlaceBoot() {
    auto obj = std::make_unique<eng::GameObject>("启动");
    Boot* b = obj->AddComponent<Boot>();
    b->GameConfig.AllMiniGame.push_back({"game", "ad-1", "umeng-1"});
    ctx().scenes().activeScene()->AddRoot(std::move(obj));
    Frames(1);
    return b;
  }
};

// Records the "时间暂停" payloads.
struct PauseWatcher {
  std::vector<bool> seen;
  void On(bool paused) { seen.push_back(paused); }
};

TEST_F(BootTest, PauseKeysHoldPlayUntilTheLastIsReleased) {
  Boot* b = PlaceBoot();
  PauseWatcher w;
  MyEvent::Instance().AddEvent("时间暂停", &w, &PauseWatcher::On);
  b->SetTime0("设置", 0);
  b->SetTime0("五行克制", 0);
  EXPECT_EQ(ctx().time().timeScale(), 0.f);

  eng::LogCapture cap;
  b->SetTime0("设置", 1.5f);
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"还有未暂停的时间", R"(["五行克制"])"}));
  EXPECT_EQ(ctx().time().timeScale(), 0.f);
  b->SetTime0("五行克制", 1.5f);
  EXPECT_EQ(ctx().time().timeScale(), 1.5f);
  EXPECT_TRUE(b->time0YuanYin.empty());
  EXPECT_EQ(w.seen, (std::vector<bool>{true, true, false}));
}

TEST_F(BootTest, SameKeyTwiceIsReleasedOnceAndUnknownKeyResumes) {
  Boot* b = PlaceBoot();
  b->SetTime0("暂停", 0);
  b->SetTime0("暂停", 0);
  EXPECT_EQ(b->time0YuanYin, (std::vector<std::string>{"暂停"}));
  b->SetTime0("暂停", 1);
  EXPECT_EQ(ctx().time().timeScale(), 1.f);

  b->SetTime0("广告", 0);
  eng::LogCapture cap;
  b->SetTime0("从未暂停", 1);
  EXPECT_TRUE(cap.Contains("还有未暂停的时间"));
  EXPECT_EQ(ctx().time().timeScale(), 0.f);
  b->SetTime0("广告", 0.5f);
  EXPECT_EQ(ctx().time().timeScale(), 0.5f);
}

TEST_F(BootTest, ClearTime0EmptiesTheStackAndSetsTheScale) {
  Boot* b = PlaceBoot();
  PauseWatcher w;
  MyEvent::Instance().AddEvent("时间暂停", &w, &PauseWatcher::On);
  b->SetTime0("设置", 0);
  b->SetTime0("老虎机", 0);
  b->ClearTime0(1);
  EXPECT_TRUE(b->time0YuanYin.empty());
  EXPECT_EQ(ctx().time().timeScale(), 1.f);
  b->ClearTime0(0);
  EXPECT_EQ(w.seen, (std::vector<bool>{true, true, false, true}));
}

TEST_F(BootTest, FirstFrameReportsTheLaunchAndSetsTheSaveVersion) {
  int launched = 0;
  auto obj = std::make_unique<eng::GameObject>("启动");
  Boot* b = obj->AddComponent<Boot>();
  b->启动游戏.AddListener([&] { ++launched; });
  ctx().scenes().activeScene()->AddRoot(std::move(obj));
  EXPECT_EQ(launched, 0);
  Frames(1);
  EXPECT_EQ(launched, 1);
  Frames(2);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(GameApp::Instance()->已上报事件,
            (std::vector<std::pair<std::string, std::string>>{{"app_touch", R"({"is_first":true})"}}));
  EXPECT_EQ(User::Instance().Op2, 1);
  EXPECT_EQ(User::Instance().Op, 1);
  ASSERT_TRUE(b->User登入时间);
  EXPECT_EQ(b->User登入时间->ToText(), "2026/3/5 10:00:00");
  EXPECT_NE(store().GetString("UserHc").find(R"("Op":1,"Op2":1)"), std::string::npos);

  User::Instance().Op2 = 2;
  User::Instance().及时保存数据(true);
  Restart();
  PlaceBoot();
  EXPECT_EQ(GameApp::Instance()->已上报事件.back().second, R"({"is_first":false})");
  EXPECT_EQ(User::Instance().Op2, 1);
}

TEST_F(BootTest, CreationAppliesTheConfiguredSwitchesAndSurvivesSceneLoads) {
  std::string err;
  auto tree = eng::Resources::BuildTemplate(eng::Json::parse(R"({"name":"启动","components":[{"type":"Boot","fields":{
      "b打印日志":true,"指定帧率":true,"帧率":30,"广告播放界面":"广告加载",
      "GameConfig":{"AllMiniGame":[{"Key":"k","AppADId":"ad-7","UmengAppKey":"u"}],"Index":0},
      "绿葫芦倒计时":[10,20,30,40]}}]})"),
                                            err);
  ASSERT_TRUE(tree) << err;
  eng::LogCapture cap;
  Boot* b = eng::GameObject::Instantiate(*tree)->GetComponent<Boot>();
  ASSERT_EQ(Boot::Instance(), b);
  EXPECT_TRUE(M0::BDebug::b打印日志());
  EXPECT_FALSE(cap.Contains("Mono单例初始化M0.Boot")) << "the switch comes on after Boot's own registration line";
  EXPECT_EQ(ctx().time().targetFrameRate(), 30);
  EXPECT_EQ(b->Get广告ID(), "ad-7");
  EXPECT_EQ(b->广告播放界面, "广告加载");
  EXPECT_EQ(b->绿葫芦周期(5), 20);

  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  ctx().scenes().LoadSceneAsync("主界面");
  Frames(1);
  EXPECT_EQ(Boot::Instance(), b);
  EXPECT_TRUE(cap.Contains("Mono单例初始化GameApp")) << "managers made later log their registration";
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
  MyEvent::Instance().AddEvent("EventKey_隔天触发", &w, &DayWatcher::On);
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
  clock().SetLocal(2026, 4, 6, 9, 0, 0);
  Frames(1);
  EXPECT_EQ(w.changes, 2);
  EXPECT_TRUE(User::Instance().当日广告数量.empty());
  EXPECT_EQ(User::Instance().Get记录时间("登入", false)->ToText(), "2026/4/6 9:00:00");
}

TEST_F(BootTest, ConsecutiveAttemptsCallBackEveryThirdTime) {
  Boot* b = PlaceBoot();
  struct Case {
    std::vector<int> levels;
    std::vector<size_t> callsAt;  // 1-based call numbers that called back
  };
  const std::vector<Case> cases{
      {{10, 10, 10}, {3}},
      {{10, 10, 20, 20, 20}, {5}},
      {{7, 7, 7, 7, 7, 7}, {3, 6}},
  };
  for (const auto& c : cases) {
    b->连续挑战关卡 = 0;
    b->连续挑战关卡次数 = 0;
    std::vector<size_t> calls;
    for (size_t i = 0; i < c.levels.size(); ++i)
      b->Set挑战了哪关(c.levels[i], [&, i](int level) {
        EXPECT_EQ(level, c.levels[i]);
        calls.push_back(i + 1);
      });
    EXPECT_EQ(calls, c.callsAt);
  }
  b->连续挑战关卡 = 0;
  for (int i = 0; i < 4; ++i) b->Set挑战了哪关(30);
  EXPECT_EQ(b->连续挑战关卡次数, 4) << "without a callback the count only grows";
}

TEST_F(BootTest, OncePerFrameActionsRunNextFrameTheLastOfAKey) {
  Boot* b = PlaceBoot();
  std::vector<std::string> ran;
  b->Add执行一次("刷新", [&] { ran.push_back("first"); });
  b->Add执行一次("刷新", [&] {
    ran.push_back("second");
    b->Add执行一次("刷新", [&] { ran.emplace_back("queued while running"); });
  });
  b->Add执行一次("别的", [&] { ran.push_back("other"); });
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "other"}));
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "other", "queued while running"}));
  Frames(3);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(BootTest, PerFrameAndPerSecondSubscribers) {
  Boot* b = PlaceBoot();
  int frames = 0, seconds = 0;
  b->每帧执行事件.Add({b, [&] { ++frames; }});
  b->每秒执行事件.Add({b, [&] { ++seconds; }});
  ctx().time().set_timeScale(0);
  Frames(58);  // 59 frames since the boot object started
  EXPECT_EQ(frames, 58);
  EXPECT_EQ(seconds, 0);
  Frames(1);
  EXPECT_EQ(seconds, 1) << "unscaled seconds, also while paused";
  Frames(120);
  EXPECT_EQ(seconds, 3);
}

TEST_F(BootTest, CheatSwitchShowsItsEntryObject) {
  Boot* b = PlaceBoot();
  auto* entry = eng::GameObject::Create("作弊入口");
  b->可以作弊Obj = entry;
  b->可以开启作弊(false);
  EXPECT_FALSE(b->可以作弊);
  EXPECT_FALSE(entry->activeSelf());
  b->可以开启作弊(true);
  EXPECT_TRUE(b->可以作弊);
  EXPECT_TRUE(entry->activeSelf());
  bool shared = false;
  b->主动分享("通用", [&](bool ok) { shared = ok; });
  EXPECT_TRUE(shared);
  EXPECT_EQ(b->默认Set模式(), "编辑器开发");
}

class GourdTest : public BootTest {
 protected:
  static constexpr int64_t T = 1767600000;
  void SetUp() override {
    BootTest::SetUp();
    boot_ = PlaceBoot();
  }
  User& user() { return User::Instance(); }
  void SetGourds(std::vector<组合类<int, int>> g) { user().葫芦 = std::move(g); }
  void SetHl(const std::string& text) { user().记录精准时间("hl", text); }
  std::string Hl() {
    for (auto& e : user().登入DateS)
      if (e.t1 == "hl") return e.t2;
    return "";
  }
  Boot* boot_ = nullptr;
};

TEST_F(GourdTest, CatchUpGrantsTheElapsedPeriods) {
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
  SetGourds({{1, 65}});
  SetHl(std::to_string(T));
  boot_->Set精准时间(T + 5000);
  boot_->结算获得葫芦();
  EXPECT_EQ(user().Get葫芦(1), 66);
  EXPECT_EQ(user().Get葫芦(101), 1);
}

TEST_F(GourdTest, NegativeCountResetsOnlyTheGreenCountersAndReports) {
  for (bool switchOn : {false, true}) {
    SCOPED_TRACE(switchOn);
    SetGourds({{1, 3}, {101, -9}, {102, 2}, {10, 50}, {100, 4}, {5, 7}});
    AssetBundle管理器::Instance()->Set版本文件(eng::Json{{"serverLog4", switchOn ? 1 : 0}});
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
  Frames(60 * 300 - 120);
  EXPECT_EQ(user().Get葫芦(1), 0);
  Frames(240);
  EXPECT_EQ(user().Get葫芦(1), 1);
  EXPECT_EQ(user().Get葫芦(101), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Hl(), std::to_string(T + 300));
  EXPECT_EQ(boot_->next记录, T + 300 + 420) << "one held and one granted by the timer: index 2";
}

TEST_F(GourdTest, LongFrameGrantsExactlyOneGourdOneFrameLater) {
  boot_->Set精准时间(T);
  boot_->结算获得葫芦();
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
  EXPECT_EQ(boot_->绿葫芦周期(-1), 480);
  EXPECT_EQ(boot_->绿葫芦周期(6), 420);
  boot_->绿葫芦倒计时 = {100};
  eng::LogCapture cap;
  EXPECT_EQ(boot_->绿葫芦周期(0), 100);
  EXPECT_EQ(boot_->绿葫芦周期(3), 480);
  EXPECT_TRUE(cap.Contains("绿葫芦倒计时不足4项，使用默认周期"));
}

}  // namespace
