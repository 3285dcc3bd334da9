/*
 * Plays level 1010 with different User progress and checks the HUD's skill buttons, 2x speed,
 * skill window and shapeshift card, through clicks on the screen or direct calls to the handlers.
 * Start brings up the battle and the HUD, which the tests then reach through b and hud. Several
 * tests watch the clock's scale, which pauses and popups take to 0, beside the battle's 游戏倍数,
 * which holds the chosen speed. Spent uses are kept outside the HUD, in User and UserHelp, so they
 * are checked there as well as on the buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/hero/Player.h"
#include "battle/weapon/保安武器.h"
#include "battle/战场管理.h"
#include "battle_ui/battle_popups/倍数加速提示.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/hud/主动技能.h"
#include "battle_ui/hud/战场Ui.h"
#include "battle_ui/hud/系统技能界面.h"
#include "config/level_tables/关卡配置.h"
#include "startup/host_bridge/JsHelp.h"
#include "core/boot/Boot.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/hero_skills/Comp换形技能.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/ui层.h"

namespace {

class SkillsAndSpeedTest : public test::BattleUiTest {
 protected:
  // Changes to User that a test needs are made before this call, so that the battle and HUD come
  // up with them. The 120 frames let the intro finish, which puts the time scale back to 1.
  void Start() {
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1010).Forget();
    Frames(120);
    hud = M1::Window管理器::Instance()->getWindow<战场Ui>("战场Ui");
    ASSERT_NE(hud, nullptr);
  }
  float Scale() { return ctx().time().timeScale(); }
  // The count label's text id and its last parameter.
  std::string CountText() {
    // Joins id and number, as in "剩余:{0}次|3", so that one comparison catches a wrong text as well
    // as a wrong count. Without parameters nothing follows the bar, and without a label the result
    // is empty.
    auto* t = hud->倍数2次数.Get(hud);
    if (!t) return "";
    return t->词条ID + "|" + (t->参数s.empty() ? "" : t->参数s.back().t1);
  }
  战场管理* b = nullptr;
  战场Ui* hud = nullptr;
};

TEST_F(SkillsAndSpeedTest, GuardSkillButtonsAppearOnceUnlockedAndTheFirstUseIsFreeAndKept) {
  User::Instance().完成关卡进度(30, 100);
  Start();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  int shown = 0;
  主动技能* first = nullptr;
  for (const auto& r : hud->List系统技能)
    if (主动技能* s = r.Get(hud); s && s->gameObject()->activeSelf()) {
      ++shown;
      if (!first) first = s;
    }
  int active = 0;
  for (保安武器* w : hero->主动技能) active += w && w->有效;
  // The HUD has a fixed list of buttons, so the smaller number decides: three active skills with
  // two buttons show two, one active skill shows one.
  EXPECT_EQ(shown, std::min<int>(active, static_cast<int>(hud->List系统技能.size())));
  if (!first) GTEST_SKIP() << "no guard skill reached at this system level";
  EXPECT_TRUE(first->免费);
  // The button's mark is noted before the click and must turn up in User's Reward序号 afterwards,
  // which is where the spent free use is kept.
  const int mark = first->免费标识;
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(first->gameObject()));
  const auto& marks = User::Instance().Reward序号;
  EXPECT_NE(std::find(marks.begin(), marks.end(), mark), marks.end());
  EXPECT_FALSE(first->免费) << "the next use needs an ad";
  EXPECT_TRUE(first->视频图标.Get(first)->activeSelf());
}

TEST_F(SkillsAndSpeedTest, NoSkillButtonsBeforeLevel30IsCleared) {
  Start();
  for (const auto& r : hud->List系统技能) {
    if (主动技能* s = r.Get(hud)) {
      EXPECT_FALSE(s->gameObject()->activeSelf());
    }
  }
}

TEST_F(SkillsAndSpeedTest, TwoTimesSpeedUsesTheDaysFreeUsesThenToggles) {
  Start();
  EXPECT_EQ(CountText(), "剩余:{0}次|3");
  hud->Set2倍数OnClick();
  EXPECT_TRUE(hud->倍数2);
  EXPECT_EQ(Scale(), 2.f);
  EXPECT_EQ(b->游戏倍数, 2.f);
  EXPECT_TRUE(b->这局加速);
  EXPECT_EQ(CountText(), "剩余:{0}次|2");
  // Switching on took one of the three uses. Switching off and on again must take none, so the
  // count checked below is still one.
  hud->Set2倍数OnClick();
  EXPECT_EQ(Scale(), 1.f);
  // Granted for the battle: no popup, no count.
  hud->Set2倍数OnClick();
  EXPECT_EQ(Scale(), 2.f);
  // This counter holds the uses spent, not those left: 1 spent out of 3 agrees with the label's 2.
  EXPECT_EQ(UserHelp::Instance().Get当日限次(倍数加速提示::免费键), 1);
  // Pausing during 2x resumes at normal speed.
  hud->暂停按钮();
  hud->暂停按钮();
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(SkillsAndSpeedTest, WithoutFreeUsesThePopupHoldsThePauseUntilClosed) {
  Start();
  // Spends the day's three free uses directly in UserHelp, past the HUD, so 更新2倍数速度 is called to
  // bring the label down to 0.
  for (int k = 0; k < 3; ++k) UserHelp::Instance().当日保存限次(倍数加速提示::免费键);
  hud->更新2倍数速度();
  EXPECT_EQ(CountText(), "剩余:{0}次|0");
  hud->Set2倍数OnClick();
  auto* popup = M1::Window管理器::Instance()->getWindow<倍数加速提示>("倍数加速提示");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 0.f);
  EXPECT_FALSE(hud->倍数2);
  // Leaving the popup without the speed-up must still release its pause, and the battle goes on at
  // 1 because 2x was never switched on.
  popup->不加速度推出();
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(SkillsAndSpeedTest, TheShapeshiftTalentStartsInCooldownOnScaledTime) {
  Start();
  EXPECT_GT(hud->fcur天赋技能冷却, 0.f);
  const float before = hud->fcur天赋技能冷却;
  // Pauses through a named hold instead of writing the time scale, and lifts it later under the
  // same name.
  M0::Boot::Instance()->SetTime0("测试", 0);
  Frames(60);
  EXPECT_FLOAT_EQ(hud->fcur天赋技能冷却, before) << "paused, the cooldown stands";
  M0::Boot::Instance()->SetTime0("测试", 1);
  Frames(60);
  EXPECT_LT(hud->fcur天赋技能冷却, before);
  hud->使用换形天赋();
  EXPECT_EQ(UserHelp::Instance().Get每局限次("免费天赋技能"), 0) << "during the cooldown only a toast";
}

TEST_F(SkillsAndSpeedTest, TheSkillWindowListsEverySkillHoldsThePauseAndAFreeUseReportsAndClosesIt) {
  User::Instance().完成关卡进度(30, 100);
  Start();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  if (hero->主动技能.empty()) GTEST_SKIP() << "no guard skill at this system level";
  // Both the battle's speed and the clock are set to 2, since closing the skill window is expected
  // to return to the battle's speed, whereas the pause button returns to 1.
  b->游戏倍数 = 2;
  ctx().time().set_timeScale(2);
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(hud->系统技能按钮.Get(hud)));
  auto* w = M1::Window管理器::Instance()->getWindow<系统技能界面>("系统技能界面");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isOpen);
  EXPECT_EQ(Scale(), 0.f) << "paused under its key";
  // The window has a fixed number of cards: with two skills and four cards, the first two show and
  // the others stay hidden.
  const size_t n = std::min(hero->主动技能.size(), w->技能1.size());
  for (size_t i = 0; i < w->技能1.size(); ++i) {
    主动技能* card = w->技能1[i].Get(w);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject()->activeSelf(), i < n) << i;
    // From n on the hero may have no skill at this index, so a hidden card is not compared with
    // one.
    if (i >= n) continue;
    EXPECT_EQ(card->cur武器, hero->主动技能[i]);
    EXPECT_EQ(card->灰色.Get(card)->activeSelf(), !hero->主动技能[i]->有效) << "inactive ones show grey";
  }
  // One card alone.
  hud->打开指定系统技能(static_cast<int>(n - 1));
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(w->技能1[i].Get(w)->gameObject()->activeSelf(), i == n - 1);
  // Opening the full list again has to bring back the first card, which is the one clicked below.
  hud->打开系统技能界面();
  Frames(40);  // the open preset ends
  主动技能* first = w->技能1[0].Get(w);
  ASSERT_TRUE(first->免费);
  // The event log is shared and keeps growing, so its length before the click marks where this
  // use's own events begin.
  const size_t before = startup::JsHelp::已形成事件().size();
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(first->gameObject()));
  Frames(30);
  EXPECT_FALSE(w->isOpen) << "a use closes the window";
  EXPECT_EQ(Scale(), 2.f) << "and the battle goes on at its speed";
  std::vector<startup::JsHelp::事件> sent(startup::JsHelp::已形成事件().begin() + static_cast<long>(before),
                                         startup::JsHelp::已形成事件().end());
  // The order matters as well as the number: the free-use event comes first, then the one whose
  // JSON carries the details.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].key, "275") << "a free use on a normal level of chapter 1";
  EXPECT_EQ(sent[1].key, "40007");
  EXPECT_NE(sent[1].json.find(R"("Free":"1")"), std::string::npos) << sent[1].json;
  EXPECT_NE(sent[1].json.find(R"("Level":)" + std::to_string(b->Cur关卡Data->关卡序号)), std::string::npos)
      << sent[1].json;
  // A paid use whose ad fails (no ad service here) reports nothing and keeps the window.
  hud->打开系统技能界面();
  Frames(40);
  // The free use was spent in the first click, and opening the window again must not give it back.
  ASSERT_FALSE(first->免费);
  const size_t after = startup::JsHelp::已形成事件().size();
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(first->gameObject()));
  Frames(5);
  EXPECT_EQ(startup::JsHelp::已形成事件().size(), after);
  EXPECT_TRUE(w->isOpen);
}

// The shapeshift button carries the hero's active skill as the hero has it;
// a hero without one shows its first rank locked, a hero without any such
// row no card.
TEST_F(SkillsAndSpeedTest, TheShapeshiftCardShowsTheHerosActiveSkill) {
  struct Case {
    int hero, level;  // level < 0: the hero is not owned
    bool shown, locked, learned;
    const char* name;
  } cases[] = {{100, 4, true, false, true, "警棍横扫"},
               {300, 0, true, false, true, "熊猫翻滚"},
               {200, -1, true, true, false, "篮球风暴"},
               {999, -1, false, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    User::Instance().CurUser = c.hero;
    // User keeps its values from one round to the next, so the levels are cleared first. An entry
    // with level 0, as for hero 300, still counts as owned; only a hero without an entry is not.
    User::Instance().UserLevel.clear();
    if (c.level >= 0) User::Instance().UserLevel = {{c.hero, c.level}};
    Start();
    Comp换形技能* card = hud->换形天赋技能.Get(hud);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject()->activeSelf(), c.shown);
    // A locked card has a name and an icon to show but no learned entry behind it, so hero 200
    // expects a visible card together with a null pointer.
    EXPECT_EQ(hud->已学习主动的词条 != nullptr, c.learned);
    if (!c.shown) continue;
    ASSERT_NE(card->技能名字.Get(card), nullptr);
    EXPECT_EQ(card->技能名字.Get(card)->词条ID, c.name);
    EXPECT_EQ(card->锁Obj.Get(card)->activeSelf(), c.locked);
    EXPECT_NE(card->Icon.Get(card)->sprite(), nullptr);
  }
}

}  // namespace
