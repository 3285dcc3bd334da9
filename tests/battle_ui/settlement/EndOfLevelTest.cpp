#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/hero/Player.h"
#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/战场管理.h"
#include "battle_ui/defeat/失败界面.h"
#include "battle_ui/settlement/Comp功能解锁.h"
#include "battle_ui/settlement/结算出口.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Seam.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/ui/UiQuery.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/storage/SettingsStore.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "config/neighbours/引导界面接口.h"
#include "progression/character_screen/装备界面.h"
#include "progression/progression层.h"
#include "startup/startup层.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/widgets/Comp奖励Icon.h"

// The end of a level as the player meets it: the revive offer and the
// settlement windows, driven by presses on their buttons.
namespace {

using test::UiDriver;

class EndOfLevelTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    startup层::安装();
    progression层::安装();
    Host(eng::AdAnswer::Success);
    M0::Boot::Instance()->广告播放界面 = "广告加载";
    Frames(1);
  }
  void Host(eng::AdAnswer a) {
    auto h = std::make_unique<eng::DesktopHost>(dir_.path());
    host_ = h.get();
    h->SetAdBehaviour(a, 0, true);
    h->SetQuitOnExit(false);
    ctx().Service<eng::HostService>().SetBridge(std::move(h));
  }
  // A battlefield on the level with kills of 100 carriages.
  战场管理* On(int level, int kills) {
    战场管理* b = Battle();
    b->Cur关卡Data = 关卡配置::Instance()->FindId(level);
    b->CurLevel = level;
    b->all车厢总数 = 100;
    b->车厢击杀数量 = kills;
    return b;
  }
  template <class T>
  static T* Win(const std::string& name) {
    return M1::Window管理器::Instance()->getWindow<T>(name);
  }
  static bool Open(BaseWindow* w) { return w && w->gameObject()->activeInHierarchy(); }
  static bool Press(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    return true;
  }
  // The revives shown: the text "{0}/3" and its parameter.
  static std::string Left(失败界面* w) {
    auto* t = w->剩余次数.Get(w);
    if (!t || t->词条ID != "{0}/3" || t->参数s.empty()) return "";
    return t->参数s.front().t1;
  }
  bool Paused() const { return ctx().time().timeScale() == 0.f; }
  // Frames until the cells have come in.
  void UntilCells(结算界面* w) {
    for (int k = 0; k < 600 && !w->奖励出现完(); ++k) Frames(1);
    ASSERT_TRUE(w->奖励出现完());
  }
  // The host calls recorded so far that mention the text.
  long Calls(const std::string& part) const {
    long n = 0;
    for (const std::string& line : host_->recordedCalls()) n += line.find(part) != std::string::npos;
    return n;
  }
  test::TempDir dir_;
  eng::DesktopHost* host_ = nullptr;
};

// The main screen as the settlement's returns reach it.
struct 记录主界面 : 主界面接口 {
  std::vector<std::string> calls;
  void 最新章节() override { calls.push_back("最新章节"); }
  void 跳转章节(const 关卡Data& d) override { calls.push_back("跳转章节 " + std::to_string(d.Id)); }
  void 挑战失败归来(const 关卡Data& d, bool) override { calls.push_back("失败归来 " + std::to_string(d.Id)); }
  bool 打开新功能解锁界面(int f) override {
    calls.push_back("新功能 " + std::to_string(f));
    return true;
  }
  void 显示简单手指(const std::string& k) override { calls.push_back("手指 " + k); }
  void 打开武器升级(int id) override { calls.push_back("武器升级 " + std::to_string(id)); }
};
struct 记录Top栏 : Top栏接口 {
  std::vector<std::string>* calls = nullptr;
  // The character tab opens the real character screen when unlocked.
  bool 角色解锁 = false;
  void 点击武器按钮() override { calls->push_back("武器按钮"); }
  bool 点击挑战解锁() override {
    calls->push_back("挑战按钮");
    return true;
  }
  bool 点击角色解锁() override {
    calls->push_back("角色按钮");
    if (角色解锁) M1::Window管理器::Instance()->OpenWindow<装备界面>();
    return 角色解锁;
  }
};

// The tutorial overlay as the jumps reach it: what it focused and showed.
struct 记录引导 : 引导界面接口, 引导窗口接口 {
  std::vector<std::string>* calls = nullptr;
  eng::Image* focused = nullptr;
  引导界面接口* GetWindow() override { return this; }
  引导界面接口* OpenWindow() override { return this; }
  void SetUp(const std::string& t, const std::string&, const std::string&, int, int, std::function<void()>,
             std::function<void()>) override {
    calls->push_back("对话 " + t);
  }
  void 聚焦(eng::Image* img) override {
    focused = img;
    calls->push_back("聚焦");
  }
  void 设置角色升级天赋引导手指状态(bool b) override { calls->push_back(b ? "天赋手指" : "天赋手指关"); }
  void 设置蒙版状态(int) override {}
  void 播放睁眼(std::function<void()>) override {}
  void 设置角色系统弱引导状态(bool) override {}
  void 设置角色装备弱引导手指状态(bool) override {}
  void 设置角色穿上装备弱引导手指状态(bool) override {}
  void 设置武器升级引导手指状态(bool) override {}
  void 设置主线任务引导手指状态(bool) override {}
  void 设置战场五行克制弱引导状态(bool) override {}
  void 设置太难了连续失败弱引导状态(bool, bool) override {}
  bool 角色系统弱引导显示中() const override { return false; }
  bool 显示中() const override { return true; }
};

// ---- the revive offer ----

TEST_F(EndOfLevelTest, TheRevivesLeftCountDownAndTheLastDeathGoesToTheLossSettlement) {
  战场管理* b = On(1010, 20);
  b->失败限制次数 = 1;
  b->主角死亡(nullptr);
  auto* w = Win<失败界面>("失败界面");
  ASSERT_TRUE(Open(w));
  EXPECT_EQ(Left(w), "3");
  EXPECT_TRUE(Paused());
  // Giving up opens the loss settlement, not the win's.
  ASSERT_TRUE(Press(w->放弃按钮.Get(w)));
  EXPECT_FALSE(Open(w));
  EXPECT_TRUE(Open(Win<结算界面>("结算界面失败")));
  EXPECT_EQ(Win<结算界面>("结算界面"), nullptr);
  Win<结算界面>("结算界面失败")->CloseWindow();
  // With one failure allowed the second death settles at once.
  b->主角死亡(nullptr);
  EXPECT_FALSE(Open(w));
  EXPECT_TRUE(Open(Win<结算界面>("结算界面失败")));
}

TEST_F(EndOfLevelTest, ARevivedHeroFightsOnAndAFailedAdLeavesTheOfferOpen) {
  战场管理* b = On(1010, 20);
  b->当前失败次数 = 1;
  Host(eng::AdAnswer::Fail);
  b->主角死亡(nullptr);
  auto* w = Win<失败界面>("失败界面");
  EXPECT_EQ(Left(w), "2");
  ASSERT_TRUE(Press(w->复活按钮.Get(w)));
  Frames(30);
  EXPECT_TRUE(Open(w)) << "a failed ad leaves the window";
  EXPECT_TRUE(Paused());
  Host(eng::AdAnswer::Success);
  ASSERT_TRUE(Press(w->复活按钮.Get(w)));
  Frames(30);
  EXPECT_FALSE(Open(w));
  EXPECT_FALSE(Paused());
  EXPECT_EQ(User::Instance().Get一局广告已播放次数("失败复活"), 1);
}

TEST_F(EndOfLevelTest, GivingUpADungeonOpensTheDungeonSettlement) {
  战场管理* b = On(10000, 30);
  b->副本Id = 10000;
  b->主角死亡(nullptr);
  ASSERT_TRUE(Press(Win<失败界面>("失败界面")->放弃按钮.Get(Win<失败界面>("失败界面"))));
  auto* s = Win<结算界面>("结算界面失败");
  ASSERT_TRUE(Open(s));
  EXPECT_TRUE(s->b副本);
  EXPECT_EQ(User::Instance().Get关卡进度(10000), 30) << "dungeons keep their progress by id";
}

TEST_F(EndOfLevelTest, HomeFromTheOfferRunsAtNormalSpeedOnTheLaunchSceneWithoutAMainScreen) {
  ctx().scenes().Register("启动", [](eng::Scene&) {});
  战场管理* b = On(1010, 20);
  b->游戏倍数 = 2;
  b->主角死亡(nullptr);
  ASSERT_TRUE(Press(Win<失败界面>("失败界面")->主页按钮.Get(Win<失败界面>("失败界面"))));
  Frames(120);
  EXPECT_EQ(ctx().scenes().activeSceneName(), "启动");
  EXPECT_EQ(ctx().time().timeScale(), 1.f);
  EXPECT_EQ(User::Instance().Get关卡进度(10), 0) << "no settlement on the way home";
}

// ---- the settlement ----

TEST_F(EndOfLevelTest, AWinWritesTheChapterTheBestProgressAndTheFirstClearOnce) {
  User::Instance().Level进度1 = 1;
  On(1010, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  ASSERT_TRUE(Open(w));
  EXPECT_TRUE(Paused());
  EXPECT_EQ(User::Instance().Level进度1, 2);
  EXPECT_EQ(User::Instance().Get关卡进度(10), 100);
  EXPECT_TRUE(User::Instance().一局广告数量.empty());
  UntilCells(w);
  Frames(60);
  ASSERT_FALSE(w->奖励Icons.empty()) << "the level's reward shows in cells";
  for (Comp奖励Icon* c : w->奖励Icons) EXPECT_GT(c->transform().localScale().x, 0.9f) << "every cell came in";
  // Winning an earlier chapter again leaves the current one.
  User::Instance().Level进度1 = 4;
  w->Set结算(true);
  EXPECT_EQ(User::Instance().Level进度1, 4);
}

TEST_F(EndOfLevelTest, ALossGrantsItsShareShowsTheSuggestedWeaponAndDoublingGrantsExactlyThatOnce) {
  On(1010, 37);
  UserHelp& help = UserHelp::Instance();
  const int gold = help.Get货币(货币枚举::金币);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(false));
  auto* w = Win<结算界面>("结算界面失败");
  ASSERT_TRUE(Open(w));
  EXPECT_EQ(User::Instance().Get关卡进度(10), 37);
  EXPECT_TRUE(eng::UiQuery::IsActive(w->提升节点.Get(w)));
  UntilCells(w);
  int shown = 0;
  for (Comp奖励Icon* c : w->奖励Icons)
    if (c->类型 == 奖励类型::货币 && c->item == 0) shown += c->奖励数量;
  const int granted = help.Get货币(货币枚举::金币) - gold;
  EXPECT_EQ(granted, shown) << "the cells show what was granted";
  ASSERT_TRUE(eng::UiQuery::IsActive(w->双倍Obj.Get(w)));
  ASSERT_TRUE(Press(w->双倍Obj.Get(w)));
  Frames(120);
  EXPECT_EQ(help.Get货币(货币枚举::金币) - gold, 2 * granted) << "the double grants exactly what was granted";
  EXPECT_FALSE(eng::UiQuery::IsActive(w->双倍Obj.Get(w))) << "once only";
  EXPECT_TRUE(eng::UiQuery::IsActive(w->分享Obj.Get(w)));
  for (Comp奖励Icon* c : w->奖励Icons) EXPECT_GT(c->transform().localScale().x, 0.9f) << "the cells came in again";
}

TEST_F(EndOfLevelTest, TwoTapsOnRetrySpendTheStaminaOnce) {
  On(1010, 20);
  User::Instance().保存D(2, 30);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(false));
  auto* w = Win<结算界面>("结算界面失败");
  UntilCells(w);
  eng::GameObject* retry = w->重新开始按钮.Get(w);
  ASSERT_TRUE(Press(retry));
  w->重新开始OnClick();
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::体力), 27);
}

TEST_F(EndOfLevelTest, TapsOnNextLevelWhileItIsOnItsWaySpendTheStaminaOnce) {
  User::Instance().Level进度1 = 3;
  On(1010, 100);
  User::Instance().保存D(2, 30);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  UntilCells(w);
  w->下一关OnClic();
  w->下一关OnClic();
  Frames(120);
  w->下一关OnClic();
  Frames(120);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::体力), 27);
}

// A level that unlocks two weapons (寒冰剑 and, for this test, 毒剑) and the
// first companion seat; the chapter reached reveals the hero feature.
TEST_F(EndOfLevelTest, AFirstRevealGrantsEveryWeaponOfTheLevelWithoutTheWeaponText) {
  for (const auto& w : 武器单独配置::Instance()->GetData())
    if (w->武器ID == 5000) w->获得条件 = 20;
  User::Instance().Level进度1 = 2;
  On(1020, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(3000));
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(5000)) << "a reveal plays: every weapon of the level comes";
  EXPECT_EQ(store().GetInt("Kavo引导角色功能", 0), 1);
  EXPECT_TRUE(w->是否解锁小师妹功能) << "the first companion";
  Comp功能解锁* weapon = w->各个功能解锁.front().t2.Get(w);
  EXPECT_NE(weapon->描述文本.Get(weapon)->词条ID, "武器解锁:{0}");
  Comp功能解锁* hero = w->各个功能解锁[1].t2.Get(w);
  Frames(60);
  EXPECT_TRUE(hero->gameObject()->activeSelf()) << "the reveal plays after its delay";
  EXPECT_GE(hero->阶段(), 1);
}

TEST_F(EndOfLevelTest, WithoutARevealOnlyTheFirstWeaponComesAndItsNameIsShown) {
  for (const auto& w : 武器单独配置::Instance()->GetData())
    if (w->武器ID == 5000) w->获得条件 = 20;
  store().SetInt("Kavo引导角色功能", 1);
  User::Instance().Level进度1 = 2;
  On(1020, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(3000));
  EXPECT_FALSE(UserHelp::Instance().Get拥有武器(5000)) << "the next weapon comes with a later win";
  Comp功能解锁* card = w->各个功能解锁.front().t2.Get(w);
  auto* text = card->描述文本.Get(card);
  EXPECT_EQ(text->词条ID, "武器解锁:{0}");
  ASSERT_FALSE(text->参数s.empty());
  EXPECT_EQ(text->参数s.front().t1, "寒冰剑");
}

TEST_F(EndOfLevelTest, TheFirstClearAloneReportsTheResourcesThatRose) {
  On(1010, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  const long first = Calls("level_pass_first");
  EXPECT_GE(first, 1) << "the gold the first clear brought";
  EXPECT_EQ(Calls("end_game_level"), 1);
  Win<结算界面>("结算界面")->Set结算(true);
  EXPECT_EQ(Calls("level_pass_first"), first) << "a later win sends none";
  EXPECT_EQ(Calls("end_game_level"), 2);
}

TEST_F(EndOfLevelTest, TodaysDoublingsUsedUpOfferTheShareInstead) {
  User::Instance().当日广告数量.push_back({"双倍奖励", 3});
  On(1010, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  EXPECT_FALSE(eng::UiQuery::IsActive(w->双倍Obj.Get(w)));
  EXPECT_TRUE(eng::UiQuery::IsActive(w->分享Obj.Get(w)));
}

TEST_F(EndOfLevelTest, ADungeonIsSettledByItsIdWithoutDoubling) {
  战场管理* b = On(10000, 100);
  b->副本Id = 10000;
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().副本结算(true, 10000));
  auto* w = Win<结算界面>("结算界面");
  EXPECT_TRUE(w->b副本);
  EXPECT_EQ(User::Instance().Get关卡进度(10000), 100);
  EXPECT_FALSE(eng::UiQuery::IsActive(w->双倍Obj.Get(w)));
  EXPECT_TRUE(eng::UiQuery::IsActive(w->分享Obj.Get(w)));
  UntilCells(w);
  EXPECT_FALSE(w->奖励Icons.empty()) << "the dungeon's clear reward";
}

// Where the returns land: the next chapter after a normal win, the level
// itself after a loss (a failed attempt counted), the newest chapter after
// a dungeon (none counted); the companion is announced.
TEST_F(EndOfLevelTest, TheWaysHomeLandWhereTheResultSays) {
  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  struct Case {
    int level;
    bool win;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {1010, true, {"跳转章节 1020"}},
      {1010, false, {"跳转章节 1010", "失败归来 1010"}},
      {10000, false, {"最新章节"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    记录主界面 main;
    auto reg = eng::Seam<主界面接口>::Install(main);
    战场管理* b = On(c.level, c.win ? 100 : 30);
    if (c.level > 9999) b->副本Id = c.level;
    b->游戏倍数 = 2;
    ASSERT_TRUE(c.level > 9999 ? eng::Seam<结算界面接口>::Get().副本结算(c.win, c.level)
                               : eng::Seam<结算界面接口>::Get().Set结算(c.win));
    auto* w = Win<结算界面>(c.win ? "结算界面" : "结算界面失败");
    UntilCells(w);
    eng::LogCapture log;
    ASSERT_TRUE(Press(w->主页按钮.Get(w)));
    Frames(120);
    EXPECT_EQ(ctx().scenes().activeSceneName(), "主界面");
    EXPECT_EQ(ctx().time().timeScale(), 1.f);
    EXPECT_EQ(main.calls, c.calls);
    // The reward cells go with the scene: no pool record is found wrong.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.second.find("记录不对"), std::string::npos) << e.second;
  }
}

// The suggested weapon's details: home, the weapon tab, its upgrade window.
TEST_F(EndOfLevelTest, TheSuggestedWeaponLeadsToItsUpgradeOnTheMainScreen) {
  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  记录主界面 main;
  记录Top栏 bar;
  bar.calls = &main.calls;
  auto r1 = eng::Seam<主界面接口>::Install(main);
  auto r2 = eng::Seam<Top栏接口>::Install(bar);
  On(1010, 30);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(false));
  auto* w = Win<结算界面>("结算界面失败");
  UntilCells(w);
  ASSERT_TRUE(Press(w->武器详情按钮.Get(w)));
  Frames(120);
  EXPECT_EQ(main.calls, (std::vector<std::string>{"跳转章节 1010", "武器按钮", "武器升级 1000"}));
}

// The loss panel's weapon button and the reveal cards' "have a look"
// buttons go home, then to their feature.
TEST_F(EndOfLevelTest, TheJumpButtonsGoHomeAndThenToTheirScreen) {
  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  struct Case {
    bool win;
    // A reveal card's feature, or none for the loss panel's weapon button.
    int feature;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {false, -1, {"跳转章节 1010", "武器按钮", "手指 Kavo武器升级1"}},
      {true, static_cast<int>(功能解锁::武器解锁), {"跳转章节 1020", "武器按钮"}},
      {true, static_cast<int>(功能解锁::副本2), {"跳转章节 1020", "挑战按钮"}},
      {true, static_cast<int>(功能解锁::困难模式), {"跳转章节 1020", "手指 Kavo提示困难"}},
      {true, static_cast<int>(功能解锁::噩梦模式), {"跳转章节 1020", "手指 Kavo提示噩梦"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    记录主界面 main;
    记录Top栏 bar;
    bar.calls = &main.calls;
    auto r1 = eng::Seam<主界面接口>::Install(main);
    auto r2 = eng::Seam<Top栏接口>::Install(bar);
    On(1010, c.win ? 100 : 30);
    ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(c.win));
    auto* w = Win<结算界面>(c.win ? "结算界面" : "结算界面失败");
    UntilCells(w);
    eng::GameObject* button = w->强化武器按钮.Get(w);
    if (c.feature >= 0) {
      // The first win reveals the weapons' card: its button is tapped once
      // it has come in again. The other cards are shown as a reveal leaves them.
      Frames(150);
      for (auto& e : w->各个功能解锁) {
        if (static_cast<int>(e.t1) != c.feature) continue;
        Comp功能解锁* card = e.t2.Get(w);
        ASSERT_NE(card, nullptr);
        card->gameObject()->SetActive(true);
        button = card->按钮.Get(card);
        ASSERT_NE(button, nullptr);
        button->SetActive(true);
      }
      // Laid out as after its reveal.
      Frames(1);
    }
    ASSERT_TRUE(Press(button));
    // The return, its jump and the transition's exit.
    Frames(240);
    EXPECT_EQ(main.calls, c.calls);
  }
}

// The upgrade jump opens the character tab, points at the track, focuses
// the overlay on the attack track's picture and says why; with the tab
// locked there is no screen to focus on and the rest still runs.
TEST_F(EndOfLevelTest, TheUpgradeJumpFocusesOnTheCharacterScreensAttackTrack) {
  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  for (bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked);
    记录主界面 main;
    记录Top栏 bar;
    记录引导 overlay;
    bar.calls = overlay.calls = &main.calls;
    bar.角色解锁 = unlocked;
    auto r1 = eng::Seam<主界面接口>::Install(main);
    auto r2 = eng::Seam<Top栏接口>::Install(bar);
    auto r3 = eng::Seam<引导窗口接口>::Install(overlay);
    On(1010, 30);
    ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(false));
    auto* w = Win<结算界面>("结算界面失败");
    UntilCells(w);
    ASSERT_TRUE(Press(w->升级按钮.Get(w)));
    Frames(240);
    if (unlocked) {
      EXPECT_EQ(main.calls,
                (std::vector<std::string>{"跳转章节 1010", "角色按钮", "天赋手指", "聚焦", "对话 升级等级对话"}));
      auto* screen = Win<装备界面>("装备界面");
      ASSERT_NE(screen, nullptr);
      EXPECT_NE(overlay.focused, nullptr);
      EXPECT_EQ(overlay.focused, screen->攻击属性Img.Get(screen));
      // The screen stands on the loading canvas in this bare main scene: it
      // would outlive the next battle's scene.
      eng::Destroy(screen->gameObject());
    } else {
      EXPECT_EQ(main.calls, (std::vector<std::string>{"跳转章节 1010", "角色按钮", "天赋手指", "对话 升级等级对话"}));
    }
  }
}

// The preview button plays the reveal of the template's chapter: its small
// card at rest, its large card growing, holding, then flying off.
TEST_F(EndOfLevelTest, ThePreviewButtonPlaysTheRevealOfItsChapter) {
  On(1010, 100);
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  UntilCells(w);
  Comp功能解锁* small = nullptr;
  for (auto& e : w->各个功能解锁)
    if (e.t3 == w->level模拟) small = e.t2.Get(w);
  ASSERT_NE(small, nullptr);
  Comp功能解锁* big = nullptr;
  for (auto& e : w->各个功能大解锁)
    if (e.t1 == 功能解锁::困难模式) big = e.t2.Get(w);
  ASSERT_NE(big, nullptr);
  ASSERT_TRUE(Press(w->预览解锁按钮.Get(w)));
  Frames(2);
  EXPECT_TRUE(small->gameObject()->activeInHierarchy());
  EXPECT_TRUE(big->gameObject()->activeInHierarchy());
  for (auto& e : w->各个功能解锁) {
    if (e.t2.Get(w) != small) {
      EXPECT_FALSE(e.t2.Get(w)->gameObject()->activeSelf()) << cfg::EnumText(e.t1);
    }
  }
  // Grown after 0.5 s, still there while it holds, gone after the flight.
  Frames(40);
  EXPECT_NEAR(big->transform().localScale().x, 1.f, 1e-3);
  Frames(12);
  EXPECT_NEAR(big->transform().localScale().x, 1.f, 1e-3);
  Frames(60);
  EXPECT_NEAR(big->transform().localScale().x, 0.f, 1e-3);
}

TEST_F(EndOfLevelTest, TheTutorialsFirstLevelGoesOnByItself) {
  战场管理* b = On(0, 100);
  b->引导第一关 = true;
  ASSERT_TRUE(eng::Seam<结算界面接口>::Get().Set结算(true));
  auto* w = Win<结算界面>("结算界面");
  UntilCells(w);
  EXPECT_FALSE(b->引导第一关);
  EXPECT_EQ(store().GetInt("是否引导过", 0), 0);
  Frames(3 * 60 + 10);
  EXPECT_EQ(store().GetInt("是否引导过", 0), 2) << "the next level was asked for";
}

TEST_F(EndOfLevelTest, TheRevealCardPlaysItsStagesWithoutItsOptionalParts) {
  eng::GameObject* g = eng::GameObject::Create("卡");
  auto* card = g->AddComponent<Comp功能解锁>();
  bool called = false;
  card->出现效果([&called] { called = true; });
  Frames(120);
  EXPECT_EQ(card->阶段(), 3);
  EXPECT_FALSE(called);
  Frames(5 * 60);
  EXPECT_TRUE(called) << "five seconds after the last parts";
}

}  // namespace
