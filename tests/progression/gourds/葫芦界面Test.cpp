/*
 * Fills the user's gourd list, opens the window and follows gourds and spirit through opening,
 * claiming and ads. Results are read from the live user, the window's labels and the stored
 * record, since a grant has to reach storage before its animation ends. Much of the window's work
 * is timed, so tests let seconds pass between a press and its checks. Cells and the selection
 * count from 0 while gourd ids start at 1, so index 3 is Id 4.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/economy_tables/葫芦配置.h"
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
#include "player/UserHelp.h"
#include "progression/gourds/葫芦界面.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"

// The gourd window opened as the main screen opens it, driven through its
// buttons.
namespace {

using test::UiDriver;

class 葫芦界面Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    user().葫芦.clear();
  }
  // Sets the count instead of adding to it, and keeps one entry per id.
  static void Hold(int id, int n) {
    for (auto& e : user().葫芦)
      if (e.t1 == id) {
        e.t2 = n;
        return;
      }
    user().葫芦.push_back({id, n});
  }
  葫芦界面* Open() {
    auto* w = mgr_->OpenWindow<葫芦界面>();
    Frames(1);
    return w;
  }
  // A missing text gives a visible marker, so a failed comparison tells it apart from an empty
  // label.
  static std::string Label(葫芦界面* w, 场景引用<ZanvLocalization::本地化组件txt>& r) {
    auto* t = r.Get(w);
    return t ? t->显示文本() : std::string("<none>");
  }
  // Looks the window up again on each call and gives null when there is none. Paths are relative
  // to 主体.
  eng::GameObject* Part(const std::string& part) {
    auto* w = mgr_->getWindow<葫芦界面>("葫芦界面");
    return w ? w->gameObject()->FindChild("主体/" + part) : nullptr;
  }
  // True means that the button was active and the click was sent. Something lying over the button
  // can still catch it, which the opening test uses.
  bool Press(const std::string& part) {
    eng::GameObject* g = Part(part);
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  eng::Vec2 Center(const std::string& part) {
    eng::Canvas::ForceUpdateCanvases();
    return eng::UiQuery::ScreenCenterOf(Part(part));
  }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
  // Flips y, because pixel rows count from the opposite edge to screen positions.
  eng::Color At(eng::Vec2 screen) {
    return rs().ReadPixel(static_cast<int>(screen.x), static_cast<int>(eng::Screen::height() - screen.y));
  }
  static int Held(int id) { return UserHelp::Instance().Get葫芦数量(id); }
  // The saved record's gourd counter, as a restarted game would read it.
  int Saved(int key) {
    // -1 stands for a record that cannot be read, 0 for a readable one without this key, so the
    // two do not look alike in a failure.
    auto j = eng::ParseJson(store().GetString("UserHc"));
    if (!j) return -1;
    for (const auto& e : (*j)["葫芦"])
      if (e["t1"].get<int>() == key) return e["t2"].get<int>();
    return 0;
  }
};

TEST_F(葫芦界面Test, OpeningSelectsTheBestKindHeldAndTheButtonOpensAllOfIt) {
  Hold(4, 3);
  Hold(2, 2);
  Hold(7, 5);  // above 5: never chosen at opening
  葫芦界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cur展示Index, 3);
  EXPECT_EQ(w->开几个葫芦, 3);
  EXPECT_EQ(Label(w, w->一口气开几个葫芦), "开启3个");
  EXPECT_EQ(Label(w, w->概率描述), "金葫芦：开启获得奖励");
  for (size_t i = 0; i < w->All葫芦.size(); ++i) {
    Comp宝葫芦* c = w->All葫芦[i].Get(w);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->选中[0].Get(c)->activeSelf(), i == 3) << i;
    EXPECT_EQ(c->cur拥有, Held(static_cast<int>(i) + 1)) << i;
  }
  // The arrows wrap around the table; a tap on a cell selects it.
  ASSERT_TRUE(Press("del展示Index"));
  EXPECT_EQ(w->cur展示Index, 2);
  ASSERT_TRUE(Press("葫芦1"));
  EXPECT_EQ(w->cur展示Index, 0);
  ASSERT_TRUE(Press("del展示Index"));
  // One step back from index 0 lands on 8, the last of nine kinds, and the next step forward
  // returns to 0.
  EXPECT_EQ(w->cur展示Index, 8);
  ASSERT_TRUE(Press("add展示Index"));
  EXPECT_EQ(w->cur展示Index, 0);
  // The number to open follows the selection, and none of Id 1 is held.
  EXPECT_EQ(w->开几个葫芦, 0);
}

TEST_F(葫芦界面Test, WithNoneHeldTheSelectionStaysAndOpeningSaysTooFew) {
  葫芦界面* w = Open();
  // Chosen by hand. With nothing held there is no best kind to move to, so showing the gourds
  // again leaves index 5 alone.
  w->指定切换葫芦(5);
  w->展示葫芦();
  EXPECT_EQ(w->cur展示Index, 5);
  ASSERT_TRUE(Press("开启葫芦"));
  Seconds(1.f);
  EXPECT_EQ(Toast(), "葫芦数量不足!");
  // A refused opening must not leave the mask up, or the window would stay blocked.
  EXPECT_FALSE(w->葫芦掩码.Get(w)->activeSelf());
}

TEST_F(葫芦界面Test, SpiritFliesInFiveOrFewerParts) {
  // From 5 up, four parts get the value divided by 5, rounded down, and the last takes the rest:
  // 123 gives 4 × 24 = 96 and 27. Smaller values fly as ones, and zero or less gives no parts. The
  // parts add up to the value.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {}}, {-3, {}}, {1, {1}}, {2, {1, 1}}, {4, {1, 1, 1, 1}}, {5, {1, 1, 1, 1, 1}}, {12, {2, 2, 2, 2, 4}},
      {80, {16, 16, 16, 16, 16}}, {123, {24, 24, 24, 24, 27}}};
  for (const auto& [v, parts] : cases) EXPECT_EQ(葫芦界面::灵气分段(v), parts) << v;
}

TEST_F(葫芦界面Test, OpeningSpendsTheKindGrantsItsSpiritFliesItInAndSavesOnce) {
  Hold(3, 2);
  葫芦界面* w = Open();
  ASSERT_EQ(w->cur展示Index, 2);
  // Read before the press, because the grant is checked as a difference.
  const int spirit = user().GetAll灵气();
  ASSERT_TRUE(Press("开启葫芦"));
  EXPECT_TRUE(w->葫芦掩码.Get(w)->activeSelf());
  ASSERT_TRUE(Press("开启葫芦")) << "the mask is up: a second press reaches nothing";
  Seconds(0.6f);
  auto* popup = mgr_->getWindow<奖励弹窗>("奖励弹窗");
  ASSERT_TRUE(popup && popup->isOpen);
  EXPECT_EQ(Held(3), 0);
  // Each gourd of Id 3 gives 30, so two give 60. If the second press had counted, the sum would be
  // higher.
  EXPECT_EQ(user().GetAll灵气(), spirit + 2 * 30) << "the spirit of both gourds, once";
  EXPECT_EQ(Saved(3), 0) << "spent and granted reach storage together";
  // The popup closes by itself after 3 s; the icons fly and the window
  // refreshes at the last one.
  Seconds(3.2f);
  EXPECT_FALSE(popup->isOpen);
  int flying = 0;
  for (auto& r : w->灵气Icon) flying += r.Get(w)->activeSelf() ? 1 : 0;
  // 60 spirit makes five parts of 12, but how many are in the air depends on the moment, so one is
  // enough.
  EXPECT_GE(flying, 1);
  Seconds(2.f);
  for (auto& r : w->灵气Icon) EXPECT_FALSE(r.Get(w)->activeSelf());
  EXPECT_FALSE(w->葫芦掩码.Get(w)->activeSelf());
  EXPECT_EQ(w->开几个葫芦, 0);
  EXPECT_EQ(Label(w, w->一口气开几个葫芦), "开启0个");
}

TEST_F(葫芦界面Test, EnoughSpiritClaimsTheNextGourdOfTheCycleOnceAndKeepsTheTotal) {
  M0::Boot::Instance()->可以作弊 = false;
  葫芦界面* w = Open();
  w->获得灵气(500);
  EXPECT_EQ(user().GetAll灵气(), 0) << "the test hook works only with cheats on";
  M0::Boot::Instance()->可以作弊 = true;
  // The first gourd costs 100, so 150 is enough for one claim.
  w->获得灵气(150);
  EXPECT_TRUE(w->canReceive);
  EXPECT_TRUE(w->canReceiveObj.Get(w)->activeSelf());
  EXPECT_EQ(Label(w, w->可领取葫芦Text), "领取");
  EXPECT_EQ(Label(w, w->获得下个葫芦), "绿葫芦");
  ASSERT_TRUE(Press("点击葫芦领取奖励"));
  EXPECT_EQ(Held(1), 1);
  // Key 100 lies in the same list as the gourds and records the claim. Since the total stays at
  // 150, this entry has to be saved, or the same spirit could claim again after a restart.
  EXPECT_EQ(user().Get葫芦(100), 1);
  EXPECT_EQ(user().GetAll灵气(), 150) << "the total is never lowered";
  EXPECT_EQ(Saved(100), 1);
  // 50 left toward the blue gourd (200).
  EXPECT_FALSE(w->canReceive);
  EXPECT_EQ(Label(w, w->可领取葫芦Text), "暂时未激活");
  // 150 - 100 leaves 50, and 200 - 50 = 150 are still needed.
  EXPECT_EQ(Label(w, w->还差多少灵气), "还差150灵气");
  EXPECT_EQ(Label(w, w->获得下个葫芦), "蓝葫芦");
  ASSERT_TRUE(Press("点击葫芦领取奖励"));
  EXPECT_EQ(Held(2), 0);
  EXPECT_EQ(Toast(), "葫芦数量不足!");
}

TEST_F(葫芦界面Test, TheAdGourdIsOneAboveTheBestHeldOrTheLast) {
  葫芦界面* w = Open();
  struct Case {
    std::vector<std::pair<int, int>> held;
    int id;
  };
  // Nothing held gives Id 2, and a best of 3 gives Id 5. An entry with count 0 is passed over, so
  // the fourth case starts from Id 2 and gives 4. A best of 8 or 9 ends at the last row, Id 9.
  const Case cases[] = {{{}, 2}, {{{3, 1}}, 5}, {{{3, 1}, {1, 4}}, 5}, {{{3, 0}, {2, 1}}, 4}, {{{8, 1}}, 9}, {{{9, 2}}, 9}};
  for (const auto& c : cases) {
    user().葫芦.clear();
    for (auto [id, n] : c.held) Hold(id, n);
    // The function returns an index into the rows, so the row's Id is compared.
    EXPECT_EQ(w->All配置[static_cast<size_t>(w->广告葫芦Index())]->Id, c.id);
  }
}

TEST_F(葫芦界面Test, AfterTheDaysAdGourdsTheGroupHidesAndTheHandlerRefuses) {
  葫芦界面* w = Open();
  EXPECT_TRUE(eng::UiQuery::IsActive(Part("广告组")));
  EXPECT_EQ(Label(w, w->剩余次数), "次数20/20");
  // Calls the grant directly, without an ad. The argument is an index, so 1 adds to Id 2.
  for (int i = 0; i < 19; ++i) w->广告葫芦到账(1);
  w->更新界面();
  EXPECT_EQ(Label(w, w->剩余次数), "次数1/20");
  EXPECT_EQ(Held(2), 19);
  EXPECT_EQ(Saved(2), 19) << "each ad gourd saved with the day's count";
  w->广告葫芦到账(1);
  w->更新界面();
  EXPECT_FALSE(eng::UiQuery::IsActive(Part("广告组")));
  // Called although its button is hidden: no ad, no gourd.
  w->视频开绿葫芦();
  EXPECT_EQ(Toast(), "今日次数已用完");
  // Leaves time for an ad to answer, so a reward arriving late would show up in the count.
  Seconds(2.f);
  EXPECT_EQ(Held(2), 20);
  // The day change clears the counter: the group is back.
  user().通知隔天();
  w->更新界面();
  EXPECT_TRUE(eng::UiQuery::IsActive(Part("广告组")));
}

TEST_F(葫芦界面Test, AWatchedAdFliesTheGourdInAndAFailedOneChangesNothing) {
  test::TempDir dir;
  auto host = std::make_unique<eng::DesktopHost>(dir.path());
  host->SetAdBehaviour(eng::AdAnswer::Fail, 0.2, true);
  host->SetQuitOnExit(false);
  ctx().Service<eng::HostService>().SetBridge(std::move(host));
  Hold(3, 1);
  葫芦界面* w = Open();
  ASSERT_TRUE(Press("广告组/视频开绿葫芦"));
  Seconds(1.f);
  EXPECT_EQ(Held(5), 0);
  // A failed ad must not use up one of the day's tries either.
  EXPECT_EQ(UserHelp::Instance().Get当日限次(葫芦界面::广告限次Key), 0);

  // The first host was moved into the service, so the variable gets a new one.
  host = std::make_unique<eng::DesktopHost>(dir.path());
  host->SetAdBehaviour(eng::AdAnswer::Success, 0.2, true);
  host->SetQuitOnExit(false);
  ctx().Service<eng::HostService>().SetBridge(std::move(host));
  ASSERT_TRUE(Press("广告组/视频开绿葫芦"));
  // Longer than the ad's delay of 0.2 and shorter than the flight, so the checks fall between the
  // grant and the landing.
  Seconds(0.4f);
  EXPECT_EQ(Held(5), 1) << "one above the best held";
  EXPECT_EQ(Saved(5), 1) << "granted and saved with the day's count";
  EXPECT_TRUE(w->视频葫芦.Get(w)->gameObject()->activeSelf()) << "the gourd flies to its cell";
  EXPECT_EQ(Label(w, w->剩余次数), "次数20/20") << "the window refreshes when it lands";
  Seconds(1.f);
  EXPECT_FALSE(w->视频葫芦.Get(w)->gameObject()->activeSelf());
  EXPECT_EQ(Label(w, w->剩余次数), "次数19/20");
  EXPECT_EQ(w->All葫芦[4].Get(w)->cur拥有, 1);
}

TEST_F(葫芦界面Test, OpeningTheWindowKeepsCompanionsAndFruitBuffs) {
  // Opening this window must not reset lists that belong to other screens; only their sizes are
  // compared.
  user().小师妹数据列表 = {{1, "3", "0"}};
  user().果实buff列表 = {{1, "3", "99999999999"}};
  Open();
  EXPECT_EQ(user().小师妹数据列表.size(), 1u);
  EXPECT_EQ(user().果实buff列表.size(), 1u);
}

TEST_F(葫芦界面Test, TheCountdownShowsMinutesAndSecondsAndTheCapReplacesIt) {
  葫芦界面* w = Open();
  // -1 stands for no server time. Hours are dropped: 3909 s is 65 min 9 s and shows 05:09.
  const std::pair<double, std::string> cases[] = {
      {-1, "服务器未连接"}, {0, "00:00后产出葫芦"}, {65, "01:05后产出葫芦"}, {3909, "05:09后产出葫芦"}};
  for (const auto& [f, shown] : cases) {
    w->显示倒计时(f);
    EXPECT_EQ(Label(w, w->倒计时), shown) << f;
  }
  // At the green cap an opening of another kind keeps the cap text.
  Hold(1, 66);
  Hold(6, 1);
  // Opens the window again while it is open, so that it takes in the new counts and chooses its
  // kind anew.
  w->OpenWindow();
  EXPECT_TRUE(w->绿葫芦暂时已满);
  EXPECT_EQ(w->cur展示Index, 0) << "the green gourds are the best held up to Id 5";
  // Id 6 is above the kinds chosen at opening, so it has to be tapped.
  ASSERT_TRUE(Press("葫芦6"));
  ASSERT_TRUE(Press("开启葫芦"));
  Seconds(0.6f);
  // Closed by hand instead of waiting for it to close by itself. The window is used unchecked, so
  // the 0.6 s above must be enough for it to appear.
  mgr_->getWindow<奖励弹窗>("奖励弹窗")->CloseWindow();
  Seconds(3.f);
  EXPECT_TRUE(w->绿葫芦暂时已满);
  EXPECT_EQ(Label(w, w->倒计时), "绿葫芦数量上限,请开宝箱");
  Seconds(1.f);
  EXPECT_EQ(Label(w, w->倒计时), "绿葫芦数量上限,请开宝箱") << "the frame's countdown stays away";
}

TEST_F(葫芦界面Test, ATableWithoutPricedRowsShowsNoNextGourd) {
  // Changes the shared table rows in place, and before the window opens, since that is when the
  // next gourd is worked out.
  for (const auto& r : 葫芦配置::Instance()->GetData()) r->获取条件值 = 0;
  葫芦界面* w = Open();
  EXPECT_FALSE(w->下一个葫芦.Get(w)->gameObject()->activeSelf());
  EXPECT_FALSE(w->canReceive);
  ASSERT_TRUE(Press("点击葫芦领取奖励"));
  EXPECT_EQ(user().Get所有灵气获得(), 0);
}

// The window drawn headless in each language: the cells, the big view, the
// bar and the buttons are there and read.
TEST_F(葫芦界面Test, TheWindowDrawsInEachLanguage) {
  Hold(1, 12);
  Hold(2, 3);
  // Id 4 becomes the selected cell, whose frame colour is read below.
  Hold(4, 1);
  rs().UseOffscreen({720, 1280});
  for (const char* lang : {"中文", "繁体中文", "英文"}) {
    ZanvLocalization::本地化管理器::设置当前语言(lang);
    葫芦界面* w = Open();
    // A fixed value, so the countdown reads 02:05 when it is set.
    w->显示倒计时(125);
    Frames(2);
    const auto shot = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / (std::string("葫芦界面_") + lang + ".png");
    ASSERT_TRUE(rs().SaveScreenshot(shot.string()));
    EXPECT_FALSE(Label(w, w->一口气开几个葫芦).empty()) << lang;
    // The open button's green and the selected frame's yellow are drawn.
    const eng::Vec2 open = Center("开启葫芦");
    const eng::Color c = At({open.x - 100, open.y});
    EXPECT_GT(c.g, c.r + 0.2f) << lang << ": the open button's green";
    const eng::Vec2 sel = Center("葫芦4");
    // 67 pixels above the cell's centre, where the selection frame is drawn.
    const eng::Color frame = At({sel.x, sel.y + 67});
    EXPECT_GT(frame.r, 0.9f) << lang << ": the selected cell's frame";
    EXPECT_GT(frame.g, 0.8f) << lang;
    w->CloseWindow();
  }
  // Depends on the loop ending with English; another last language would give another text.
  EXPECT_EQ(ZanvLocalization::本地化管理器::获取文本("宝葫芦"), "Treasure Gourd");
}

}  // namespace
