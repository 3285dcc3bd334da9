/*
 * Runs the bridge between the game and its host app from both sides. Outgoing calls such as
 * analytics, ads and exit are recorded by a test host and read back with TakeCalls, which empties
 * the record; incoming answers are either called on the bridge directly or sent by the host after
 * a delay. An ad request first asks for readiness and then shows the ad, and its callback stays
 * pending until an answer, a newer request or the timeout ends it. Tests collect those answers to
 * show that a request gets just one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/log/BDebug.h"
#include "engine/host/HostService.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "player/User.h"
#include "player/广告目的.h"
#include "startup/host_bridge/GameApp.h"
#include "tests/startup/support/StartupTest.h"

namespace {

using startup::GameApp;
using startup::广告目的枚举;
using startup::资源变化原因;

class GameAppTest : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    Animations(false);
    App();
    Frames(1);  // the host's start-up callbacks
    // Drops what start-up recorded, so a test sees only its own calls.
    TakeCalls();
  }

  // The one analytics event recorded since the last take: (name, JSON).
  std::pair<std::string, std::string> TakeEvent() {
    auto calls = TakeCalls();
    EXPECT_EQ(calls.size(), 1u);
    // The expectation above does not stop the test, so this guard keeps the indexing below in
    // range; the empty pair then fails the caller's comparison.
    if (calls.size() != 1 || calls[0].method != "SDKCustomEvent" || calls[0].args.size() != 2) return {};
    return {calls[0].args[0], calls[0].args[1]};
  }

  // Starts an ad whose answers are collected.
  void Request(const std::string& purpose) {
    App()->播放广告(purpose, [this](bool b) { answers_.push_back(b); });
  }
  // Holds one entry per callback, so an ad answered twice shows up as a second entry.
  std::vector<bool> answers_;
};

TEST_F(GameAppTest, AnalyticsEventsCarryTheirKeysInOrder) {
  struct Case {
    const char* what;
    std::function<void()> send;
    const char* name;
    const char* json;
  };
  // The JSON is compared as text, so the key order counts. Upgrade type 1 puts the id in weapon_id
  // and 0 in equipment_id, type 2 the other way round. For resource changes a level field of 0 is
  // left out: (0, 0) sends neither, (0, 2) only level_type, (21, 1) both.
  const Case cases[] = {
      {"level start", [] { App()->自定义关卡打点(1, 21, 1); }, "start_game_level",
       R"({"enter_type":1,"level_num":21,"level_type":1})"},
      {"settlement", [] { App()->自定义关卡结算打点(2, 10003, 2, 95, 40, 1, 2, 3, 4); }, "end_game_level",
       R"({"end_type":2,"level_num":10003,"level_type":2,"time":95,"progress":40,"weapon_count":1,"entry_count":2,"system_skill_count":3,"refresh_count":4})"},
      {"weapon upgrade", [] { App()->自定义升级打点(1, 7, 30, 1); }, "item_upgrade",
       R"({"item_type":1,"equipment_id":0,"weapon_id":7,"fragment_consume":30,"is_equipped":1})"},
      {"equipment upgrade", [] { App()->自定义升级打点(2, 501, 12, -1); }, "item_upgrade",
       R"({"item_type":2,"equipment_id":501,"weapon_id":0,"fragment_consume":12,"is_equipped":-1})"},
      {"resource, no level", [] { App()->自定义资源变化(1, 资源变化原因::main_quest, 50, 100, 150, 0, 0); },
       "resource_change",
       R"({"resource_type":1,"change_type":"main_quest","change_amout":50,"before_amout":100,"after_amout":150})"},
      {"resource, level type only", [] { App()->自定义资源变化(3, 资源变化原因::tower_restart, -3, 10, 7, 0, 2); },
       "resource_change",
       R"({"resource_type":3,"change_type":"tower_restart","change_amout":-3,"before_amout":10,"after_amout":7,"level_type":2})"},
      {"resource, both level fields", [] { App()->自定义资源变化(3, 资源变化原因::level_consume, -3, 9, 6, 21, 1); },
       "resource_change",
       R"({"resource_type":3,"change_type":"level_consume","change_amout":-3,"before_amout":9,"after_amout":6,"level_num":21,"level_type":1})"},
      {"free form", [] { App()->GameApp自定义上报事件("app_touch", eng::Json{{"is_first", true}}); }, "app_touch",
       R"({"is_first":true})"},
      {"user guide", [] { App()->GameApp自定义上报事件("user_guide", eng::Json{{"step_finish", 2}}); }, "user_guide",
       R"({"step_finish":2})"},
  };
  for (const auto& c : cases) {
    c.send();
    EXPECT_EQ(TakeEvent(), std::make_pair(std::string(c.name), std::string(c.json))) << c.what;
  }
}

TEST_F(GameAppTest, ChangeTypesAreSentByName) {
  const std::pair<资源变化原因, const char*> cases[] = {
      {资源变化原因::shop_free_coin, "shop_free_coin"}, {资源变化原因::Jade_Redeem, "Jade_Redeem"},
      {资源变化原因::Tower, "Tower"},                   {资源变化原因::talent_critical_damage_upgrade, "talent_critical_damage_upgrade"},
      {资源变化原因::open_purple_chest, "open_purple_chest"},
  };
  for (const auto& [reason, name] : cases) {
    App()->自定义资源变化(2, reason, 1, 0, 1);
    auto j = eng::ParseJson(TakeEvent().second);
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["change_type"], name);
  }
  // Pins the numeric value, which a member inserted or removed earlier in the list could shift.
  EXPECT_EQ(static_cast<int>(资源变化原因::open_purple_chest), 30);
}

TEST_F(GameAppTest, AdReportsTheHostDoesNotTakeSendNothing) {
  // Both methods accept their values, but nothing may reach the host, not even under another name.
  App()->自定义广告请求打点(1, "src", "0.1", "CNY", "c", "ok", 21);
  App()->自定义广告完成打点("p", 1, 5, 21, 1, true, "src", "0.1", "CNY", "c");
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(GameAppTest, EveryAdPurposeHasItsHostPlace) {
  // The host's numbers, which differ from the purposes' own.
  const std::pair<广告目的, int> table[] = {
      {广告目的::刷新武器, 100},     {广告目的::刷新词条, 1},     {广告目的::刷新开局, 101},
      {广告目的::词条全要, 2},       {广告目的::商店宝箱0, 9},    {广告目的::商店宝箱1, 10},
      {广告目的::离线扫荡, 15},      {广告目的::刷新武器商店, 103}, {广告目的::刷新每日商店, 8},
      {广告目的::每日商店钻石, 6},   {广告目的::每日商店金币, 7}, {广告目的::每日商店广告券, 12},
      {广告目的::七日签到, 11},      {广告目的::加体力, 14},      {广告目的::副本2加子弹, 104},
      {广告目的::倍数2, 21},         {广告目的::顶级词条, 105},   {广告目的::直接广告, 20},
      {广告目的::失败复活, 3},       {广告目的::挑战扫荡, 102},   {广告目的::双倍奖励, 5},
      {广告目的::顶级词条武器, 19},  {广告目的::换形天赋, 107},   {广告目的::绿葫芦, 17},
      {广告目的::小师妹, 16},        {广告目的::无, 0},
  };
  // Compares the counts, so a purpose added to the enum without a row here fails the test.
  ASSERT_EQ(std::size(table), std::size(cfg::EnumInfo<广告目的>::members)) << "every purpose is listed";
  for (const auto& [purpose, place] : table) {
    auto got = GameApp::广告位(cfg::EnumText(purpose));
    ASSERT_TRUE(got) << cfg::EnumText(purpose);
    EXPECT_EQ(static_cast<int>(*got), place) << cfg::EnumText(purpose);
  }
  // A text must match a name exactly, so a trailing space gives nothing. A number is read as the
  // place itself, with an optional plus sign, but only if such a place exists: 5 gives 5, while 13
  // and 106, which no row above uses, give nothing.
  const std::pair<const char*, std::optional<int>> texts[] = {
      {"保安技能冻结", 4}, {"保安技能击退", 4}, {"对龙减速", 18}, {"5", 5},       {"+21", 21},
      {"13", std::nullopt}, {"106", std::nullopt}, {"双倍奖励 ", std::nullopt}, {"每日商店金币礼包", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, place] : texts) {
    auto got = GameApp::广告位(text);
    EXPECT_EQ(got ? std::optional<int>(static_cast<int>(*got)) : std::nullopt, place) << text;
  }
}

TEST_F(GameAppTest, RewardedAdPayloadCarriesThePlaceAndTheLevelByTheRule) {
  struct Case {
    const char* purpose;
    std::optional<std::pair<int, int>> battle;  // (Id, 关卡序号)
    const char* json;
  };
  // The level rule turns on the battle Id: below 10000 the 关卡序号 is sent with type 1, from 10000 on
  // the Id itself with type 2. So (9999, 250) gives 250 and 1, and (10000, 0) gives 10000 and 2.
  // Outside a battle both are 0, and an unknown purpose is still requested, with place 0.
  const Case cases[] = {
      {"双倍奖励", std::nullopt, R"({"ad_place":5,"level_num":0,"level_type":0})"},
      {"保安技能冻结", std::nullopt, R"({"ad_place":4,"level_num":0,"level_type":0})"},
      {"没有这个目的", std::nullopt, R"({"ad_place":0,"level_num":0,"level_type":0})"},
      {"失败复活", std::make_pair(10001, 0), R"({"ad_place":3,"level_num":10001,"level_type":2})"},
      {"刷新词条", std::make_pair(12, 21), R"({"ad_place":1,"level_num":21,"level_type":1})"},
      {"刷新词条", std::make_pair(9999, 250), R"({"ad_place":1,"level_num":250,"level_type":1})"},
      {"刷新词条", std::make_pair(10000, 0), R"({"ad_place":1,"level_num":10000,"level_type":2})"},
  };
  for (const auto& c : cases) {
    if (c.battle) {
      InBattle(c.battle->first, c.battle->second);
    } else {
      LeaveBattle();
    }
    Request(c.purpose);
    EXPECT_EQ(Methods(), std::vector<std::string>{"SDKCheckAdReady"}) << c.purpose;
    // Gives the host time to answer the readiness check, which is what triggers the second call.
    RealSeconds(0.5);
    auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 2u) << c.purpose;
    EXPECT_EQ(calls[1].method, "SDKShowRewarded");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{c.json}) << c.purpose;
    // Lets the ad's own answer arrive before the next case; a request still pending then would be
    // ended as failed and put a false in answers_.
    RealSeconds(0.5);
  }
  EXPECT_EQ(answers_, std::vector<bool>(std::size(cases), true));
}

TEST_F(GameAppTest, ReadinessAnswersDecideWhetherTheAdIsShown) {
  struct Case {
    const char* payload;
    bool shows;
  };
  // The decision rests on isReward: "0" refuses, a missing or null value lets the ad run, and the
  // other fields change nothing. A payload that is not a JSON object refuses as well.
  const Case cases[] = {
      {R"({"isReward":"1"})", true},
      {R"({})", true},
      {R"({"isBanner":"1","isInter":"1","isReward":null})", true},
      {R"({"isReward":"0"})", false},
      {R"({"isReward":"0","isBanner":"1"})", false},
      {"not json", false},
      {R"(["isReward"])", false},
  };
  for (const auto& c : cases) {
    answers_.clear();
    Request("加体力");
    TakeCalls();
    // Called straight after the request, so this payload gets in before the host's own delayed
    // answer.
    App()->CheckAdReady(c.payload);
    if (c.shows) {
      EXPECT_EQ(Methods(), std::vector<std::string>{"SDKShowRewarded"}) << c.payload;
      EXPECT_TRUE(answers_.empty()) << c.payload;
      App()->ShowAdSuccess("{}");
      EXPECT_EQ(answers_, std::vector<bool>{true}) << c.payload;
    } else {
      EXPECT_TRUE(Methods().empty()) << c.payload;
      EXPECT_EQ(answers_, std::vector<bool>{false}) << c.payload;
      EXPECT_TRUE(Shown("通用提示")) << "the no-network toast, " << c.payload;
      // A success arriving after all finds nothing pending.
      App()->ShowAdSuccess("{}");
      EXPECT_EQ(answers_, std::vector<bool>{false}) << "one answer per request, " << c.payload;
    }
    // With the callback cleared, a late answer has nothing left to call.
    EXPECT_FALSE(App()->广告回调);
    TakeCalls();
    RealSeconds(1);  // the host's own answers to the request find nothing pending
    EXPECT_EQ(answers_.size(), 1u) << c.payload;
  }
}

TEST_F(GameAppTest, EachRequestIsAnsweredOnce) {
  Request("加体力");
  App()->CheckAdReady(R"({"isReward":"1"})");
  // Only the first of these three answers reaches the callback; the failure after the success must
  // not turn the result round.
  App()->ShowAdSuccess("{}");
  App()->ShowAdSuccess("{}");
  App()->ShowAdFail("{}");
  EXPECT_EQ(answers_, std::vector<bool>{true});

  // A second request while one is pending: the first is ended as failed.
  std::vector<std::string> order;
  App()->播放广告("绿葫芦", [&](bool b) { order.push_back(std::string("first:") + (b ? "true" : "false")); });
  // The new request ends the old one inside this call, before any host answer, and the later
  // success then belongs to 小师妹 alone.
  App()->播放广告("小师妹", [&](bool b) { order.push_back(std::string("second:") + (b ? "true" : "false")); });
  EXPECT_EQ(order, std::vector<std::string>{"first:false"});
  EXPECT_EQ(App()->广告目的, "小师妹");
  App()->ShowAdSuccess("{}");
  EXPECT_EQ(order, (std::vector<std::string>{"first:false", "second:true"}));

  // A readiness answer with nothing pending shows no ad.
  TakeCalls();
  App()->CheckAdReady(R"({"isReward":"1"})");
  EXPECT_TRUE(Methods().empty());
}

TEST_F(GameAppTest, TheWholeFlowThroughTheDesktopHost) {
  const std::pair<eng::AdAnswer, bool> cases[] = {{eng::AdAnswer::Success, true}, {eng::AdAnswer::Fail, false}};
  for (const auto& [answer, result] : cases) {
    UseHost(answer, 0.5, true);
    answers_.clear();
    Request("直接广告");
    // Two delays of 0.5 s follow one another: readiness at 0.5 and the ad's result at 1.0. Nothing
    // is answered at 0.45, and at 1.05 the result is in.
    RealSeconds(0.45);
    EXPECT_TRUE(answers_.empty());
    RealSeconds(0.6);
    EXPECT_EQ(answers_, std::vector<bool>{result});
    EXPECT_EQ(Methods(false), (std::vector<std::string>{"SDKCheckAdReady", "SDKShowRewarded"}));
  }
  // A host without an ad reports that at the readiness check.
  UseHost(eng::AdAnswer::Success, 0.5, false);
  answers_.clear();
  Request("直接广告");
  RealSeconds(1.5);
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_EQ(Methods(false), std::vector<std::string>{"SDKCheckAdReady"});
}

TEST_F(GameAppTest, NoHostAnswersFalseAtOnce) {
  eng::LogCapture log;
  App()->绑定宿主(nullptr);
  Request("加体力");
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains("jo=nulllllllllllllllll"));
  App()->自定义关卡打点(1, 10, 1);
  App()->退出游戏();
  EXPECT_TRUE(TakeCalls().empty()) << "calls without a host are skipped";
  // Waits past the timeout to show that a request already answered does not get a second false.
  RealSeconds(GameApp::k广告超时 + 1);
  EXPECT_EQ(answers_.size(), 1u);
}

TEST_F(GameAppTest, SilentHostTimesOutAfterThirtySecondsOfRealTime) {
  UseHost(eng::AdAnswer::None, 0.5, true);
  eng::LogCapture log;
  Request("加体力");
  ctx().time().set_timeScale(0);  // the cover pauses the game; the wait goes on
  RealSeconds(GameApp::k广告超时 - 0.1);
  EXPECT_TRUE(answers_.empty());
  RealSeconds(0.2);
  EXPECT_EQ(answers_, std::vector<bool>{false});
  EXPECT_FALSE(App()->广告回调);
  EXPECT_TRUE(log.ContainsSubstring("广告超时"));
  // The next request starts its own clock.
  Request("加体力");
  // If the clock ran on from the first request, this wait would pass the limit. One second remains
  // instead, so the request is still open.
  RealSeconds(GameApp::k广告超时 - 1);
  EXPECT_EQ(answers_.size(), 1u);
  App()->ShowAdSuccess("{}");
  EXPECT_EQ(answers_, (std::vector<bool>{false, true}));
  RealSeconds(2);
  EXPECT_EQ(answers_.size(), 2u) << "an answered request does not time out";
}

TEST_F(GameAppTest, CallbackPayloadsAndTheirLogs) {
  M0::BDebug::监听开关日志(true);
  eng::LogCapture log;
  App()->InitSuccess(R"({"googleAdid":"g-ad-4711","androidAdid":"a-ad-0815"})");
  EXPECT_EQ(App()->谷歌广告Id, "g-ad-4711");
  App()->LoginSuccess(R"({"userId":"u-1","time":"1767225600","token":"tok-secret-99"})");
  App()->Logout(R"({"token":"tok-secret-99"})");
  App()->PaySuccess(R"({"message":"ok","itemId":"gem-1"})");
  App()->PayFail(R"({"message":"card declined","itemId":"gem-1"})");
  App()->ShowAdFail(R"({"code":"1","errorCode":"3","errorMsg":"no fill"})");
  App()->ULog("java side says hi");
  // The advertising ids and the token are searched for in all captured lines, whichever callback
  // wrote them; a new log line that prints a raw payload would fail here.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("g-ad-4711"), std::string::npos) << line;
    EXPECT_EQ(line.find("a-ad-0815"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok-secret-99"), std::string::npos) << line;
  }
  EXPECT_TRUE(log.ContainsSubstring("收到来自 Android 的数据InitSuccess: "));
  EXPECT_TRUE(log.ContainsSubstring("收到来自 Android 的数据LoginSuccess: "));
  EXPECT_TRUE(log.ContainsSubstring("\"userId\":\"u-1\"")) << "the rest of the payload is logged";
  EXPECT_TRUE(log.ContainsSubstring("解析成功:"));
  EXPECT_TRUE(log.Contains("广告失败原因card declined"));
  EXPECT_TRUE(log.Contains("广告失败原因no fill"));
  EXPECT_TRUE(log.Contains("来自安卓日志+"));
  EXPECT_TRUE(log.Contains("java side says hi"));

  // Unparsable payloads skip their logging and storing.
  log.Clear();
  // An array is valid JSON but not the object expected, so the id stored earlier must stay.
  App()->InitSuccess("[1,2]");
  EXPECT_EQ(App()->谷歌广告Id, "g-ad-4711");
  App()->ShowAdFail("oops");
  App()->PayFail("oops");
  EXPECT_FALSE(log.ContainsSubstring("广告失败原因"));
}

TEST_F(GameAppTest, CallbacksArriveFromTheHostByName) {
  M0::BDebug::监听开关日志(true);
  eng::LogCapture log;
  auto& host = ctx().Service<eng::HostService>().bridge();
  host.DeliverCallback("InitSuccess", R"({"googleAdid":"from-host","androidAdid":"x"})");
  host.DeliverCallback("Nonsense", "{}");
  // Delivery only queues the callback; reading the id before and after a frame shows that it is
  // not run at once.
  const std::string before = App()->谷歌广告Id;
  EXPECT_NE(before, "from-host");
  EXPECT_EQ(App()->谷歌广告Id, before) << "delivered at the next frame";
  Frames(1);
  EXPECT_EQ(App()->谷歌广告Id, "from-host");
  EXPECT_EQ(App()->gameObject()->name(), "GameApp") << "the object the host addresses";
}

TEST_F(GameAppTest, CallbackRecordsReadTextsAndTreatMissingAsNone) {
  // Plain values come back as texts whatever their JSON type: 0 becomes "0" and true becomes
  // "true". A null or missing field becomes an empty optional, not an error. An object as a field
  // value, as in isReward below, or a payload that is not an object makes the whole parse fail.
  auto init = GameApp::回调解析初始化::解析(R"({"googleAdid":"g","androidAdid":null})");
  ASSERT_TRUE(init);
  EXPECT_EQ(init->googleAdid, "g");
  EXPECT_FALSE(init->androidAdid);
  auto ad = GameApp::回调解析广告播放成功::解析(R"({"code":0,"errorCode":true})");
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->code, "0");
  EXPECT_EQ(ad->errorCode, "true");
  EXPECT_FALSE(ad->errorMsg);
  auto login = GameApp::回调解析登入成功::解析(R"({"userId":"u","time":"1","token":"t"})");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->token, "t");
  EXPECT_FALSE(GameApp::回调解析是否有广告::解析(R"({"isReward":{"a":1}})"));
  EXPECT_FALSE(GameApp::回调解析支付成功::解析("\"text\""));
  EXPECT_FALSE(GameApp::回调解析支付成功::解析(""));
}

TEST_F(GameAppTest, ComingBackDuringABattleReportsTheLevelStart) {
  struct Case {
    std::function<void()> step;
    bool sends;
  };
  // Gaining focus and ending a pause both count as coming back; the opposite events do not. The
  // list is run twice, first without a battle and then within one.
  const Case steps[] = {
      {[] { App()->OnApplicationFocus(true); }, true},
      {[] { App()->OnApplicationFocus(false); }, false},
      {[] { App()->OnApplicationPause(true); }, false},
      {[] { App()->OnApplicationPause(false); }, true},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_TRUE(TakeCalls().empty()) << "no battlefield, nothing to report";
  }
  InBattle(10002, 0);
  for (const auto& s : steps) {
    s.step();
    auto calls = TakeCalls();
    if (!s.sends) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{"start_game_level", R"({"enter_type":6,"level_num":10002,"level_type":2})"}));
  }
}

TEST_F(GameAppTest, QuittingTellsTheHost) {
  GameApp::应用退出();
  EXPECT_EQ(Methods(), std::vector<std::string>{"exit"});
}

TEST_F(GameAppTest, QuittingWithoutTheBridgeMakesNone) {
  Restart();
  data_.Use();
  UseHost(eng::AdAnswer::Success, 0.5, true);
  // App() has not been called since the restart, so no bridge exists; quitting must not create one
  // just to send exit.
  GameApp::应用退出();
  EXPECT_TRUE(host_->recordedCalls().empty());
  EXPECT_EQ(M0::FindObjectOfType<GameApp>(), nullptr);
}

// The first-login flag reads the save version as it was at launch, before
// the boot object's first frame raises it.
TEST_F(GameAppTest, LoginIsFirstByTheSaveVersionBeforeTheBootRaisedIt) {
  // Stored versions 0 and 1 count as a first login, 2 and 7 do not.
  const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {2, false}, {7, false}};
  for (const auto& [stored, first] : cases) {
    Restart();
    data_.Use();
    User::Instance().Op2 = stored;
    User::Instance().Op = 5;
    User::Instance().及时保存数据(true);  // raises Op only
    // The second restart reads back the save just written, as a new launch would.
    Restart();
    data_.Use();
    UseHost(eng::AdAnswer::Success, 0.5, true);
    // The bridge is made before the boot object runs. Afterwards Op2 is 1 in all four cases, so a
    // flag read only then would call 2 and 7 first logins too.
    App();
    PlaceBoot("");
    Frames(1);
    EXPECT_EQ(User::Instance().Op2, 1) << "the boot object's first frame";
    TakeCalls();
    App()->登入打点();
    auto calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"login", std::string(R"({"is_first":)") +
                                                                    (first ? "true" : "false") + "}"}))
        << stored;
  }
}

}  // namespace
