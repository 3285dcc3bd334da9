#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/neighbours/词条选择界面接口.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"

namespace {

// Each opening call answers true, so the battle takes the panel as opened and keeps its pause.
struct Panels : 词条选择界面接口 {
  std::vector<词条面板请求> asked;
  int chaos = 0;
  int empty = 0;
  // Starts at -1, which is no real time scale, so a panel that was never asked for cannot pass for
  // one opened during a pause.
  float scaleWhileOpen = -1;
  bool 打开词条选择(const 词条面板请求& r) override {
    asked.push_back(r);
    // Read inside the call, so it shows whether the battle was already paused when the panel
    // opened.
    scaleWhileOpen = eng::Context::Current().time().timeScale();
    return true;
  }
  bool 打开混沌词条选择() override {
    ++chaos;
    return true;
  }
  bool 打开空词条选择() override {
    ++empty;
    return true;
  }
};

struct Hud : test::HudStandIn {
  std::vector<int> swordIcons;
  void 显示轩辕剑图标(int n) override { swordIcons.push_back(n); }
};

// A weapon of the hero, for the sealed-weapon rule.
struct Weapon : Base武器 {
  explicit Weapon(int id) { ID = static_cast<武器枚举>(id); }
};

// Builds a row with just the fields the rules under test read. By default it is purple, which
// keeps the gold and green rules out of the way, and may be learned once.
std::shared_ptr<武器词条Data> Row(int id, int owner, std::string quality = "紫色", int times = 1) {
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = owner;
  r->品质 = std::move(quality);
  r->可学习次数 = times;
  return r;
}

class AffixTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    auto h = std::make_unique<Hud>();
    hud = h.get();
    hudReg = eng::Seam<战场Ui接口>::Install(std::move(h));
    auto p = std::make_unique<Panels>();
    panels = p.get();
    panelReg = eng::Seam<词条选择界面接口>::Install(std::move(p));
    b = Battle();
    b->开始战场(1010).Forget();
    Frames(1);
    User::Instance().L = {1000};
    User::Instance().L2 = {{1000, 0}};
  }
  std::shared_ptr<武器词条Data> Table(int id) { return 武器词条配置::Instance()->Get词条行(id); }
  // Uses find, not [], so that asking about a row never adds an entry; the tests that expect an
  // empty map rely on that.
  int Learned(int id) const {
    auto it = b->学习词条次数.find(id);
    return it == b->学习词条次数.end() ? 0 : it->second;
  }

  Hud* hud = nullptr;
  Panels* panels = nullptr;
  eng::Seam<战场Ui接口>::Registration hudReg;
  eng::Seam<词条选择界面接口>::Registration panelReg;
  战场管理* b = nullptr;
};

TEST_F(AffixTest, TheFavouriteWeaponCountsAffixesLearnedInARow) {
  // Row ids are the weapon id times 100 plus a number, so 100003 belongs to 1000. Two learns give
  // 1000 with 2, the weapon's own row 100000 adds nothing, and 500001 starts again with 5000 and
  // 1.
  b->学习词条(Table(100003));
  b->学习词条(Table(100003));
  EXPECT_EQ(b->喜欢的武器.t1, 1000);
  EXPECT_EQ(b->喜欢的武器.t2, 2);
  b->学习词条(Table(100000));  // the weapon itself
  EXPECT_EQ(b->喜欢的武器.t2, 2);
  b->学习词条(Table(500001));
  EXPECT_EQ(b->喜欢的武器.t1, 5000);
  EXPECT_EQ(b->喜欢的武器.t2, 1);
  EXPECT_EQ(Learned(100003), 2);
  EXPECT_EQ(Learned(100000), 1);
}

TEST_F(AffixTest, GoldLearnsCountUnlessTopPushedOrTheWeaponItself) {
  b->学习金色次数 = 0;
  // All three rows are gold. The first is learned with the top push flag and the second is the
  // weapon's own row, so only the third raises the count.
  b->学习词条(Row(120003, 1200, "金色"), true);
  EXPECT_EQ(b->学习金色次数, 0);
  b->学习词条(Row(120000, 1200, "金色"), false);
  EXPECT_EQ(b->学习金色次数, 0);
  b->学习词条(Row(120004, 1200, "金色"), false);
  EXPECT_EQ(b->学习金色次数, 1);
}

TEST_F(AffixTest, BattleWideAffixesAreKeptForTheBattleOnly) {
  auto wide = Table(106);
  // Checks the premise first: an owner id below 20 is what makes this row battle-wide. If the
  // table changed, the test would stop here and not fail in a confusing way later.
  ASSERT_LT(wide->专属武器ID, 20);
  b->学习词条(wide);
  ASSERT_EQ(b->学习的开局词条.size(), 1u);
  EXPECT_EQ(b->学习的开局词条.front()->Id, 106);
  EXPECT_EQ(Learned(106), 0) << "a battle-wide affix is not the hero's";
  b->开始战场(1010).Forget();
  EXPECT_TRUE(b->学习的开局词条.empty());
}

TEST_F(AffixTest, TheFlyingSwordShowsItsIconWhenThePlayerDoesNotOwnIt) {
  b->学习词条(Table(200002));
  EXPECT_EQ(hud->swordIcons, (std::vector<int>{1}));
}

TEST_F(AffixTest, LearningTheFlyingSwordTakesTheWeaponThenItsFirstAffix) {
  // The argument is the number of times 200001 is learned, while 200000 is learned once per call.
  // So 2 gives 1 and 2, and a further call with 0 gives 2 and 2.
  b->学习轩辕剑(2);
  EXPECT_EQ(Learned(200000), 1);
  EXPECT_EQ(Learned(200001), 2);
  b->学习轩辕剑(0);
  EXPECT_EQ(Learned(200000), 2);
  EXPECT_EQ(Learned(200001), 2);
}

TEST_F(AffixTest, AMissingFlyingSwordRowIsSkippedWithAnError) {
  struct Case {
    int missing;
    int sword, blade;
  };
  auto* table = 武器词条配置::Instance();
  // A copy, not a reference, because the table's rows are replaced in the loop and must be put
  // back at the end for whoever uses the shared table next.
  const auto whole = table->GetData();
  // Each case removes one row and expects the other still to be learned: without 200000 the count
  // is 0 and 2, without 200001 it is 1 and 0.
  for (const Case c : {Case{200000, 0, 2}, Case{200001, 1, 0}}) {
    b->学习词条次数.clear();
    std::vector<std::shared_ptr<武器词条Data>> rows;
    for (const auto& r : whole)
      if (r->Id != c.missing) rows.push_back(r);
    table->设置Datas(rows);
    // A new capture for each case, so the message of the first cannot satisfy the second.
    eng::LogCapture log;
    b->学习轩辕剑(2);
    EXPECT_EQ(Learned(200000), c.sword) << c.missing;
    EXPECT_EQ(Learned(200001), c.blade) << c.missing;
    EXPECT_TRUE(log.ContainsSubstring(std::to_string(c.missing))) << c.missing;
  }
  table->设置Datas(whole);
}

TEST_F(AffixTest, TheWholeBattleFlyingSwordComesBackAtEveryLevelStart) {
  b->set整局飞剑(3);
  EXPECT_TRUE(b->整局轩辕剑);
  EXPECT_EQ(b->整局轩辕剑飞剑次数, 3);
  EXPECT_EQ(hud->swordIcons, (std::vector<int>{1}));
  // A level start clears the learn counts, so the 1 and 3 below come from learning the sword anew,
  // not from what set整局飞剑 did before.
  b->开始战场(1010).Forget();  // the stand-in intro ends at once
  EXPECT_EQ(Learned(200000), 1);
  EXPECT_EQ(Learned(200001), 3);
}

TEST_F(AffixTest, TheCandidateTest) {
  auto* weapons = 武器配置::Instance();
  // An affix that a weapon level unlocks.
  int gated = 0, gateLevel = 0;
  // The gate is looked up in the shipped table, not written down, so the test follows changes to
  // it. The ASSERTs below stop the test if weapon 1000 has no such row.
  for (const auto& r : weapons->GetData())
    if (r->武器ID == 1000 && r->解锁词条 > 0) {
      gated = r->解锁词条;
      gateLevel = r->等级;
      break;
    }
  ASSERT_GT(gated, 0);
  ASSERT_GT(gateLevel, 0);

  b->学习金色限制 = 0;
  b->学习金色概率 = 99;
  EXPECT_TRUE(b->可以出现(*Row(100002, 1000), 宝箱类型::初级宝箱));
  auto locked = Row(100002, 1000);
  locked->解锁 = 1;
  EXPECT_FALSE(b->可以出现(*locked, 宝箱类型::初级宝箱)) << "never offered in battle";
  EXPECT_FALSE(b->可以出现(*Row(110002, 1100), 宝箱类型::初级宝箱)) << "the owner is not in play";
  EXPECT_FALSE(b->可以出现(*Row(gated, 1000), 宝箱类型::初级宝箱)) << "the weapon's level is too low";
  // The level is set to exactly gateLevel, and that is enough: the bound is inclusive.
  User::Instance().L2 = {{1000, gateLevel}};
  EXPECT_TRUE(b->可以出现(*Row(gated, 1000), 宝箱类型::初级宝箱));

  // Green affixes stop after two offers; any stops after its learn limit.
  auto green = Row(100004, 1000, "绿色");
  b->这次随机3条({green});
  EXPECT_TRUE(b->可以出现(*green, 宝箱类型::初级宝箱));
  b->这次随机3条({green});
  EXPECT_FALSE(b->可以出现(*green, 宝箱类型::初级宝箱));
  auto twice = Row(100005, 1000, "紫色", 2);
  // The count is written directly to reach both sides of the limit of 2: one learn still leaves
  // the row on offer, two end it.
  b->学习词条次数[100005] = 1;
  EXPECT_TRUE(b->可以出现(*twice, 宝箱类型::初级宝箱));
  b->学习词条次数[100005] = 2;
  EXPECT_FALSE(b->可以出现(*twice, 宝箱类型::初级宝箱));

  // A weapon sealed for a while or for good offers nothing; a free one does.
  Weapon pistol(1000);
  // A positive value is a seal still running, and -1 or less is one for good. Values between -1
  // and 0 mean it has run out, which is why -0.5 below counts as free.
  for (const float seal : {2.f, -1.f, -3.f}) {
    b->封印武器[&pistol] = seal;
    EXPECT_FALSE(b->可以出现(*Row(100006, 1000), 宝箱类型::初级宝箱)) << seal;
  }
  b->封印武器[&pistol] = -0.5f;
  EXPECT_TRUE(b->可以出现(*Row(100006, 1000), 宝箱类型::初级宝箱));
  // The map is keyed by the address of a local weapon, so it is emptied before that weapon goes
  // out of scope.
  b->封印武器.clear();
}

TEST_F(AffixTest, GoldAffixesOnOtherChestsFollowTheCapAndTheChance) {
  auto gold = Row(100007, 1000, "金色");
  b->学习金色限制 = 2;
  b->学习金色次数 = 2;
  // At 99 the draw cannot refuse, so the two refusals below come from the cap of 2 alone.
  b->学习金色概率 = 99;
  EXPECT_FALSE(b->可以出现(*gold, 宝箱类型::初级宝箱));
  EXPECT_FALSE(b->可以出现(*gold, 宝箱类型::高级宝箱));
  EXPECT_TRUE(b->可以出现(*gold, 宝箱类型::金色宝箱)) << "a gold chest always offers gold";
  EXPECT_TRUE(b->可以出现(*Row(100000, 1000, "金色"), 宝箱类型::初级宝箱)) << "the weapon itself";
  b->学习金色次数 = 1;
  for (int k = 0; k < 50; ++k) EXPECT_TRUE(b->可以出现(*gold, 宝箱类型::初级宝箱));
  // A chance of 0 still passes when the draw is 0: about 1 in 100.
  b->学习金色概率 = 0;
  // About 20 passes are expected in 2000 tries. The bounds leave wide room for chance, yet still
  // tell 1 in 100 from never and from often.
  int passed = 0;
  for (int k = 0; k < 2000; ++k) passed += b->可以出现(*gold, 宝箱类型::初级宝箱);
  EXPECT_GT(passed, 5);
  EXPECT_LT(passed, 60);
}

TEST_F(AffixTest, AChestOpensThePanelWithTheLevelsLimitsAndPausesTheBattle) {
  const 关卡Data* level = b->Cur关卡Data;
  ASSERT_NE(level, nullptr);
  // This battle-wide row raises the take-all limit, so the request must carry the level's own
  // number plus the row's first parameter.
  b->学习的开局词条.push_back(Table(106));  // 词条全要加
  const int opened = b->开词条数量;
  b->Show词条面板(宝箱类型::高级宝箱);
  ASSERT_EQ(panels->asked.size(), 1u);
  const 词条面板请求& r = panels->asked.front();
  EXPECT_EQ(r.全要次数上限, level->全要次数 + Table(106)->参数1);
  EXPECT_EQ(r.学习次数, level->推送次数);
  EXPECT_EQ(r.宝箱, 宝箱类型::高级宝箱);
  EXPECT_FALSE(r.刷新);
  ASSERT_FALSE(r.随机库.empty());
  // Weapon 1000 is the one in play, so a row of another owner in the pool would mean that the
  // candidate test was passed over.
  for (const auto& w : r.随机库) EXPECT_EQ(w->专属武器ID, 1000) << w->Id;
  EXPECT_EQ(panels->scaleWhileOpen, 0.f);
  EXPECT_EQ(b->开词条数量, opened + 1);
  // The window releases the pause when it closes.
  M0::Boot::Instance()->SetTime0("普通词条", b->游戏倍数);
  EXPECT_EQ(eng::Context::Current().time().timeScale(), 1.f);
}

TEST_F(AffixTest, ChestsWithoutAPanel) {
  b->Show词条面板(宝箱类型::混沌宝箱);
  EXPECT_EQ(panels->chaos, 1);
  EXPECT_TRUE(panels->asked.empty());
  // The ban stops both kinds of chest: the chaos count stays at the 1 from before, and no normal
  // panel is asked for.
  b->禁止获得词条 = true;
  b->Show词条面板(宝箱类型::初级宝箱);
  b->Show词条面板(宝箱类型::混沌宝箱);
  EXPECT_EQ(panels->chaos, 1);
  EXPECT_TRUE(panels->asked.empty());
  b->禁止获得词条 = false;
  b->Type = 战场类型::副本1;
  b->Show词条面板(宝箱类型::初级宝箱);
  EXPECT_TRUE(panels->asked.empty()) << "the first dungeon has no panel";
  EXPECT_EQ(eng::Context::Current().time().timeScale(), 1.f);
}

TEST_F(AffixTest, WithoutAPanelTheBattleGoesOn) {
  panelReg.Reset();
  b->Show词条面板(宝箱类型::初级宝箱);
  EXPECT_EQ(eng::Context::Current().time().timeScale(), 1.f);
}

TEST_F(AffixTest, TheLevelStartClearsTheLearnAndOfferCounts) {
  b->学习词条(Table(100003));
  b->这次随机3条({Table(100004)});
  b->混沌词条学习加1(7);
  b->混沌词条学习加1(7);
  EXPECT_EQ(b->混沌词条学习次数[7], 2);
  b->开始战场(1010).Forget();
  EXPECT_TRUE(b->学习词条次数.empty());
  EXPECT_TRUE(b->不喜欢词条出现次数.empty());
  EXPECT_TRUE(b->混沌词条学习次数.empty());
  EXPECT_EQ(b->喜欢的武器.t1, 1000) << "the favourite weapon outlives the level";
}

TEST_F(AffixTest, EveryChestKindOffersAffixesAtEveryDifficulty) {
  // A fresh player with the deployed weapons of a new record, on the first
  // level of each chapter at each difficulty.
  User::Instance().L = User::默认武器();
  User::Instance().L2.clear();
  for (int id : User::默认武器()) User::Instance().L2.push_back({id, 0});
  const 宝箱类型 kinds[] = {宝箱类型::高级宝箱, 宝箱类型::初级宝箱, 宝箱类型::金色宝箱, 宝箱类型::保底宝箱,
                           宝箱类型::小怪,     宝箱类型::同色宝箱, 宝箱类型::屎壳郎buff};
  for (const auto& level : 关卡配置::Instance()->GetData()) {
    // Leaves out id 0 and the ids from 10000 up; the remaining levels are each started afresh.
    if (level->Id >= 10000 || level->Id == 0) continue;
    b->开始战场(level->Id).Forget();
    Frames(1);
    for (宝箱类型 k : kinds) {
      panels->asked.clear();
      b->Show词条面板(k);
      // Releases the pause under the same name the chest used, so the next kind starts with the
      // battle running.
      M0::Boot::Instance()->SetTime0("普通词条", 1);
      ASSERT_EQ(panels->asked.size(), 1u);
      const auto& offer = panels->asked.front().随机库;
      EXPECT_GE(offer.size(), 3u) << level->Id << " " << cfg::EnumName(k);
    }
  }
  // The flying sword's rows are there for the whole-battle sword.
  EXPECT_NE(Table(200000), nullptr);
  EXPECT_NE(Table(200001), nullptr);
}

TEST_F(AffixTest, DeveloperHooksLearnAndOpen) {
  b->测试词条 = 1000;
  b->全学技能();
  int pistolRows = 0;
  for (const auto& r : 武器词条配置::Instance()->GetData()) pistolRows += r->专属武器ID == 1000;
  int learned = 0;
  // Dividing by 100 gives the owner back from a row id: 100003 / 100 is 1000.
  for (const auto& [id, n] : b->学习词条次数)
    if (id / 100 == 1000) learned += n;
  EXPECT_EQ(learned, pistolRows) << "each row once, no limit of its own";
  b->全学技能();
  EXPECT_EQ(Learned(100001), 2);

  b->独武器模式 = true;
  // The hook turns the weapon into its own row: 2000 * 100 = 200000.
  b->测试武器枚举 = static_cast<武器枚举>(2000);
  b->测试武器第一个词条();
  EXPECT_EQ(b->测试词条, 200000);
  EXPECT_EQ(Learned(200000), 1);
  EXPECT_TRUE(b->独武器模式) << "restored after the call";

  b->测试词条 = 100003;
  b->Test寒冰();
  // The two runs of 全学技能 each learned this row once, and the hook adds the third.
  EXPECT_EQ(Learned(100003), 3);

  b->Test打开词条();
  EXPECT_EQ(panels->empty, 1);
  b->测试词条混沌宝箱();
  EXPECT_EQ(panels->chaos, 1);
  // Each chest hook opens one panel of its chest kind.
  const auto opened = [&](宝箱类型 kind, const char* hook) {
    EXPECT_EQ(panels->asked.size(), 1u) << hook;
    if (!panels->asked.empty()) {
      EXPECT_EQ(panels->asked.front().宝箱, kind) << hook;
    }
    panels->asked.clear();
    M0::Boot::Instance()->SetTime0("普通词条", 1);
  };
  panels->asked.clear();
  b->测试词条概率();
  opened(宝箱类型::初级宝箱, "测试词条概率");
  b->测试词条概率2();
  opened(宝箱类型::高级宝箱, "测试词条概率2");
  b->测试词条金色词条();
  opened(宝箱类型::金色宝箱, "测试词条金色词条");
  b->测试词条概率保底3();
  opened(宝箱类型::保底宝箱, "测试词条概率保底3");
  eng::LogCapture log;
  b->测试频率();
  EXPECT_TRUE(log.ContainsSubstring("帧+"));
  EXPECT_TRUE(log.ContainsSubstring("物理+"));
  // Comes last because it leaves the time scale at 0.
  b->测试停止();
  EXPECT_EQ(eng::Context::Current().time().timeScale(), 0.f);
}

}  // namespace
