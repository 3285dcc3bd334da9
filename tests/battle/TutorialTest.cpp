/*
 * Plays the first-run tutorial of a battle against recording fakes for the HUD, the tutorial
 * window and the statistics. The fixture hands the fakes to eng::Seam and keeps plain pointers to
 * them, so a test can act as the player and then read what the battle showed and reported. Control
 * passes both ways: the battle leaves callbacks in the overlay, and a test runs them to open the
 * eyes or close a dialogue. Tests that begin at the running level call ToLevelStart first, since
 * it sets b and hero, and then advance time with Frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/neighbours/引导界面接口.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "core/widgets/F进度条.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/storage/SettingsStore.h"
#include "player/User.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/小游戏统计记录.h"

namespace {

// The tutorial window: it keeps what it was asked to show and runs each
// dialogue's immediate action at once; the test closes dialogues.
struct Overlay : 引导界面接口, 引导窗口接口 {
  // One SetUp call as the window received it. The two texts after the title are dropped, and
  // closed may be empty.
  struct Shown {
    std::string title;
    int mask = 0;
    int close = 0;
    std::function<void()> closed;
  };
  std::vector<Shown> shown;
  // Kept instead of run, so that a test can look at the battle before the eyes open.
  std::function<void()> eyes;
  bool open = false;
  bool swipe = false;
  int closedWindow = 0;
  // One entry per call with the value passed, so that no call at all can be told from a call with
  // false.
  std::vector<bool> elementFinger;

  // The same object is both the provider and the window, so this gives a window even before
  // OpenWindow; only open tells whether it is showing.
  引导界面接口* GetWindow() override { return this; }
  引导界面接口* OpenWindow() override {
    open = true;
    return this;
  }
  void SetUp(const std::string& t, const std::string&, const std::string&, int mask, int close,
             std::function<void()> closed, std::function<void()> now) override {
    // Recorded before the immediate action runs: if that action shows another dialogue, the
    // entries still stand in the order of the calls.
    shown.push_back({t, mask, close, std::move(closed)});
    if (now) now();
  }
  // The newest dialogue closes (its time ran out, or the player closed it).
  void CloseLast() {
    // Run from a copy, because the callback may show the next dialogue, and growing the vector
    // could destroy the function while it runs. The entry stays in the list, so shown.back() is
    // the next dialogue only if the callback opened one.
    auto c = shown.back().closed;
    if (c) c();
  }
  void 设置蒙版状态(int) override {}
  void 播放睁眼(std::function<void()> a) override { eyes = std::move(a); }
  void 设置角色系统弱引导状态(bool) override {}
  void 设置角色装备弱引导手指状态(bool) override {}
  void 设置角色穿上装备弱引导手指状态(bool) override {}
  void 设置武器升级引导手指状态(bool) override {}
  void 设置主线任务引导手指状态(bool) override {}
  void 设置角色升级天赋引导手指状态(bool) override {}
  void 设置战场五行克制弱引导状态(bool b) override { elementFinger.push_back(b); }
  void 设置太难了连续失败弱引导状态(bool, bool) override {}
  bool 角色系统弱引导显示中() const override { return false; }
  bool 显示中() const override { return open; }
  void 设置左右滑动引导(bool b) override { swipe = b; }
  void 关闭窗口() override {
    ++closedWindow;
    open = false;
  }
};

struct Stats : test::小游戏统计记录 {
  std::vector<std::pair<std::string, eng::Json>> sent;
  void GameApp自定义上报事件(const std::string& name, const eng::Json& v) override { sent.emplace_back(name, v); }
  // The "step_finish" values of the "user_guide" events, in order.
  std::vector<int> Steps() const {
    // An event without step_finish gives -1 instead of being left out, so it shows up as a wrong
    // step in the comparison.
    std::vector<int> out;
    for (const auto& [name, v] : sent)
      if (name == "user_guide") out.push_back(v.value("step_finish", -1));
    return out;
  }
};

// Counts calls instead of setting flags, so that a test can require exactly one.
struct Hud : test::HudStandIn {
  int swordIcon = 0;
  int swordHighlight = 0;
  void 显示引导轩辕飞剑图标() override { ++swordIcon; }
  void 显示引导轩辕飞剑图标高亮() override { ++swordHighlight; }
};

class TutorialTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    auto h = std::make_unique<Hud>();
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty. The
    // same goes for the two fakes below.
    hud = h.get();
    hudReg = eng::Seam<战场Ui接口>::Install(std::move(h));
    auto o = std::make_unique<Overlay>();
    overlay = o.get();
    overlayReg = eng::Seam<引导窗口接口>::Install(std::move(o));
    auto s = std::make_unique<Stats>();
    stats = s.get();
    statsReg = eng::Seam<统计上报接口>::Install(std::move(s));
  }

  static eng::SettingsStore& Store() { return *eng::Context::Current().settings(); }
  static float TimeScale() { return eng::Context::Current().time().timeScale(); }

  // The first run's battle up to the level start: the launch stores stage
  // 1, the intro plays, the two dialogues close.
  void ToLevelStart(int stage = 1) {
    Store().SetInt("是否引导过", stage);
    b = Battle();
    hero = b->主角.Get(b);
    b->执行首次引导();
    ASSERT_TRUE(overlay->eyes);
    overlay->eyes();
    // Closing 步骤二 brings 步骤三, and closing that one brings the untitled dialogue together with the
    // dragon. The untitled one stays open, so shown holds three entries from here on.
    overlay->CloseLast();
    overlay->CloseLast();
    // The tests take all龙头.front() right after this helper, which needs a head to be there.
    ASSERT_EQ(b->all龙头.size(), 1u);
  }
  // The speed modifier of that key on the head; null when none.
  static const 龙头::速度项* Speed(龙头* h, const std::string& key) {
    // The result points into the head's own list, so look it up again after running frames or
    // adding a speed-up.
    for (const auto& e : h->龙头速度计算)
      if (e.t1 == key) return &e;
    return nullptr;
  }
  int Shown(const std::string& title) const {
    int n = 0;
    for (const auto& s : overlay->shown) n += s.title == title;
    return n;
  }

  eng::Seam<战场Ui接口>::Registration hudReg;
  eng::Seam<引导窗口接口>::Registration overlayReg;
  eng::Seam<统计上报接口>::Registration statsReg;
  Hud* hud = nullptr;
  Overlay* overlay = nullptr;
  Stats* stats = nullptr;
  战场管理* b = nullptr;
  Player* hero = nullptr;
};

TEST_F(TutorialTest, TheDialoguesComeInOrderAndTheLevelStartsWithTheHeroHoldingFire) {
  Store().SetInt("是否引导过", 1);
  b = Battle();
  hero = b->主角.Get(b);
  b->执行首次引导();
  ASSERT_FALSE(stats->sent.empty());
  EXPECT_EQ(stats->sent.front().first, "start_game_level");
  EXPECT_EQ(stats->sent.front().second, (eng::Json{{"enter_type", 1}, {"level_num", 10}, {"level_type", 1}}));
  EXPECT_TRUE(b->引导第一关);
  EXPECT_FALSE(hero->血条.Get(hero)->gameObject()->activeSelf());
  EXPECT_FALSE(hero->护盾.Get(hero)->gameObject()->activeSelf());
  EXPECT_TRUE(overlay->shown.empty()) << "nothing before the eyes open";
  overlay->eyes();
  struct Step {
    const char* title;
    int mask, close;
    std::vector<int> guide;
  };
  // guide is the whole list of steps reported by then, not just the newest. The untitled dialogue
  // adds none, so the list stays at 3, 4.
  const Step steps[] = {{"步骤二", 0, 6, {3}}, {"步骤三", 3, 6, {3, 4}}, {"", 2, 3, {3, 4}}};
  for (size_t k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(steps[k].title);
    ASSERT_EQ(overlay->shown.size(), k + 1);
    EXPECT_EQ(overlay->shown[k].title, steps[k].title);
    EXPECT_EQ(overlay->shown[k].mask, steps[k].mask);
    EXPECT_EQ(overlay->shown[k].close, steps[k].close);
    EXPECT_EQ(stats->Steps(), steps[k].guide);
    EXPECT_TRUE(b->all龙头.empty() == (k < 2)) << "the dragons come with the last, untitled one";
    // The last dialogue is left open: the level has to start when it is shown, not when it closes.
    if (k < 2) overlay->CloseLast();
  }
  // The level: the tutorial's, its dragon out, the hero not firing by itself.
  EXPECT_EQ(b->CurLevel, 0);
  ASSERT_EQ(b->all龙头.size(), 1u);
  EXPECT_TRUE(hero->不要开枪);
  EXPECT_TRUE(static_cast<bool>(b->all龙头.front()->回退完成));
  // 180 frames are 3 s at 60 frames a second, which ends before step five, about 3.5 s in, can let
  // the hero fire.
  Frames(180);
  EXPECT_FALSE(hero->发射子弹);
}

TEST_F(TutorialTest, TheFirstSpeedUpOfTheFirstDragonGetsOneBurstDuringTheTutorialOnly) {
  struct Case {
    int stage;
    bool burst;
  };
  // The stage is the stored value of 是否引导过; 1 is the running tutorial, 2 is what it becomes when
  // the tutorial has ended.
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.stage);
    ToLevelStart(c.stage);
    龙头* head = b->all龙头.front();
    // The tutorial road's opening rush is the first speed-up.
    Frames(3);
    const auto* burst = Speed(head, "龙技能狂暴加速");
    EXPECT_EQ(burst != nullptr, c.burst);
    EXPECT_EQ(b->执行开启加速, c.burst ? 1 : 0);
    if (burst) {
      EXPECT_EQ(burst->t3, (std::pair<int, float>{1, 5.f}));
      EXPECT_LE(burst->t2, b->引导加速时间);
      // Three frames use up about 0.05 s, so the time left must lie within 0.1 s of the full
      // length.
      EXPECT_GT(burst->t2, b->引导加速时间 - 0.1f);
      // A second speed-up does not renew it.
      Frames(30);
      // By now 33 frames, about 0.55 s, are gone. A renewed burst would be back near its full time
      // and fail the limit of 0.4 s below it.
      head->龙头加速("再加速", 1, 1);
      ASSERT_NE(Speed(head, "龙技能狂暴加速"), nullptr);
      EXPECT_LT(Speed(head, "龙技能狂暴加速")->t2, b->引导加速时间 - 0.4f);
      EXPECT_EQ(b->执行开启加速, 1);
    }
  }
}

TEST_F(TutorialTest, StepFiveComesThreeAndAHalfSecondsInWithTimeStoppedAndLetsTheHeroFire) {
  ToLevelStart();
  const size_t before = overlay->shown.size();
  // 3.5 s are 210 frames: 205 fall just short of step five, and the next 10 go past it.
  Frames(205);
  EXPECT_EQ(overlay->shown.size(), before);
  EXPECT_EQ(TimeScale(), 1.f);
  Frames(10);
  ASSERT_EQ(overlay->shown.size(), before + 1);
  EXPECT_EQ(overlay->shown.back().title, "步骤五");
  EXPECT_EQ(overlay->shown.back().mask, 1);
  EXPECT_EQ(overlay->shown.back().close, 6);
  EXPECT_EQ(TimeScale(), 0.f);
  EXPECT_TRUE(overlay->swipe);
  EXPECT_EQ(stats->Steps(), (std::vector<int>{3, 4, 5}));
  EXPECT_FALSE(static_cast<bool>(b->all龙头.front()->龙头状态改变)) << "the burst's listener is gone";
  // Showing the dialogue is not enough; the hero gets to fire and time runs on only when it
  // closes.
  EXPECT_FALSE(hero->发射子弹);
  overlay->CloseLast();
  EXPECT_FALSE(hero->不要开枪);
  EXPECT_TRUE(hero->发射子弹);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(overlay->closedWindow, 1);
}

TEST_F(TutorialTest, StepFiveDoesNothingOnceThePlayerIsBackOnTheMainScreen) {
  ToLevelStart();
  const size_t before = overlay->shown.size();
  M1::Window管理器::Instance()->cur场景 = "主界面";
  // Called directly, without waiting for its timer, so it is the step's own look at the current
  // scene that holds it back.
  b->引导步骤第五步();
  EXPECT_EQ(overlay->shown.size(), before);
  EXPECT_EQ(Shown("步骤五"), 0);
}

TEST_F(TutorialTest, TheFirstHurtBringsTheFlyingSwordRescueOnce) {
  ToLevelStart();
  eng::GameObject* bubble = hero->受伤求助.Get(hero);
  ASSERT_NE(bubble, nullptr);
  hero->受伤(nullptr, 10, 属性::普, false, true);
  EXPECT_TRUE(bubble->activeSelf()) << "the hero calls for help";
  Frames(160);
  EXPECT_FALSE(bubble->activeSelf());
  ASSERT_EQ(Shown("轩辕剑"), 1);
  EXPECT_EQ(overlay->shown.back().mask, 2) << "the player closes it";
  EXPECT_EQ(TimeScale(), 0.f) << "paused under 引导云霄";
  // Step five is not due before about frame 210, so after 160 frames the flying sword's step is
  // the latest one.
  EXPECT_EQ(stats->Steps().back(), 7);
  // The rescue itself hangs on the closing: time resumes, the entries are learned, life is filled
  // up again and the icon appears.
  overlay->CloseLast();
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_EQ(b->学习词条次数[200000], 1);
  EXPECT_EQ(b->学习词条次数[200001], 2);
  EXPECT_EQ(hero->cur生命, hero->总血量);
  EXPECT_EQ(hud->swordIcon, 1);
  EXPECT_EQ(hud->swordHighlight, 1);
  EXPECT_TRUE(b->整局轩辕剑);
  EXPECT_EQ(b->整局轩辕剑飞剑次数, 2);
  EXPECT_EQ(overlay->closedWindow, 1);
  // A second hurt in the same battle brings no second call for help.
  hero->受伤(nullptr, 10, 属性::普, false, true);
  // Checked before any frame runs, because the first blow showed the bubble within the call
  // itself.
  EXPECT_FALSE(bubble->activeSelf());
  Frames(30);
  EXPECT_EQ(Shown("轩辕剑"), 1);
}

TEST_F(TutorialTest, TheFirstDragonBackingOffEndsTheTutorialOnlyWhileItRuns) {
  struct Case {
    int stage, after;
  };
  // Stage 0 stays 0 and keeps its callback, stage 1 moves on to 2, and stage 2 keeps its value but
  // still loses the callback.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(c.stage);
    ToLevelStart(c.stage);
    龙头* head = b->all龙头.front();
    ASSERT_TRUE(static_cast<bool>(head->回退完成));
    // Called as the head calls it: from a copy, since it may clear itself.
    std::function<void()> call = head->回退完成;
    call();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Store().GetInt("是否引导过", -1), c.after);
    EXPECT_EQ(static_cast<bool>(head->回退完成), c.stage == 0) << "cleared once it has done its work";
  }
}

TEST_F(TutorialTest, TheFifthChaptersFirstLevelShowsTheElementFingerToAPlayerAtLevelFive) {
  struct Case {
    int progress, level;
    bool finger;
  };
  // Level 1050 is chapter 5's normal level (key 50); 1010 is chapter 1's.
  for (const Case c : {Case{5, 1050, true}, Case{4, 1050, false}, Case{5, 1010, false}}) {
    SCOPED_TRACE(c.level);
    // One overlay serves all the cases, so the calls of the case before must go first.
    overlay->elementFinger.clear();
    User::Instance().Level进度1 = c.progress;
    b = Battle(c.level == 1050 ? 战场类型::环形 : 战场类型::以下克上);
    b->开始战场(c.level).Forget();
    Frames(2);
    // The negative cases expect an empty list: the finger must not be touched at all, not merely
    // switched off.
    EXPECT_EQ(overlay->elementFinger, c.finger ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(TutorialTest, EveryTutorialStepAndTheLevelStartReachTheMiniGameAnalytics) {
  ToLevelStart();
  // The level start: the chapter's start count, then the level with the
  // player's day (a record without a creation time is on its first).
  EXPECT_EQ(stats->Starting("普通难度开始人数"), std::vector<std::string>{"普通难度开始人数:0"});
  ASSERT_EQ(stats->values.size(), 1u);
  EXPECT_EQ(stats->values[0].first, "统计关卡开始人数");
  const std::vector<std::pair<std::string, eng::Json>> start = {{"Level", 10}, {"CTime", "x1"}, {"nCT", 1}};
  EXPECT_EQ(stats->values[0].second, start);
  // Step five, then the first hurt's flying sword.
  Frames(static_cast<int>(b->引导加速时间延迟引导 * 60) + 5);
  ASSERT_EQ(Shown("步骤五"), 1);
  // Step five stops time, so it has to be closed before the frames below can bring the rescue.
  overlay->CloseLast();
  hero->受伤(nullptr, 10, 属性::普, false, true);
  Frames(160);
  ASSERT_EQ(Shown("轩辕剑"), 1);
  overlay->CloseLast();
  // The dragon's coming out has an entry of its own here, although it adds no step_finish value to
  // the user_guide events.
  EXPECT_EQ(stats->Starting("局内完成新手引导_"),
            (std::vector<std::string>{"局内完成新手引导_系统对话欢迎:0", "局内完成新手引导_角色对话保安:0",
                                      "局内完成新手引导_出龙:0", "局内完成新手引导_系统对话左右划:0",
                                      "局内完成新手引导_引导使用飞剑:0"}));
}

}  // namespace

