/*
 * Runs the pistol weapons inside a stepped battle and checks when they fire, how many bullets
 * leave, and what each affix changes. The fixture listens to the battle log and keeps the shot
 * records; tests on timing and bullet counts step frames and then read that list, while affix
 * tests read the weapon's fields right after applying a row. Affix rows are mostly built by hand
 * so that the expected numbers stand next to them, and one test looks up configured rows by id.
 * The listener captures the fixture, so it has to be stopped before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/子弹.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "weapons/families1/副本2手枪.h"
#include "weapons/families1/副本手枪.h"
#include "weapons/families1/屎壳郎子弹.h"
#include "weapons/families1/手枪.h"
#include "weapons/families1/手枪子弹.h"

namespace {

class PistolTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    b = Battle();
    hero = b->主角.Get(b);
    // With both delays at zero a volley leaves on the frame it is due, which the frame counts
    // below rely on. Tests about the wait set 动画延迟 again themselves.
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
    战斗日志::监听([this](const std::string& l) {
      auto j = eng::ParseJson(l);
      // Other log lines pass through here too; the object check comes first so that the type is
      // looked up only on a line that parsed to an object.
      if (j && j->is_object() && j->value("type", "") == "shot") shots.push_back(*j);
    });
  }
  void TearDown() override {
    战斗日志::停止();
    BattleTest::TearDown();
  }
  // Gives the hero a weapon and switches his firing on. The cast yields null when the id builds a
  // class other than W, and callers use the result unchecked, so id and W must agree.
  template <class W = 手枪>
  W* Pistol(int id = 1000) {
    Base武器* w = hero->加武器(id, nullptr);
    hero->发射子弹 = true;
    return dynamic_cast<W*>(w);
  }
  static std::shared_ptr<武器词条Data> Row(int id) {
    auto row = 武器词条配置::Instance()->Get词条行(id);
    // A non-fatal check, because the fatal gtest macros cannot be used in a function that returns
    // a value. Callers still receive the null pointer after the failure.
    EXPECT_NE(row, nullptr) << id;
    return row;
  }
  static 武器词条Data Affix(int id, int weapon, const std::string& category, int p1, int p2 = 0, int p3 = 0,
                            const std::string& name = "") {
    武器词条Data d;
    d.Id = id;
    d.专属武器ID = weapon;
    d.词条类型 = category;
    d.参数1 = p1;
    d.参数2 = p2;
    d.参数3 = p3;
    d.词条名字 = name;
    return d;
  }
  // The frames at which volleys were fired.
  std::vector<long> ShotFrames() const {
    std::vector<long> out;
    for (const auto& s : shots) out.push_back(s.value("frame", 0L));
    return out;
  }
  // Live bullets of the pistol.
  static std::vector<子弹*> Live(Base武器* w) {
    std::vector<子弹*> out;
    // The list may hold empty handles; skipping them keeps the size equal to the number of bullets
    // that can still be reached.
    for (const auto& r : w->基类流落在外)
      if (r) out.push_back(r.Get());
    return out;
  }

  战场管理* b = nullptr;
  Player* hero = nullptr;
  // Grows in the order the volleys were logged. Tests index it by volley, so a test with several
  // cases has to clear it between them.
  std::vector<eng::Json> shots;
};

TEST_F(PistolTest, TheFactoryBuildsEachPistolClassForItsId) {
  EXPECT_NE(dynamic_cast<手枪*>(hero->加武器(1000, nullptr)), nullptr);
  EXPECT_NE(dynamic_cast<副本手枪*>(hero->加武器(50, nullptr)), nullptr);
  EXPECT_NE(dynamic_cast<副本2手枪*>(hero->加武器(55, nullptr)), nullptr);
  EXPECT_NE(dynamic_cast<屎壳郎子弹*>(hero->加武器(56, nullptr)), nullptr);
  for (Base武器* w : hero->装备的武器) {
    EXPECT_EQ(w->主人, hero);
    EXPECT_TRUE(w->武器状态);
    EXPECT_NE(w->MyData(), nullptr) << static_cast<int>(w->ID);
  }
}

TEST_F(PistolTest, AVolleyStandsInARowAcrossTheHeroAndWaitsAFullCooldown) {
  手枪* w = Pistol();
  w->固定一次发射数量 = 3;
  Frames(1);
  ASSERT_EQ(shots.size(), 1u);
  std::vector<子弹*> live = Live(w);
  ASSERT_EQ(live.size(), 3u);
  std::vector<float> xs;
  for (子弹* s : live) xs.push_back(s->transform().position().x - hero->transform().position().x);
  // Sorting by offset frees the check from the order in which bullets were created. Three bullets
  // with gap g should then stand at -g, 0 and g, so the outer two add up to zero.
  std::sort(xs.begin(), xs.end());
  const float gap = xs[1] - xs[0];
  EXPECT_GT(gap, 0);
  EXPECT_NEAR(xs[2] - xs[1], gap, 1e-3);
  EXPECT_NEAR(xs[0] + xs[2], 0, 1e-3) << "centred on the hero";
  EXPECT_FALSE(w->发射子弹中);
  // One frame has already run, so stepping cooldown - 2 more stops just short of the second
  // volley, and the next four frames cross the moment with some slack for rounding.
  const int cooldown = static_cast<int>(std::lround(w->冷却() * 60));
  Frames(cooldown - 2);
  EXPECT_EQ(shots.size(), 1u);
  Frames(4);
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(PistolTest, ABurstCountOfTwoFiresTwoBurstVolleysThenWaitsAFullCooldown) {
  手枪* w = Pistol();
  w->添加词条(Affix(100005, 1000, "专属", 2));
  EXPECT_EQ(w->词条效果[词条枚举::真气连发数量], 2);
  EXPECT_EQ(w->备用冷却, 2);
  Frames(200);
  const std::vector<long> f = ShotFrames();
  // Four volleys are needed for three gaps: two short ones from the burst, then a full cooldown.
  // The fatal check also protects the indexing below.
  ASSERT_GE(f.size(), 4u);
  const long burst = std::lround(w->连发冷却 * 60), full = std::lround(w->冷却() * 60);
  EXPECT_EQ(shots[1].value("burst", false), true);
  EXPECT_EQ(shots[2].value("burst", false), true);
  EXPECT_EQ(shots[3].value("burst", false), false);
  EXPECT_NEAR(f[1] - f[0], burst, 1);
  EXPECT_NEAR(f[2] - f[1], burst, 1);
  EXPECT_NEAR(f[3] - f[2], full, 1);
}

TEST_F(PistolTest, TheSecondaryDamageIsTheRowsFirstParameterRaisedByTheDamageBonus) {
  手枪* w = Pistol();
  const int p1 = w->MyData()->参数1;
  ASSERT_GT(p1, 0);
  EXPECT_EQ(w->Get剑气攻击力(), p1);
  w->词条效果[词条枚举::真气伤害] = 50;
  // A bonus of 50 means half as much again, cut to a whole number: a first parameter of 15 would
  // give 22, not 22.5.
  EXPECT_EQ(w->Get剑气攻击力(), static_cast<int>(p1 * 1.5f));
  EXPECT_EQ(w->剑气攻击力, w->Get剑气攻击力());
}

TEST_F(PistolTest, EachPistolAffixChangesWhatItSays) {
  手枪* w = Pistol();
  w->添加词条(Affix(100011, 1000, "专属", 0, 7));
  w->添加词条(Affix(100012, 1000, "专属", 0, 3));
  EXPECT_EQ(w->词条效果[词条枚举::真气伤害], 10);
  // Bonuses add up on the same weapon: 7 and 3 from the two rows above make 10, and the 20 here
  // brings it to 30. The order of these calls therefore matters to the expected values.
  w->添加词条(Affix(100017, 1000, "专属", 20, 10, 50));
  EXPECT_EQ(w->词条效果[词条枚举::真气伤害], 30);
  EXPECT_EQ(w->词条效果[词条枚举::真气暴击], 10);
  EXPECT_EQ(w->词条效果[词条枚举::真气暴击伤害], 50);
  // Times are given in hundredths of a second, so 300 becomes 3 seconds; the chance is taken as it
  // stands.
  w->添加词条(Affix(100015, 1000, "专属", 300, 0, 40));
  EXPECT_TRUE(w->发动金色无冷却技能);
  EXPECT_FLOAT_EQ(w->金色技能无冷却, 3);
  EXPECT_EQ(w->发动金色无冷却概率, 40);
  EXPECT_EQ(w->Get子弹路径(), "武器/多颗子弹/手枪子弹");
  // 50 becomes a factor of 0.5 and 200 becomes 2 seconds. The earlier spell is still switched on
  // here, so the path check also shows that the ice bullet takes precedence.
  w->添加词条(Affix(100016, 1000, "专属", 50, 200, 30));
  EXPECT_TRUE(w->发动金色寒冰之力);
  EXPECT_FLOAT_EQ(w->寒冰之力减速, 0.5f);
  EXPECT_FLOAT_EQ(w->寒冰之力时间, 2);
  EXPECT_EQ(w->发动寒冰之力概率, 30);
  EXPECT_EQ(w->Get子弹路径(), "武器/多颗子弹/手枪子弹加寒冰");
  // The shape-change skill: splits while it lasts, taken back when forgotten.
  const 武器词条Data skill = Affix(100018, 1000, "主动技能", 0, 0, 2, "主动技能");
  w->添加词条(skill);
  EXPECT_EQ(w->词条效果[词条枚举::真气分裂], 2);
  w->忘记词条(skill);
  EXPECT_EQ(w->词条效果[词条枚举::真气分裂], 0);
  // A talent by name starts the same spell as 100015.
  手枪* other = Pistol();
  other->添加词条(Affix(100019, 1000, "专属", 100, 0, 5, "手枪天赋3"));
  EXPECT_TRUE(other->发动金色无冷却技能);
  EXPECT_FLOAT_EQ(other->金色技能无冷却, 1);
}

TEST_F(PistolTest, EveryPistolAffixOfTheTableCanBeLearned) {
  for (int id : {100005, 100010, 100011, 100012, 100015, 100016, 100017, 100018, 100019}) {
    auto row = Row(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->专属武器ID, 1000) << id;
  }
  // No weapon has been given to the hero in this test, so learning the row must first bring him
  // the pistol it belongs to and then apply the affix to it.
  hero->学习词条(Row(100016));
  ASSERT_EQ(hero->装备的武器.size(), 1u);
  auto* w = dynamic_cast<手枪*>(hero->装备的武器[0]);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->发动金色寒冰之力);
  EXPECT_EQ(hero->新增武器, 1000);
  for (int id : {5005, 5007}) EXPECT_EQ(Row(id)->专属武器ID, 50);
  for (int id : {5604, 5607}) EXPECT_EQ(Row(id)->专属武器ID, 56);
}

TEST_F(PistolTest, TheDungeonPistolsAddTheirOwnAffixes) {
  auto* d1 = Pistol<副本手枪>(50);
  d1->添加词条(Affix(5005, 50, "专属", 0, 25));
  d1->添加词条(Affix(5007, 50, "专属", 2));
  EXPECT_EQ(d1->词条效果[词条枚举::真气伤害], 25);
  EXPECT_EQ(d1->词条效果[词条枚举::真气连发数量], 2);
  EXPECT_EQ(d1->备用冷却, 0) << "the dungeon burst is not restored after the spell";
  auto* beetle = Pistol<屎壳郎子弹>(56);
  // Unlike the pistol above, this one also records the burst count in 备用冷却.
  beetle->添加词条(Affix(5604, 56, "专属", 1));
  beetle->添加词条(Affix(5607, 56, "专属", 40, 100, 100));
  EXPECT_EQ(beetle->词条效果[词条枚举::真气连发数量], 1);
  EXPECT_EQ(beetle->备用冷却, 1);
  EXPECT_TRUE(beetle->发动金色寒冰之力);
  EXPECT_EQ(beetle->Get子弹路径(), "武器/多颗子弹/手枪子弹") << "the beetle's bullet never changes";
}

TEST_F(PistolTest, TheUnlimitedBurstSpellRestoresTheBurstCountLearntMeanwhile) {
  手枪* w = Pistol();
  w->添加词条(Affix(100015, 1000, "专属", 100, 0, 100));  // 1 s, always
  w->添加词条(Affix(100005, 1000, "专属", 1));
  Frames(2);
  ASSERT_GT(w->金色技能无冷却倒计时, 0);
  // While the spell runs, the live burst count is overwritten with a huge number, so the learnt
  // count has to be kept apart in 备用冷却. Learning one more burst meanwhile raises that copy from 1
  // to 2, and 2 is what comes back at the end.
  EXPECT_GE(w->词条效果[词条枚举::真气连发数量], 9999999);
  w->添加词条(Affix(100010, 1000, "专属", 1));
  EXPECT_EQ(w->备用冷却, 2);
  // The spell lasts 60 frames, so 72 frames in total are enough for it to run out.
  Frames(70);
  EXPECT_LE(w->金色技能无冷却倒计时, 0);
  EXPECT_EQ(w->词条效果[词条枚举::真气连发数量], 2);
  // While it ran the bursts did not end: a volley every 连发冷却.
  EXPECT_GT(shots.size(), 4u);
}

TEST_F(PistolTest, AWheelResultFiresExactlyItsBulletsInRowsOfUpToThree) {
  struct Case {
    int level;
    int volleys;
    int bullets;
    int fixedAfter;
  };
  // The volley count is the bullet count divided by the row width, rounded up: 25 bullets in pairs
  // need 12 full rows and a single one, 70 in threes need 23 full rows and a single one. At level
  // 0 nothing is fired.
  const Case cases[] = {{25, 13, 25, 1}, {10, 10, 10, 1}, {70, 24, 70, 1}, {0, 0, 0, 1}};
  // Without and with the attack animation's wait before each volley fires.
  for (const float delay : {0.f, 0.5f})
  for (const Case& c : cases) {
    hero->动画延迟 = delay;
    hero->移除全部武器();
    shots.clear();
    auto* w = Pistol<副本2手枪>(55);
    hero->发射子弹 = false;  // only the wheel fires
    w->固定一次发射数量 = 1;
    bool moved = false;
    // The callback writes to a local of this loop, so the frames stepped below must outlast the
    // call. It has to run even for level 0.
    w->发射副本2子弹(c.level, [&] { moved = true; }).Forget();
    // Allows one interval per volley, the animation delay once, and 30 spare frames.
    Frames(static_cast<int>(c.volleys * w->发射间隔 * 60 + delay * 60) + 30);
    int bullets = 0;
    for (const auto& s : shots) bullets += s.value("bullets", 0);
    EXPECT_TRUE(moved) << c.level;
    EXPECT_EQ(static_cast<int>(shots.size()), c.volleys) << c.level;
    EXPECT_EQ(bullets, c.bullets) << c.level << " waiting " << delay;
    EXPECT_EQ(w->固定一次发射数量, c.fixedAfter) << c.level;
  }
}

TEST_F(PistolTest, ARemovedPistolNeverFiresAgain) {
  手枪* w = Pistol();
  hero->动画延迟 = 0.5f;
  Frames(1);  // the volley waits for the attack animation
  EXPECT_TRUE(w->发射子弹中);
  w->解除武器();
  // Two seconds, four times the delay the volley was waiting for, so a volley that ignored the
  // removal would have shown up in the list.
  Frames(120);
  EXPECT_TRUE(shots.empty());
  EXPECT_TRUE(w->发射子弹中) << "the busy flag stays: the tick fires nothing more";
}

}  // namespace
