#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/体力弹窗接口.h"
#include "battle/neighbours/加载管理接口.h"
#include "battle/neighbours/失败界面接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/战场管理.h"
#include "battle/战斗场景.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/小游戏统计记录.h"

namespace {

// Records each request for the defeat window and answers true, as a window that opened would.
struct Defeat : 失败界面接口 {
  std::vector<int> shown;  // the count handed to 设置剩余次数
  bool 打开(int n) override {
    shown.push_back(n);
    return true;
  }
};

// Keeps the two kinds of settlement apart: normal holds win or loss alone, dungeon holds it
// together with the dungeon's id. A test can then check that the other list stayed empty.
struct Settlement : 结算界面接口 {
  std::vector<bool> normal;
  std::vector<std::pair<bool, int>> dungeon;
  bool Set结算(bool b) override {
    normal.push_back(b);
    return true;
  }
  bool 副本结算(bool b, int id) override {
    dungeon.push_back({b, id});
    return true;
  }
};

struct Panels : 词条选择界面接口 {
  int closed = 0;
  std::vector<词条面板请求> asked;
  bool 关闭词条选择界面() override {
    ++closed;
    return true;
  }
  bool 打开词条选择(const 词条面板请求& r) override {
    asked.push_back(r);
    return true;
  }
};

// transitions keeps the flags in call order, true when the transition opens and false when it
// closes. failed keeps the callback the battle installs, so a test can see that one is in place.
struct Loading : 加载管理接口 {
  std::vector<std::string> bundles;
  std::vector<bool> transitions;
  std::function<void()> failed;
  void 转场2(bool b) override { transitions.push_back(b); }
  void 检查需要下载ab包(const std::string& n) override { bundles.push_back(n); }
  void Set动态加载失败触发(std::function<void()> c) override { failed = std::move(c); }
};

// Stores the action instead of running it, so the test decides when the purchase is done.
struct Stamina : 体力弹窗接口 {
  std::vector<std::function<void()>> actions;
  bool SetUp(std::function<void()> a) override {
    actions.push_back(std::move(a));
    return true;
  }
};

struct MainScreen : 主界面接口 {
  int newest = 0;
  std::vector<int> chapters;
  void 最新章节() override { ++newest; }
  void 跳转章节(const 关卡Data& d) override { chapters.push_back(d.Id); }
};

class EndOfBattleTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hudReg = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
    defeat = Own<失败界面接口>(std::make_unique<Defeat>(), defeatReg);
    settle = Own<结算界面接口>(std::make_unique<Settlement>(), settleReg);
    panels = Own<词条选择界面接口>(std::make_unique<Panels>(), panelReg);
    loading = Own<加载管理接口>(std::make_unique<Loading>(), loadingReg);
    战斗日志::监听([this](const std::string& l) { events.push_back(l); });
    UserHelp::Instance().获得货币(货币枚举::体力, 30);
  }

  template <class I, class T>
  static T* Own(std::unique_ptr<T> p, typename eng::Seam<I>::Registration& reg) {
    T* raw = p.get();
    reg = eng::Seam<I>::Install(std::move(p));
    return raw;
  }

  // A battle of that kind playing that level.
  战场管理* Start(int level, 战场类型 type = 战场类型::以下克上) {
    战场管理* b = Battle(type);
    b->开始战场(level).Forget();
    Frames(1);
    return b;
  }

  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& e : events) n += e.find(part) != std::string::npos;
    return n;
  }

  eng::Seam<战场Ui接口>::Registration hudReg;
  eng::Seam<失败界面接口>::Registration defeatReg;
  eng::Seam<结算界面接口>::Registration settleReg;
  eng::Seam<词条选择界面接口>::Registration panelReg;
  eng::Seam<加载管理接口>::Registration loadingReg;
  Defeat* defeat = nullptr;
  Settlement* settle = nullptr;
  Panels* panels = nullptr;
  Loading* loading = nullptr;
  std::vector<std::string> events;
};

TEST_F(EndOfBattleTest, ThreeDeathsOpenTheDefeatWindowTheFourthTheFailureSettlement) {
  // With -1 the battle is no dungeon and the fourth death goes to Set结算; with 20000 it goes to
  // 副本结算 together with that id.
  struct Case {
    int dungeon;
  };
  for (const Case c : {Case{-1}, Case{20000}}) {
    战场管理* b = Start(1010);
    *defeat = Defeat{};
    *settle = Settlement{};
    b->副本Id = c.dungeon;
    Player* hero = b->主角.Get(b);
    // No revive is needed in between: each call raises the failure count by itself, so the fourth
    // finds the three revives used up.
    for (int k = 0; k < 4; ++k) b->主角死亡(hero);
    // The window shows 3 − the count: 3, 2, 1 revives left.
    EXPECT_EQ(defeat->shown, (std::vector<int>{0, 1, 2})) << c.dungeon;
    if (c.dungeon < 0) {
      EXPECT_EQ(settle->normal, (std::vector<bool>{false}));
      EXPECT_TRUE(settle->dungeon.empty());
    } else {
      EXPECT_TRUE(settle->normal.empty());
      EXPECT_EQ(settle->dungeon, (std::vector<std::pair<bool, int>>{{false, 20000}}));
    }
    // A new level counts from zero again.
    b->开始游戏();
    EXPECT_EQ(b->当前失败次数, 0);
  }
}

TEST_F(EndOfBattleTest, WithoutADefeatWindowTheFirstDeathIsFinal) {
  defeatReg.Reset();
  战场管理* b = Start(1010);
  b->主角死亡(b->主角.Get(b));
  EXPECT_EQ(settle->normal, (std::vector<bool>{false}));
}

TEST_F(EndOfBattleTest, TheSettlementFollowsTheWinAfterItsDelayInGameTime) {
  战场管理* b = Start(1010);
  // Two seconds are 120 frames. The 60 before the pause and 58 after it make 118, still too few; 3
  // more make 121. The 200 paused frames must not count.
  b->延迟结算 = 2;
  b->游戏胜利().Forget();
  EXPECT_EQ(panels->closed, 1) << "an open affix panel closes at once";
  Frames(60);
  // Paused: the delay stalls.
  M0::Boot::Instance()->SetTime0("测试", 0);
  Frames(200);
  EXPECT_TRUE(settle->normal.empty());
  M0::Boot::Instance()->SetTime0("测试", 1);
  Frames(58);
  EXPECT_TRUE(settle->normal.empty());
  Frames(3);
  EXPECT_EQ(settle->normal, (std::vector<bool>{true}));
}

// The last kill can open a chest on the frame the level is won; the panel
// here never releases the pause the battle took for it, as a window closed
// from outside would not.
TEST_F(EndOfBattleTest, AWinSettlesWhateverPanelIsOpen) {
  战场管理* b = Start(1010);
  b->延迟结算 = 2;
  b->Show词条面板(宝箱类型::初级宝箱);
  ASSERT_EQ(panels->asked.size(), 1u);
  Frames(5);
  EXPECT_EQ(eng::Context::Current().time().timeScale(), 0) << "the open panel pauses the battle";
  b->游戏胜利().Forget();
  // 125 frames are enough for the 120 of the delay only if the win itself lifts the panel's pause,
  // which nobody else releases here.
  Frames(125);
  EXPECT_EQ(settle->normal, (std::vector<bool>{true}));
  // Another pause still holds the delay, as before.
  settle->normal.clear();
  b->Show词条面板(宝箱类型::初级宝箱);
  // This pause is held under a name of its own, so lifting the panel's pause leaves time stopped.
  M0::Boot::Instance()->SetTime0("测试", 0);
  b->游戏胜利().Forget();
  Frames(200);
  EXPECT_TRUE(settle->normal.empty());
  M0::Boot::Instance()->SetTime0("测试", 1);
  Frames(125);
  EXPECT_EQ(settle->normal, (std::vector<bool>{true}));
}

TEST_F(EndOfBattleTest, TheWinPreparesTheNextLevelsArt) {
  战场管理* b = Start(1010);
  b->延迟结算 = 0;
  b->游戏胜利().Forget();
  Frames(5);
  // 0 means the preparation has finished, 1 that it is still running and -1 that it failed.
  EXPECT_EQ(b->准备资源中, 0);
  // Level 1020's dragon 21 comes from its own bundle.
  EXPECT_NE(std::find(loading->bundles.begin(), loading->bundles.end(), "long_heilong"), loading->bundles.end());
}

TEST_F(EndOfBattleTest, ReviveRulesPerBattlefieldKind) {
  // 以下克上 and 环形 restore full health, while 副本1 and 副本2 leave the hero with 1. 副本2 also neither
  // resumes fire nor asks for the affix panel.
  struct Case {
    战场类型 type;
    bool fullHealth;
    bool firing;
    int chests;  // panels asked for by the revive-affix talent
  };
  const Case cases[] = {
      {战场类型::以下克上, true, true, 1},
      {战场类型::环形, true, true, 1},
      {战场类型::副本1, false, true, 1},
      {战场类型::副本2, false, false, 0},
  };
  for (const Case& c : cases) {
    events.clear();
    战场管理* b = Start(1010, c.type);
    Player* hero = b->主角.Get(b);
    hero->Set生命值(0.5f);
    hero->发射子弹 = false;
    b->复活词条功能 = true;
    b->复活(true);
    const float want = c.fullHealth ? hero->Get生命值() : 1.f;
    EXPECT_FLOAT_EQ(hero->cur生命, want) << static_cast<int>(c.type);
    EXPECT_EQ(hero->发射子弹, c.firing) << static_cast<int>(c.type);
    EXPECT_EQ(Count("\"what\":\"chest\",\"chest\":\"初级宝箱\""), c.chests) << static_cast<int>(c.type);
    // Every head backs off.
    EXPECT_EQ(Count("\"type\":\"push_back\""), static_cast<int>(b->all龙头.size())) << static_cast<int>(c.type);
  }
}

TEST_F(EndOfBattleTest, AReviveWithoutHealingOnlyPushesTheStrikerBack) {
  战场管理* b = Start(1040);
  ASSERT_EQ(b->all龙头.size(), 2u);
  Player* hero = b->主角.Get(b);
  hero->Set生命值(7);
  // The second head is named as the striker, so only slot 1 backs off. 复活(true) pushes every head
  // instead.
  hero->犯人 = b->all龙头[1];
  events.clear();
  b->复活(false);
  EXPECT_EQ(Count("\"type\":\"push_back\""), 1);
  EXPECT_EQ(Count("\"dragon\":42,\"slot\":1,\"reason\":\"龙攻击未死\""), 1);
  EXPECT_FLOAT_EQ(hero->cur生命, 7);
}

TEST_F(EndOfBattleTest, AHeadAtTheEndStrikesTheHero) {
  // Each case prepares the hero and states how the blow ends. With 1e6 health the hero survives
  // and the head backs off. A shield of 1e6 takes the blow and nothing is pushed. An attack of 0
  // pushes the head back and leaves the battle waiting for the invincibility to end. With 1 health
  // the hero dies and the defeat window opens. In all four 犯人 must name the striking head.
  struct Case {
    const char* what;
    float hp;
    std::optional<float> shield;
    bool noAttack;
    const char* pushBack;  // the reason of the one push-back, or none
    bool waits;
    size_t defeats;
  };
  const Case cases[] = {
      {"survives: backs off", 1e6f, std::nullopt, false, "龙攻击未死", false, 0},
      {"the shield holds", 1e6f, 1e6f, false, nullptr, false, 0},
      {"no damage: waits", 1e6f, std::nullopt, true, "龙攻击盾抵消", true, 0},
      {"dies: the defeat window", 1, std::nullopt, false, nullptr, false, 1},
  };
  for (const Case& c : cases) {
    战场管理* b = Start(1010);
    *defeat = Defeat{};
    龙头* head = b->all龙头.front();
    Player* hero = b->主角.Get(b);
    hero->Set生命值(c.hp);
    hero->cur护盾 = c.shield;
    if (c.noAttack) head->龙配置->攻击力 = 0;
    events.clear();
    b->龙头到位(head);
    EXPECT_EQ(Count("\"type\":\"head_strike\""), 1) << c.what;
    EXPECT_EQ(Count("\"type\":\"push_back\""), c.pushBack ? 1 : 0) << c.what;
    if (c.pushBack) {
      EXPECT_EQ(Count(std::string("\"reason\":\"") + c.pushBack + "\""), 1) << c.what;
    }
    EXPECT_EQ(b->等待无敌结束, c.waits) << c.what;
    EXPECT_EQ(defeat->shown.size(), c.defeats) << c.what;
    EXPECT_EQ(hero->犯人, head) << c.what;
    if (c.waits) {
      // The end of the invincibility settles the waiting strike, so the flag must be down
      // afterwards.
      b->无敌结束();
      EXPECT_FALSE(b->等待无敌结束);
    }
  }
}

TEST_F(EndOfBattleTest, AnInvincibilityEndWithoutAWaitingStrikeDoesNothing) {
  战场管理* b = Start(1010);
  events.clear();
  b->无敌结束();
  EXPECT_EQ(Count("\"type\":\"head_strike\""), 0);
}

TEST_F(EndOfBattleTest, ADungBeetleAtTheEndIsOnlyRecycled) {
  战场管理* b = Start(1010);
  龙头* head = b->all龙头.front();
  // The level's own dragon is turned into a beetle by hand: taken out of all龙头, its flag cleared,
  // then put on the beetle list. 龙头到位 must go by that flag, dropping the list entry without a
  // strike on the hero.
  b->all龙头.clear();
  head->不是屎壳郎 = false;
  b->屎壳郎列表.push_back({1, eng::Ref<龙头>(head)});
  events.clear();
  b->龙头到位(head);
  EXPECT_TRUE(b->屎壳郎列表.empty());
  EXPECT_EQ(Count("\"type\":\"head_strike\""), 0);
}

TEST_F(EndOfBattleTest, ProgressIsThePercentOfCarriagesKilledTruncated) {
  struct Case {
    int killed, total, percent;
  };
  战场管理* b = Battle();
  // No carriages at all (no level yet): 0, not a division by zero.
  EXPECT_EQ(b->get进度().second, 0);
  // 15 of 40 is 37.5 % and must give 37, not 38. {3, 0} covers kills counted against a total of
  // zero, which must give 0 as well.
  for (const Case c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{15, 40, 37}, Case{40, 40, 100}, Case{1, 3, 33}, Case{0, 9, 0}}) {
    b->车厢击杀数量 = c.killed;
    b->all车厢总数 = c.total;
    EXPECT_EQ(b->get进度().second, c.percent) << c.killed << "/" << c.total;
  }
}

// Either the kind or the id can make a battle a dungeon. 副本1, 副本2 and 测试 count even with ids as
// low as 0, 10 and 5, while 以下克上 counts with 10001 but not with 1010. 环形 with 9999 is none. The
// method is static, so no battlefield is needed.
TEST(DungeonKindTest, DungeonKindsAndIds) {
  struct Case {
    战场类型 type;
    int id;
    bool dungeon;
  };
  for (const Case c : {Case{战场类型::以下克上, 10001, true}, Case{战场类型::测试, 5, true}, Case{战场类型::环形, 9999, false},
                       Case{战场类型::副本1, 0, true}, Case{战场类型::副本2, 10, true}, Case{战场类型::以下克上, 1010, false}})
    EXPECT_EQ(战场管理::is副本(c.type, c.id), c.dungeon) << static_cast<int>(c.type) << " " << c.id;
}

TEST_F(EndOfBattleTest, TheNextLevelIsTheSameDifficultyOfTheNextChapter) {
  关卡配置* levels = 关卡配置::Instance();
  struct Case {
    int from, to;
  };
  // The last chapter has no next one: the highest chapter's level again.
  for (const Case c : {Case{1010, 1020}, Case{1011, 1021}, Case{1042, 1052}, Case{1200, 1200}, Case{1202, 1202}}) {
    关卡Data* n = 战场管理::下一关Of(levels->FindId(c.from));
    ASSERT_NE(n, nullptr) << c.from;
    EXPECT_EQ(n->Id, c.to) << c.from;
  }
  // Changed on a copy, so the shared table keeps its row. A difficulty without a match gives null,
  // and so does a null level.
  关卡Data odd = *levels->FindId(1010);
  odd.难度 = "没有这个难度";
  EXPECT_EQ(战场管理::下一关Of(&odd), nullptr);
  EXPECT_EQ(战场管理::下一关Of(nullptr), nullptr);
}

TEST_F(EndOfBattleTest, RestartSpendsStaminaAndStartsTheLevelAgain) {
  战场管理* b = Start(1040);
  UserHelp& help = UserHelp::Instance();
  const int before = help.Get货币(货币枚举::体力);
  ASSERT_GE(before, 3);
  // A leftover of the old run that the restart must bring back to 0.
  b->车厢击杀数量 = 5;
  std::vector<bool> called;
  b->重新开始([&](bool ok) { called.push_back(ok); });
  Frames(1);
  EXPECT_EQ(called, (std::vector<bool>{true}));
  EXPECT_EQ(help.Get货币(货币枚举::体力), before - 3);
  EXPECT_EQ(b->CurLevel, 1040);
  EXPECT_EQ(b->all龙头.size(), 2u) << "the dragons spawned again";
  EXPECT_EQ(b->车厢击杀数量, 0);
}

TEST_F(EndOfBattleTest, ARestartedLevelReportsTheRestartAndItsNewStart) {
  auto rec = std::make_unique<test::小游戏统计记录>();
  test::小游戏统计记录* stats = rec.get();
  auto reg = eng::Seam<统计上报接口>::Install(std::move(rec));
  战场管理* b = Start(1040);
  EXPECT_EQ(stats->ids, (std::vector<std::string>{"普通难度开始人数:3", "统计关卡开始人数:0"}));
  // Only ids is cleared. values keeps its entries, so the one at index 1 below is the later of
  // two, with Level 40 for level 1040.
  stats->ids.clear();
  b->重新开始(nullptr);
  Frames(1);
  EXPECT_EQ(stats->ids,
            (std::vector<std::string>{"普通难度开始人数:3", "统计关卡开始人数:0", "普通难度重开:3"}));
  ASSERT_EQ(stats->values.size(), 2u);
  EXPECT_EQ(stats->values[1].second[0], (std::pair<std::string, eng::Json>{"Level", 40}));
}

TEST_F(EndOfBattleTest, ThePushedLevelsReportTheirProgressMilestonesOnceEach) {
  auto rec = std::make_unique<test::小游戏统计记录>();
  test::小游戏统计记录* stats = rec.get();
  auto reg = eng::Seam<统计上报接口>::Install(std::move(rec));
  战场管理* b = Start(1020);
  ASSERT_GT(b->all车厢总数, 0);
  // Killing carriages one by one: 30 %, 50 % and 80 %, each once, in order.
  for (int f = 0; f < 3000 && b->车厢击杀数量 < b->all车厢总数 && !b->all龙头.empty(); ++f) {
    龙头* h = b->all龙头.front();
    // With no carriage on the first head there is nothing to hit, so a frame has to pass.
    // Otherwise the loop strikes again at once, with no frame in between.
    if (h->龙龙车厢.empty()) {
      Frames(1);
      continue;
    }
    h->龙龙车厢.front()->受伤(nullptr, 1000000, false, false, false, 0);
  }
  // Makes sure the loop got past 80 % before the milestones are read. With 40 carriages 33 kills
  // pass, as 330 > 320, and 32 do not.
  ASSERT_GT(b->车厢击杀数量 * 10, b->all车厢总数 * 8);
  EXPECT_EQ(stats->Starting("第2关进度"),
            (std::vector<std::string>{"第2关进度30:0", "第2关进度50:0", "第2关进度80:0"}));
}

TEST_F(EndOfBattleTest, RestartWithoutStaminaOffersThePopupAndRetries) {
  Stamina* popup = nullptr;
  eng::Seam<体力弹窗接口>::Registration reg;
  popup = Own<体力弹窗接口>(std::make_unique<Stamina>(), reg);
  战场管理* b = Start(1010);
  UserHelp& help = UserHelp::Instance();
  help.消耗货币(货币枚举::体力, help.Get货币(货币枚举::体力));
  ASSERT_EQ(help.Get货币(货币枚举::体力), 0);
  int called = 0;
  b->重新开始([&](bool) { ++called; });
  EXPECT_EQ(called, 0);
  ASSERT_EQ(popup->actions.size(), 1u);
  // Bought: the popup runs the action once.
  help.获得货币(货币枚举::体力, 5);
  // The stored action is the restart itself: it spends 3 of the 5 bought, leaves 2 and only now
  // calls back.
  popup->actions.front()();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(help.Get货币(货币枚举::体力), 2);
}

TEST_F(EndOfBattleTest, NextLevelInTheSameSceneStartsItHere) {
  战场管理* b = Start(1010);
  UserHelp& help = UserHelp::Instance();
  const int before = help.Get货币(货币枚举::体力);
  std::vector<bool> called;
  b->下一关([&](bool ok) { called.push_back(ok); }).Forget();
  Frames(2);
  EXPECT_EQ(called, (std::vector<bool>{true}));
  EXPECT_EQ(战场管理::GetInstance(), b);
  EXPECT_EQ(b->CurLevel, 1020);
  EXPECT_EQ(b->Cur关卡Data->Id, 1020);
  EXPECT_EQ(help.Get货币(货币枚举::体力), before - 3);
}

TEST_F(EndOfBattleTest, NextLevelInTheOtherSceneSwitchesAndStartsItThere) {
  // Level 1050 is played on the ring battlefield, which is another scene, so the scenes have to be
  // registered before the switch.
  战斗场景::注册();
  战场管理* b = Start(1040);
  ASSERT_EQ(b->Type, 战场类型::以下克上);
  b->下一关([](bool) {}).Forget();
  Frames(6);
  战场管理* now = 战场管理::GetInstance();
  ASSERT_NE(now, nullptr);
  // A new battlefield (it may take the old one's memory).
  EXPECT_EQ(now->Type, 战场类型::环形);
  EXPECT_EQ(now->CurLevel, 1050);
  EXPECT_EQ(now->all龙头.size(), 2u);
  // The transition opened, and closed once the new level was there.
  EXPECT_EQ(loading->transitions, (std::vector<bool>{true, false}));
}

TEST_F(EndOfBattleTest, NoNextLevelGoesBackToTheMainScreen) {
  MainScreen* main = nullptr;
  eng::Seam<主界面接口>::Registration reg;
  main = Own<主界面接口>(std::make_unique<MainScreen>(), reg);
  // An empty scene is enough as a target. Loading it ends the battlefield, which is why
  // GetInstance gives null below.
  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  战场管理* b = Start(1010);
  关卡Data odd = *关卡配置::Instance()->FindId(1010);
  odd.难度 = "没有这个难度";
  // The battle now holds a pointer to this local copy, so odd has to outlive the frames stepped
  // below.
  b->Cur关卡Data = &odd;
  std::vector<bool> called;
  b->下一关([&](bool ok) { called.push_back(ok); }).Forget();
  Frames(4);
  EXPECT_EQ(called, (std::vector<bool>{false}));
  EXPECT_EQ(战场管理::GetInstance(), nullptr);
  EXPECT_EQ(main->chapters, (std::vector<int>{1010}));
}

TEST_F(EndOfBattleTest, AFailedPreparationStopsTheNextLevel) {
  战场管理* b = Start(1010);
  b->准备资源中 = 1;  // the win's prefetch still runs
  b->下一关([](bool) {}).Forget();
  Frames(2);
  ASSERT_TRUE(loading->failed) << "the failure callback is installed";
  // The failure arrives while 下一关 is waiting for the prefetch. It must give up instead of starting
  // 1020, so CurLevel stays at 1010.
  b->准备资源中 = -1;
  Frames(2);
  EXPECT_EQ(b->CurLevel, 1010);
}

TEST_F(EndOfBattleTest, TheNextLevelsBundlesAreRegisteredInOrder) {
  战场管理* b = Start(1060);
  b->检查需要下载的资源();
  // Level 1070 (key 70) needs the evolution bundle, then its two dragons'.
  ASSERT_GE(loading->bundles.size(), 3u);
  EXPECT_EQ(loading->bundles[0], "yaoshoujinhua");
  EXPECT_EQ(loading->bundles[1], "long_bailong");
  EXPECT_EQ(loading->bundles[2], "long_heilong");
}

TEST_F(EndOfBattleTest, PreparingALevelLoadsItsDragonsArt) {
  战场管理* b = Start(1010);
  bool result = false;
  // A small coroutine does the awaiting, because the test body is not one. What it needs comes in
  // as parameters, which a coroutine copies into its own frame, so they last across the
  // suspension. The bool behind out must outlive the task.
  auto run = [](战场管理* m, 关卡Data* L, bool* out) -> eng::Task<> {
    eng::Task<bool> t = m->准备资源(L);
    *out = co_await t;
  };
  run(b, 关卡配置::Instance()->FindId(1040), &result).Forget();
  Frames(3);
  EXPECT_TRUE(result);
  EXPECT_EQ(b->准备资源中, 0);
  // Counted, not just found: the bundle must be registered exactly once.
  EXPECT_EQ(std::count(loading->bundles.begin(), loading->bundles.end(), "long2d"), 1);
  EXPECT_EQ(std::count(loading->bundles.begin(), loading->bundles.end(), "long_qinglong"), 1);
}

}  // namespace
