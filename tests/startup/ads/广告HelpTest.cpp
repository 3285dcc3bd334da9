/*
 * Drives the ad service through a scripted desktop host and checks what the player record, the
 * host and the caller each see. A request either goes to the host, with the cover up and the game
 * paused, or opens a dialog offering a ticket when the caller allows tickets and the player holds
 * one. The fixture writes events and answers into one list, order_, so a test can check their
 * sequence as well as their presence. Waits run in real seconds, because game time stands still
 * under the cover.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "core/dialogs/Base确认界面.h"
#include "core/event_bus/MyEvent.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/log/Log.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "startup/ads/广告Help.h"
#include "startup/ads/广告事件.h"
#include "startup/host_bridge/JsHelp.h"
#include "tests/startup/support/StartupTest.h"

namespace {

using startup::广告Help;

// Returns the count of the first entry with this purpose and 0 if there is none, so a missing
// entry and a zero count look the same, and a second entry of the same purpose would go unseen
// here.
int Count(const std::vector<组合类<std::string, int>>& list, const std::string& purpose) {
  for (const auto& e : list)
    if (e.t1 == purpose) return e.t2;
  return 0;
}

// Counters of one purpose in the player record.
struct Counters {
  // The field order is the order of the braces in expected values: Counters{1, 1, 0} means 永久 1,
  // 当日 1, 一局 0.
  int 永久 = 0;
  int 当日 = 0;
  int 一局 = 0;
  bool operator==(const Counters&) const = default;
};
// Takes a snapshot of the three lists; call it again after a request, since an earlier result does
// not follow the record.
Counters Of(const std::string& purpose) {
  const User& u = User::Instance();
  return {Count(u.永久广告数量, purpose), Count(u.当日广告数量, purpose), Count(u.一局广告数量, purpose)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counters; a failed comparison then prints {1,1,0} instead of raw bytes.
void PrintTo(const Counters& c, std::ostream* os) { *os << "{" << c.永久 << "," << c.当日 << "," << c.一局 << "}"; }

// Each test starts with a placed boot object, a ticket template the dialog can show, and listeners
// on both ad events.
class 广告HelpTest : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Several tests check windows right after a click without running frames, so window animations
    // are switched off.
    Animations(false);
    boot_ = PlaceBoot();
    data_.AddTemplate("测试/广告券", R"({"name": "广告券", "components": [{"type": "RectTransform"}]})");
    // The simple prefab name maps to the template registered above; the ticket dialog needs it to
    // have something to put under its 展示 node.
    ResourceHelp::Instance()->简单预制体 = {{"广告券", "测试/广告券"}};
    auto& bus = M0::MyEvent::Instance();
    // Both listeners write to the same list as the caller's answer, which makes the order between
    // events and answer testable.
    bus.AddEvent(startup::EventKey_广告行为成功不仅仅广告, &owner_,
                 [this](const std::string& p) { order_.push_back("行为:" + p); });
    bus.AddEvent(startup::EventKey_广告成功回调, &owner_,
                 [this](bool b) { order_.push_back(std::string("成功回调:") + (b ? "true" : "false")); });
    Frames(1);  // the boot object's first frame and the host's start-up
    // Takes away the host calls made during start-up, so the exact call lists in the tests begin
    // with the request's own calls.
    TakeCalls();
  }

  static 广告Help& Ads() { return 广告Help::Instance(); }
  // Writes the ticket balance by slot number; slot 3 is the one the getter below reads as
  // 货币枚举::广告.
  static void Tickets(int n) { User::Instance().保存D(3, n); }
  static int Tickets() { return User::Instance().Get货币(货币枚举::广告); }

  // A request whose answer lands in order_ as "结果:true"/"结果:false",
  // with whether the cover was still open then.
  void Ask(const std::string& purpose, 广告时效 scope, bool tickets) {
    Ads().播放广告(
        purpose,
        [this](bool b) {
          order_.push_back(std::string("结果:") + (b ? "true" : "false"));
          coverOpenAtAnswer_ = Shown("广告加载");
        },
        scope, tickets);
  }
  // Time scale 0 is the paused state; real time still advances, which is how an ad can end while
  // the game is paused.
  bool Paused() const { return ctx().time().timeScale() == 0.f; }
  // The saved record's save version.
  int64_t SavedOp() {
    // Reads the stored text, not the live User, so a change counts only once it was saved. Gives
    // -1 when the text does not parse.
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? (*j)["Op"].get<int64_t>() : -1;
  }
  eng::GameObject* DialogButton(int i) { return Part("Base确认界面", "按钮组/按钮" + std::to_string(i)); }

  M0::Boot* boot_ = nullptr;
  // Has no content; its address is the owner under which both listeners are registered.
  struct Owner {} owner_;
  std::vector<std::string> order_;
  // Written when the answer arrives, since looking after the wait could not tell whether the cover
  // closed before or after it.
  bool coverOpenAtAnswer_ = false;
};

// Compares addresses, not contents: two separate definitions with equal contents would still be
// two objects.
TEST_F(广告HelpTest, TheAdEventsAreTheFrameworksOwnKeys) {
  // One declaration each: a listener on the framework's key hears the service.
  EXPECT_EQ(&startup::EventKey_广告行为成功不仅仅广告, &M0::EventKey_广告行为成功不仅仅广告);
  EXPECT_EQ(&startup::EventKey_广告成功回调, &M0::EventKey_广告成功回调);
}

TEST_F(广告HelpTest, WatchedAdCountsReportsSavesAndAnnouncesBeforeTheCallerHears) {
  // Taken before the request, so that a higher number afterwards proves a save by the ad path.
  const int64_t before = SavedOp();
  Ask("失败复活", 广告时效::一局游戏, true);
  EXPECT_TRUE(Ads().播放广告中);
  EXPECT_TRUE(Shown("广告加载")) << "the cover is up while the host plays the ad";
  EXPECT_TRUE(Paused());
  EXPECT_EQ(boot_->time0YuanYin, std::vector<std::string>{"广告"});
  // The host's answer falls between the two waits: nothing has arrived at 0.6 s, and everything is
  // done at 1.2 s.
  RealSeconds(0.6);
  EXPECT_TRUE(order_.empty());
  EXPECT_TRUE(Paused()) << "still waiting for the ad's end";
  RealSeconds(0.6);

  // The purpose event comes first, then the general success event, then the caller, so listeners
  // have already reacted when the caller continues.
  EXPECT_EQ(order_, (std::vector<std::string>{"行为:失败复活", "成功回调:true", "结果:true"}));
  EXPECT_FALSE(coverOpenAtAnswer_) << "the cover closes before the caller hears";
  EXPECT_FALSE(Ads().播放广告中);
  EXPECT_FALSE(Paused()) << "the game resumes";
  EXPECT_TRUE(boot_->time0YuanYin.empty());
  EXPECT_EQ(Of("失败复活"), (Counters{1, 1, 1}));
  EXPECT_GT(SavedOp(), before) << "saved at once";
  // Checks the stored text itself: the run counter has to be part of the save, not just of the
  // record in memory.
  auto j = eng::ParseJson(store().GetString("UserHc"));
  ASSERT_TRUE(j);
  EXPECT_EQ((*j)["一局广告数量"], eng::Json::parse(R"([{"t1":"失败复活","t2":1}])"));
  ASSERT_FALSE(startup::JsHelp::已形成事件().empty());
  EXPECT_EQ(startup::JsHelp::已形成事件().back(), (startup::JsHelp::事件{"AD", R"({"Type":"失败复活"})"}));
  EXPECT_EQ(Methods(false), (std::vector<std::string>{"SDKCheckAdReady", "SDKShowRewarded"}));
}

TEST_F(广告HelpTest, OnlyTheRunScopeCountsForTheRun) {
  // The lasting and daily counters rise for each scope; the third rises for 一局游戏 alone.
  const std::pair<广告时效, Counters> cases[] = {
      {广告时效::一次性, {1, 1, 0}}, {广告时效::一局游戏, {1, 1, 1}}, {广告时效::每日, {1, 1, 0}}};
  for (const auto& [scope, counted] : cases) {
    // One purpose per scope keeps the counts apart, for example 小师妹1 for the scope whose enum
    // value is 1.
    const std::string purpose = "小师妹" + std::to_string(static_cast<int>(scope));
    Ask(purpose, scope, false);
    RealSeconds(1.2);
    EXPECT_EQ(Of(purpose), counted) << purpose;
  }
  // Repeats the purpose the loop built for 一局游戏, so its {1, 1, 1} becomes {2, 2, 2} while the list
  // keeps three entries.
  Ask("小师妹1", 广告时效::一局游戏, false);
  RealSeconds(1.2);
  EXPECT_EQ(Of("小师妹1"), (Counters{2, 2, 2})) << "the entry of the purpose rises, no second entry";
  EXPECT_EQ(User::Instance().永久广告数量.size(), 3u);
}

TEST_F(广告HelpTest, FailedAdCountsNothingAndResumes) {
  UseHost(eng::AdAnswer::Fail, 0.5, true);
  Ask("双倍奖励", 广告时效::每日, true);
  EXPECT_TRUE(Paused());
  RealSeconds(1.2);
  EXPECT_EQ(order_, std::vector<std::string>{"结果:false"});
  EXPECT_EQ(Of("双倍奖励"), Counters{});
  EXPECT_FALSE(Shown("广告加载"));
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Ads().播放广告中);
  EXPECT_EQ(Ads().广告失败次数, 0);
  EXPECT_TRUE(startup::JsHelp::已形成事件().empty());
}

TEST_F(广告HelpTest, HostThatNeverAnswersEndsTheRequestAfterThirtySeconds) {
  UseHost(eng::AdAnswer::None, 0.5, true);
  Ask("加体力", 广告时效::每日, false);
  // 29 s and then 1.2 s bracket the limit: no answer yet at 29 s, an answer of false by 30.2 s.
  RealSeconds(29);
  EXPECT_TRUE(order_.empty());
  EXPECT_TRUE(Ads().播放广告中);
  EXPECT_TRUE(Paused());
  RealSeconds(1.2);
  EXPECT_EQ(order_, std::vector<std::string>{"结果:false"});
  EXPECT_FALSE(Ads().播放广告中);
  EXPECT_FALSE(Shown("广告加载"));
  EXPECT_FALSE(Paused());

  // The same purpose is asked again with a host that answers, to show that the timed-out request
  // left no busy state behind. order_ still holds the earlier false, hence back().
  UseHost(eng::AdAnswer::Success, 0.5, true);
  Ask("加体力", 广告时效::每日, false);
  RealSeconds(1.2);
  EXPECT_EQ(order_.back(), "结果:true") << "the service takes requests again";
}

TEST_F(广告HelpTest, NoHostAnswersFalseAtOnce) {
  // No frame runs between the request and the checks, so the answer has to come inside the call
  // itself.
  startup::GameApp::Instance()->绑定宿主(nullptr);
  Ask("加体力", 广告时效::每日, false);
  EXPECT_EQ(order_, std::vector<std::string>{"结果:false"});
  EXPECT_FALSE(Ads().播放广告中);
  EXPECT_FALSE(Shown("广告加载"));
  EXPECT_FALSE(Paused());
}

TEST_F(广告HelpTest, RequestWhileBusyIsRefusedAtOnce) {
  Ask("加体力", 广告时效::每日, false);
  eng::LogCapture log;
  std::vector<bool> second;
  // Called directly instead of through Ask, so that the refusal lands in its own list and not
  // among the first request's results.
  Ads().播放广告("绿葫芦", [&](bool b) { second.push_back(b); }, 广告时效::每日, false);
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_TRUE(log.ContainsSubstring("已有广告在播放"));
  // No time has passed since the first request, so only the readiness check has reached the host;
  // a second entry would come from the refused request.
  EXPECT_EQ(Methods(false), std::vector<std::string>{"SDKCheckAdReady"}) << "the host hears of one request";
  RealSeconds(1.2);
  EXPECT_EQ(order_.back(), "结果:true") << "the first request goes on";
  EXPECT_EQ(Of("绿葫芦"), Counters{});
}

TEST_F(广告HelpTest, NoCoverNamedMeansNoCoverAndNoPause) {
  boot_->广告播放界面 = "";
  Ask("加体力", 广告时效::每日, false);
  // Cover and pause go together: without the one the other does not happen, yet the ad still plays
  // to its answer.
  EXPECT_FALSE(Shown("广告加载"));
  EXPECT_FALSE(Paused());
  RealSeconds(1.2);
  EXPECT_EQ(order_.back(), "结果:true");
}

TEST_F(广告HelpTest, TheCoverIsKeptAndOpenedAgain) {
  Ask("加体力", 广告时效::每日, false);
  RealSeconds(1.2);
  auto* first = Ads().加载界面.Get();
  ASSERT_TRUE(first);
  Ask("加体力", 广告时效::每日, false);
  // The same pointer means the first cover was reopened and no second one was built; it must also
  // pause the game again.
  EXPECT_EQ(Ads().加载界面.Get(), first);
  EXPECT_TRUE(Shown("广告加载"));
  EXPECT_TRUE(Paused());
  RealSeconds(1.2);
  EXPECT_FALSE(Paused());
}

TEST_F(广告HelpTest, TicketConfirmedSpendsOneAndCountsTodayOnly) {
  Tickets(1);
  // Read after the ticket is set, so that nothing setting it does to the record is blamed on the
  // ticket path.
  const int64_t saved = SavedOp();
  Ask("每日商店金币", 广告时效::每日, true);
  EXPECT_FALSE(Ads().播放广告中) << "the dialog does not make the service busy";
  EXPECT_FALSE(Paused());
  ASSERT_TRUE(Shown("Base确认界面"));
  // Buttons 0 and 1 stay hidden; 2 leads to watching the ad and 3 confirms spending the ticket.
  const bool shown[] = {false, false, true, true};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(eng::UiQuery::IsActive(DialogButton(i)), shown[i]) << i;
  EXPECT_EQ(eng::UiQuery::TextOf(Part("Base确认界面", "说明")), "使用一张广告券代替观看广告");
  eng::GameObject* shownNode = Part("Base确认界面", "展示");
  ASSERT_TRUE(shownNode);
  EXPECT_EQ(shownNode->childCount(), 1) << "the ticket is shown in the dialog";

  ASSERT_TRUE(Click(DialogButton(3)));  // "确定"
  EXPECT_EQ(order_, std::vector<std::string>{"结果:true"}) << "no events on the ticket path";
  EXPECT_EQ(Tickets(), 0);
  // Only the daily counter rises, unlike a watched ad of the same scope, which gives {1, 1, 0}.
  EXPECT_EQ(Of("每日商店金币"), (Counters{0, 1, 0}));
  EXPECT_EQ(SavedOp(), saved) << "the ticket path does not save";
  EXPECT_TRUE(TakeCalls().empty()) << "no ad, no report";
  EXPECT_TRUE(startup::JsHelp::已形成事件().empty());
  EXPECT_FALSE(Shown("Base确认界面"));
}

TEST_F(广告HelpTest, TicketGoneBeforeConfirmingAnswersFalse) {
  // The message is a pattern filled with the translated ticket name: {0}不足 with 视频券 becomes 视频券不足.
  Translations({{"{0}不足", "{0}不足"}, {"视频券", "视频券"}});
  Tickets(1);
  Ask("每日商店金币", 广告时效::每日, true);
  // Empties the balance behind the open dialog, so confirming must check it again and not rely on
  // the check that opened the dialog.
  Tickets(0);
  ASSERT_TRUE(Click(DialogButton(3)));
  EXPECT_EQ(order_, std::vector<std::string>{"结果:false"});
  EXPECT_EQ(Of("每日商店金币"), Counters{});
  EXPECT_TRUE(Shown("通用提示"));
  EXPECT_EQ(eng::UiQuery::TextOf(Part("通用提示", "说明")), "视频券不足");
}

TEST_F(广告HelpTest, ChoosingToWatchPlaysTheAdWithoutOfferingTicketsAgain) {
  // Two tickets remain available after the choice, so a request that still allowed tickets would
  // open the dialog a second time.
  Tickets(2);
  Ask("刷新词条", 广告时效::一局游戏, true);
  ASSERT_TRUE(Click(DialogButton(2)));  // "获得"
  EXPECT_FALSE(Shown("Base确认界面"));
  EXPECT_TRUE(Ads().播放广告中);
  EXPECT_TRUE(Shown("广告加载"));
  RealSeconds(1.2);
  EXPECT_EQ(order_, (std::vector<std::string>{"行为:刷新词条", "成功回调:true", "结果:true"}));
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(Of("刷新词条"), (Counters{1, 1, 1}));
}

TEST_F(广告HelpTest, TicketDialogWhileAnAdPlaysThenWatchingIsRefused) {
  Ask("加体力", 广告时效::每日, false);  // with the host
  Tickets(1);
  std::vector<bool> second;
  Ads().播放广告("刷新词条", [&](bool b) { second.push_back(b); }, 广告时效::一局游戏, true);
  ASSERT_TRUE(Shown("Base确认界面")) << "the ticket offer does not look at the busy flag";
  // The cover lies over the dialog, so this is the press arriving anyway.
  auto* dialog = mgr_->getWindow<Base确认界面>("Base确认界面");
  ASSERT_TRUE(dialog);
  // Triggers the button by code, past the hit test that the cover would win.
  dialog->点击触发(2);
  EXPECT_EQ(second, std::vector<bool>{false}) << "watching is refused while the first ad plays";
  RealSeconds(1.2);
  EXPECT_EQ(order_.back(), "结果:true");
  EXPECT_EQ(Tickets(), 1);
}

TEST_F(广告HelpTest, OtherDialogButtonsLeaveTheCallerUnanswered) {
  Tickets(1);
  Ask("刷新词条", 广告时效::一局游戏, true);
  auto* dialog = mgr_->getWindow<Base确认界面>("Base确认界面");
  ASSERT_TRUE(dialog);
  // Button 0 is hidden in the ticket dialog, so it cannot be clicked and is triggered directly.
  // The caller gets neither true nor false.
  dialog->点击触发(0);
  EXPECT_TRUE(order_.empty());
  EXPECT_EQ(Tickets(), 1);
  EXPECT_FALSE(Ads().播放广告中);
}

TEST_F(广告HelpTest, PurposeMemberOverloadRunsTheMatchingAction) {
  std::vector<std::string> got;
  // This overload takes one action for success and one for failure; exactly one of them runs per
  // answer, and either may be null.
  Ads().播放广告(广告目的::双倍奖励, [&] { got.push_back("ok"); }, [&] { got.push_back("fail"); }, 广告时效::每日);
  RealSeconds(1.2);
  EXPECT_EQ(got, std::vector<std::string>{"ok"});
  EXPECT_EQ(Of("双倍奖励"), (Counters{1, 1, 0})) << "counted by the member's name";
  EXPECT_EQ(Calls(false).back().args, std::vector<std::string>{R"({"ad_place":5,"level_num":0,"level_type":0})"});

  Ads().播放广告(广告目的::双倍奖励, nullptr, nullptr, 广告时效::每日);
  RealSeconds(1.2);
  EXPECT_EQ(Of("双倍奖励"), (Counters{2, 2, 0})) << "no actions, the ad still counts";

  UseHost(eng::AdAnswer::Fail, 0.5, true);
  Ads().播放广告(广告目的::双倍奖励, [&] { got.push_back("ok"); }, [&] { got.push_back("fail"); }, 广告时效::每日);
  RealSeconds(1.2);
  EXPECT_EQ(got, (std::vector<std::string>{"ok", "fail"}));

  // Set only now: with a ticket in hand the earlier calls would have opened the dialog instead of
  // playing an ad.
  Tickets(1);
  Ads().播放广告(广告目的::双倍奖励, [&] { got.push_back("ok"); }, nullptr, 广告时效::每日);
  EXPECT_TRUE(Shown("Base确认界面")) << "tickets are allowed";
}

TEST_F(广告HelpTest, CheckingTheCountAfterTheAd) {
  std::vector<int> got;
  auto record = [&](int r) { got.push_back(r); };
  // The result compares the count after the ad with the limit. The first ad gives 1 of 2, so 0;
  // the second gives 2 of 2, so 1. A failed ad gives -1, even though the count of 2 already
  // exceeds its limit of 1.
  Ads().检查次数并播放(2, "离线扫荡", record);
  RealSeconds(1.2);
  Ads().检查次数并播放(2, 广告目的::离线扫荡, record);
  RealSeconds(1.2);
  UseHost(eng::AdAnswer::Fail, 0.5, true);
  Ads().检查次数并播放(1, "离线扫荡", record);
  RealSeconds(1.2);
  EXPECT_EQ(got, (std::vector<int>{0, 1, -1}));
  EXPECT_EQ(Of("离线扫荡"), (Counters{2, 2, 0})) << "scope 每日";
}

}  // namespace
