/*
 * Writes companion and buff records into the user, sets the clock and checks what the seats show,
 * what the popup grants and what is saved. Both kinds of record have the same shape: t1 is the
 * seat, t2 the fruit id, and t3 the second at which the rest or the buff ends, as text. Because
 * the ends are absolute times, a test moves on by setting a later clock and running a frame. A
 * seat without a record is locked, and an empty t2 means that no fruit is waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/misc_tables/果实配置.h"
#include "core/boot/Boot.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "tests/support/EngineFixture.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "progression/companion/小师妹爱心弹窗.h"
#include "progression/companion/小师妹界面.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"

// The companions' seats opened as the main screen opens them, on a clock
// the test sets.
namespace {

using test::UiDriver;
using 三元 = 组合类3<int, std::string, std::string>;
// A fixed second, so that expected end times can be written as this value plus an offset.
constexpr int64_t kNow = 1'800'000'000;

class 小师妹界面Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    At(kNow);
    user().小师妹数据列表.clear();
    user().果实buff列表.clear();
  }
  // Sets the time and clears both 补充时间 fields, so nothing left from an earlier state adds to the
  // value.
  static void At(int64_t t) {
    M0::Boot* b = M0::Boot::Instance();
    b->精准时间 = t;
    b->补充时间 = 0;
    b->开始补充时间 = false;
  }
  小师妹界面* Open() {
    auto* w = mgr_->OpenWindow<小师妹界面>();
    Frames(1);
    return w;
  }
  // Seats are numbered from 1, the list from 0. Passing 0 would become a huge index through the
  // cast.
  static 小师妹座位* Seat(小师妹界面* w, int n) { return w->小师妹座位列表[static_cast<size_t>(n - 1)].Get(w); }
  static std::string Info(小师妹座位* s) { return s->天赋说明.Get(s)->显示文本(); }
  static std::string Clock(小师妹座位* s) { return s->倒计时.Get(s)->显示文本(); }
  // Reads the object's own switch and treats null as off. Press asks UiQuery instead.
  static bool On(eng::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool On(eng::GameObject* g) { return g && g->activeSelf(); }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
  // Runs no frame after the click. Tests read direct results at once and call Frames or Seconds
  // for what comes later.
  bool Press(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  // The id has to be a number: std::stoi throws on an empty string, so tests check a drawn fruit
  // for being empty first.
  static const 果实配置Data* Fruit(const std::string& id) {
    return 果实配置::Instance()->根据果实Id获取数据(std::stoi(id));
  }
  // Builds the expected text from the same table and translations the game uses, so the tests hold
  // in any language. Only the first {0} is replaced, and the 3 is its length.
  std::string FruitText(int id) {
    const auto t = 果实配置::Instance()->根据果实获取buff说明多语言(id);
    std::string s = ZanvLocalization::本地化管理器::获取文本(t.first);
    const auto p = s.find("{0}");
    if (p != std::string::npos) s.replace(p, 3, t.second.at(0));
    return s;
  }
  eng::Json SavedRecord() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
};

TEST_F(小师妹界面Test, EachSeatShowsItsStateFromTheRecordAndTheClock) {
  // Seat 1 rests 3909 s, which is 65 min 9 s and shows as 05:09. Seat 2 has no record. Seat 3
  // rests 30 s but also has a buff of 65 s, and the buff decides what it shows.
  user().小师妹数据列表 = {{1, "", std::to_string(kNow + 3909)}, {3, "", std::to_string(kNow + 30)}};
  user().果实buff列表 = {{3, "3", std::to_string(kNow + 65)}, {1, "1", std::to_string(kNow - 5)}};
  小师妹界面* w = Open();
  // Resting, with an expired buff: the resting text and the pink frame.
  小师妹座位* one = Seat(w, 1);
  EXPECT_EQ(one->当前状态, 小师妹座位::休息中);
  EXPECT_EQ(Info(one), "休息中\n05:09") << "the hour is not shown";
  EXPECT_TRUE(On(one->品质1粉色.Get(one)));
  EXPECT_FALSE(On(one->品质2红色.Get(one)));
  EXPECT_TRUE(On(one->小师妹亮.Get(one)));
  EXPECT_FALSE(On(one->倒计时.Get(one)));
  // Locked: the chapter of the seat's level.
  小师妹座位* two = Seat(w, 2);
  EXPECT_EQ(Info(two), "第5关\n解锁");
  EXPECT_TRUE(On(two->小师妹暗.Get(two)));
  EXPECT_FALSE(On(two->小师妹亮.Get(two)));
  // A buff running: its text and its time.
  小师妹座位* three = Seat(w, 3);
  EXPECT_EQ(three->当前状态, 小师妹座位::buff生效);
  EXPECT_EQ(Info(three), FruitText(3));
  EXPECT_EQ(Clock(three), "buff时间:01:05");
  EXPECT_TRUE(On(three->特效.Get(three)));
  EXPECT_TRUE(On(three->天赋图标.Get(three)));
  // Time passes: the buff ends with the rest still running, then the rest
  // ends and a fruit is offered.
  At(kNow + 66);
  Frames(1);
  EXPECT_EQ(Seat(w, 3)->当前状态, 小师妹座位::等待领取) << "seat 3 rested 30 s: it offers at once";
  // One second past the end of seat 1's rest.
  At(kNow + 3910);
  Frames(1);
  EXPECT_EQ(one->当前状态, 小师妹座位::等待领取);
  // The fruit is drawn when the rest ends, without a tap.
  ASSERT_FALSE(user().根据序号获取小师妹数据(1)->t2.empty());
  EXPECT_TRUE(On(one->红点.Get(one)));
  EXPECT_FALSE(On(one->倒计时.Get(one)));
}

TEST_F(小师妹界面Test, ASeatTheTableDoesNotKnowStaysLockedAndItsClaimStillRests) {
  小师妹界面* w = Open();
  小师妹座位* seat = Seat(w, 1);
  // No table row for seat 7, so there is no chapter to name and the plain locked text appears.
  seat->设置当前座位数据(std::nullopt, 7);
  seat->刷新();
  EXPECT_EQ(Info(seat), "未解锁");
  // A record for it (an older table had the seat): it offers and claims
  // with no rest to read.
  user().小师妹数据列表 = {{7, "1", std::to_string(kNow)}};
  seat->刷新();
  EXPECT_EQ(seat->当前状态, 小师妹座位::等待领取);
  auto* popup = mgr_->OpenWindow<小师妹爱心弹窗>();
  popup->设置打开位置的序列号(7);
  popup->领取buff();
  EXPECT_EQ(user().获取在效buff列表().size(), 1u);
  // Without a row the rest is zero seconds, so it ends at the moment of the claim. Seat 1 would
  // get kNow + 600.
  EXPECT_EQ(user().根据序号获取小师妹数据(7)->t3, std::to_string(kNow));
}

TEST_F(小师妹界面Test, ANewCompanionOffersAtOnceAndDrawsLeaveOutWaitingKinds) {
  // The draw varies, so several rounds are run; one round could miss the kind of fruit 1 by luck.
  for (int round = 0; round < 12; ++round) {
    // Seat 1 already offers fruit 1. Seat 2 has no fruit and a rest that ends now, so opening the
    // window has to draw one.
    user().小师妹数据列表 = {{1, "1", std::to_string(kNow)}, {2, "", std::to_string(kNow)}};
    auto* w = Open();
    小师妹座位* two = Seat(w, 2);
    EXPECT_EQ(two->当前状态, 小师妹座位::等待领取);
    const auto rec = user().根据序号获取小师妹数据(2);
    ASSERT_FALSE(rec->t2.empty());
    EXPECT_NE(Fruit(rec->t2)->BuffType, Fruit("1")->BuffType) << "round " << round;
    EXPECT_EQ(SavedRecord()["小师妹数据列表"][1]["t2"], rec->t2) << "the drawn fruit is saved";
    EXPECT_EQ(Info(two), FruitText(std::stoi(rec->t2)));
    w->CloseWindow();
  }
}

TEST_F(小师妹界面Test, TapsAnswerBySeatAndAClaimStartsTheBuffAndTheRestInOneSave) {
  // One seat for each answer: 1 offers fruit 4, 2 is locked for lack of a record, and 3 rests for
  // another 100 s.
  user().小师妹数据列表 = {{1, "4", std::to_string(kNow)}, {3, "", std::to_string(kNow + 100)}};
  小师妹界面* w = Open();
  ASSERT_TRUE(Press(Seat(w, 2)->gameObject()));
  EXPECT_EQ(Toast(), "未解锁");
  ASSERT_TRUE(Press(Seat(w, 3)->gameObject()));
  auto* popup = mgr_->getWindow<小师妹爱心弹窗>("小师妹爱心弹窗");
  // Passes both when the popup was never created and when it exists but is closed.
  EXPECT_FALSE(popup && popup->isOpen) << "a resting companion answers nothing";
  ASSERT_TRUE(Press(Seat(w, 1)->gameObject()));
  popup = mgr_->getWindow<小师妹爱心弹窗>("小师妹爱心弹窗");
  ASSERT_TRUE(popup && popup->isOpen);
  const 果实配置Data* fruit = Fruit("4");
  Buff显示* line = popup->buff显示列表.Get(popup);
  EXPECT_EQ(line->天赋说明文字.Get(line)->显示文本(), FruitText(4));
  EXPECT_EQ(On(popup->品质2红色.Get(popup)), fruit->Quality == 2);
  EXPECT_EQ(On(popup->品质1粉色.Get(popup)), fruit->Quality == 1);

  ASSERT_TRUE(Press(popup->领取buff按钮.Get(popup)));
  EXPECT_FALSE(popup->isOpen);
  EXPECT_EQ(Toast(), "获得buff:" + FruitText(4));
  const eng::Json saved = SavedRecord();
  ASSERT_EQ(saved["果实buff列表"].size(), 1u);
  EXPECT_EQ(saved["果实buff列表"][0]["t2"], "4");
  // The table gives the buff's length in minutes, the record holds seconds.
  EXPECT_EQ(saved["果实buff列表"][0]["t3"], std::to_string(kNow + fruit->Buff时效 * 60));
  EXPECT_EQ(saved["小师妹数据列表"][0]["t2"], "") << "the fruit is gone with the same save";
  // The rest of seat 1 is 600 s, counted from the claim and not from the end of the buff.
  EXPECT_EQ(saved["小师妹数据列表"][0]["t3"], std::to_string(kNow + 600));
  ASSERT_EQ(user().获取在效buff列表().size(), 1u) << "what the battle reads";
  Frames(1);
  EXPECT_EQ(Seat(w, 1)->当前状态, 小师妹座位::buff生效);

  // Claiming again while resting is refused; after the rest a second fruit
  // replaces the seat's buff.
  popup->设置打开位置的序列号(1);
  popup->领取buff();
  EXPECT_EQ(Toast(), "时间未到，不能领取buff");
  // The first rest ended at kNow + 600, so this claim is allowed.
  At(kNow + 601);
  user().更新小师妹buff(1, "5");
  popup->设置打开位置的序列号(1);
  popup->领取buff();
  ASSERT_EQ(user().果实buff列表.size(), 1u);
  EXPECT_EQ(user().果实buff列表[0].t2, "5");
  // A fruit already taken gives nothing more.
  At(kNow + 601 + 600);
  // A copy, taken after the second rest is over. Time no longer blocks a claim, only the missing
  // fruit does; a wrongly granted buff would move the end time.
  const auto before = user().果实buff列表;
  popup->设置打开位置的序列号(1);
  popup->领取buff();
  EXPECT_EQ(user().果实buff列表[0].t3, before[0].t3);
}

TEST_F(小师妹界面Test, TheAdClaimTakesTheFruitOnlyWhenTheAdWasWatched) {
  test::TempDir dir;
  // Gives the service a fresh host that answers ads in the chosen way. Ownership moves to the
  // service, so each answer needs its own host.
  auto use = [&](eng::AdAnswer a) {
    auto host = std::make_unique<eng::DesktopHost>(dir.path());
    host->SetAdBehaviour(a, 0.2, true);
    host->SetQuitOnExit(false);
    ctx().Service<eng::HostService>().SetBridge(std::move(host));
  };
  user().小师妹数据列表 = {{2, "3", std::to_string(kNow)}};
  小师妹界面* w = Open();
  w->小师妹点击事件(2);
  auto* popup = mgr_->getWindow<小师妹爱心弹窗>("小师妹爱心弹窗");
  ASSERT_TRUE(popup && popup->isOpen);
  use(eng::AdAnswer::Fail);
  ASSERT_TRUE(Press(popup->广告按钮.Get(popup)));
  // The ad answers after a delay, so time has to pass before the result is read.
  Seconds(1.f);
  EXPECT_TRUE(user().果实buff列表.empty());
  // The fruit stays after a failed ad, and the popup stays usable: the same button is pressed
  // again below.
  EXPECT_EQ(user().根据序号获取小师妹数据(2)->t2, "3");
  use(eng::AdAnswer::Success);
  ASSERT_TRUE(Press(popup->广告按钮.Get(popup)));
  Seconds(1.f);
  ASSERT_EQ(user().果实buff列表.size(), 1u);
  EXPECT_EQ(user().果实buff列表[0].t1, 2);
  EXPECT_EQ(user().根据序号获取小师妹数据(2)->t3, std::to_string(kNow + 900)) << "seat 2 rests 900 s";
  EXPECT_FALSE(popup->isOpen);
}

TEST_F(小师妹界面Test, TheWindowDrawsItsSeats) {
  // Seat 1 has a fruit waiting, which turns on the red dot sampled below.
  user().小师妹数据列表 = {{1, "2", std::to_string(kNow)}, {3, "", std::to_string(kNow + 125)}};
  rs().UseOffscreen({720, 1280});
  for (const char* lang : {"中文", "繁体中文", "英文"}) {
    ZanvLocalization::本地化管理器::设置当前语言(lang);
    auto* w = Open();
    Frames(2);
    const auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("小师妹界面_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 p = eng::UiQuery::ScreenCenterOf(Seat(w, 1)->红点.Get(Seat(w, 1)));
    // Pixel rows count from the opposite edge to screen positions, hence height minus y: on 1280
    // rows, a point at 1000 is read at 280.
    const eng::Color c = rs().ReadPixel(static_cast<int>(p.x), static_cast<int>(eng::Screen::height() - p.y));
    EXPECT_GT(c.r, 0.9f) << lang << ": the waiting companion's red dot";
    EXPECT_LT(c.g, 0.3f) << lang;
    // The waiting companion's popup over the seats.
    w->小师妹点击事件(1);
    auto* popup = mgr_->getWindow<小师妹爱心弹窗>("小师妹爱心弹窗");
    ASSERT_TRUE(popup && popup->isOpen);
    Frames(2);
    const auto pop = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("小师妹爱心弹窗_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(pop.string()));
    const eng::Vec2 q = eng::UiQuery::ScreenCenterOf(popup->领取buff按钮.Get(popup));
    // Sampled 80 pixels to the left of the centre; a much narrower button would no longer cover
    // this point.
    const eng::Color g = rs().ReadPixel(static_cast<int>(q.x) - 80, static_cast<int>(eng::Screen::height() - q.y));
    EXPECT_GT(g.g, g.r + 0.2f) << lang << ": the claim button's green";
    // Both windows are closed so that the next language builds them again.
    popup->CloseWindow();
    w->CloseWindow();
  }
}

}  // namespace
