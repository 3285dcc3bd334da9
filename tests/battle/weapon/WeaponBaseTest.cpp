/*
 * Drives a weapon through its whole life in a battle scene: set-up from its level row, the opening
 * affixes and the owner's stats, then affixes learned and forgotten, bullets created, and finally
 * disarming or destruction. The fixture's Weapon() runs Init, so whatever Init reads (opening
 * affixes, stats, levels) has to be put in place before that call. Shot() creates a bullet that
 * takes its figures from the weapon at that moment, so a change to the weapon shows on the next
 * bullet. Log captures stand in for results that have no other visible trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/weapon/子弹调度.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::WeaponTest;

// An affix row of that category and parameters.
std::shared_ptr<武器词条Data> Affix(const std::string& kind, int p1, int p3 = 0, int id = 100001) {
  // The row is built by hand instead of read from the tables, so the expected figures follow from
  // the parameters alone. Percentages go in 参数1 and whole counts in 参数3; weapon 1000 is the one
  // Weapon() makes by default.
  auto a = std::make_shared<武器词条Data>();
  a->Id = id;
  a->专属武器ID = 1000;
  a->词条类型 = kind;
  a->参数1 = p1;
  a->参数3 = p3;
  return a;
}

// Counts lines, not occurrences: a line holding the text twice adds one. Tests use it where a
// message must come an exact number of times.
int Count(const eng::LogCapture& log, const std::string& part) {
  int n = 0;
  for (const auto& l : log.Lines()) n += l.find(part) != std::string::npos;
  return n;
}

class WeaponBaseTest : public WeaponTest {};

// The two parts are added, not multiplied: 2 with -0.5 gives 1.5, where a factor would give 1.
// Only the sum is floored, so 1 - 0.95 = 0.05 becomes 0.1.
TEST_F(WeaponBaseTest, TheCooldownNeverFallsBelowATenthOfASecond) {
  struct Case {
    float own, effects, expected;
  } cases[] = {{0.05f, 0, 0.1f}, {1, -0.95f, 0.1f}, {1, 0.5f, 1.5f}, {2, -0.5f, 1.5f}};
  Base武器 w;
  for (const Case& c : cases) {
    w.Self冷却 = c.own;
    w.Buff冷却 = c.effects;
    EXPECT_FLOAT_EQ(w.冷却(), c.expected) << c.own << " " << c.effects;
  }
  w.Self冷却 = 2;
  w.Buff冷却 = 0;
  w.cur冷却 = 0;
  // A counter of 0 reads as a full ratio of 1, although 0.5 of 2 reads as 0.25; the zero case
  // stands apart from the division.
  EXPECT_FLOAT_EQ(w.Get冷却比例(), 1);
  w.cur冷却 = 0.5f;
  EXPECT_FLOAT_EQ(w.Get冷却比例(), 0.25f);
}

// Reading the size uses up the extra shots: the first call gives 1 + 2 = 3 and the second only the
// fixed 1. Code that needs the number twice in one volley has to keep it.
TEST_F(WeaponBaseTest, ExtraShotsServeOneVolley) {
  Base武器 w;
  w.固定一次发射数量 = 1;
  w.浮动一次发射数量 = 2;
  EXPECT_EQ(w.一次发射数量(), 3);
  EXPECT_EQ(w.一次发射数量(), 1);
}

// Both affixes are added before the weapon exists, because they are applied during its set-up. The
// 20 turns the row's 0.6 into 0.48, and the 30 is logged as 0.3.
TEST_F(WeaponBaseTest, SetUpTakesTheLevelRowAndTheOpeningAffixes) {
  battle->添加开局词条(Affix("开局减冷却", 20));
  battle->添加开局词条(Affix("加攻击距离", 30));
  eng::LogCapture log;
  auto w = Weapon(1000);
  EXPECT_EQ(w->ID, 武器枚举::手枪);
  EXPECT_EQ(w->攻击力, 20);
  EXPECT_FLOAT_EQ(w->Self冷却, 0.6f * 0.8f) << "the level row's cooldown less the affix's fifth";
  EXPECT_FLOAT_EQ(w->基础速度, 8);
  EXPECT_FLOAT_EQ(w->基础射程, 900);
  EXPECT_FLOAT_EQ(w->cur冷却, w->冷却()) << "the first volley is due at once";
  EXPECT_TRUE(w->武器状态);
  ASSERT_NE(w->MyData(), nullptr);
  EXPECT_EQ(w->MyData()->武器ID, 1000);
  EXPECT_NE(w->子弹层级.Get(), nullptr);
  EXPECT_EQ(Count(log, "提高攻击距离！========"), 1) << "only the range affix, not the fallback";
  EXPECT_TRUE(log.ContainsSubstring("提高攻击距离！========0.3"));
  EXPECT_EQ(Weapon(2000)->套装类型, 套装类型::剑) << "the class of the weapon's list row";
}

TEST_F(WeaponBaseTest, AWeaponWithoutALevelRowStillFiresWithATenthOfASecondAndNoDamage) {
  // Level 50 has no row for this weapon, so the lookup fails although the weapon itself is known.
  User::Instance().L2.push_back({1000, 50});
  eng::LogCapture log;
  auto w = Weapon(1000);
  EXPECT_FLOAT_EQ(w->冷却(), 0.1f);
  EXPECT_EQ(w->攻击力, 0);
  EXPECT_TRUE(log.Contains("找不到Data1000"));
  EXPECT_TRUE(log.Contains("找不到Data 等级50"));
  EXPECT_EQ(Count(log, "现在有的武器="), 21) << "one line per level row of the weapon";
  EXPECT_EQ(Count(log, "找不到Data1000"), 1);
  // A missing row does not stop bullets from being made; they carry an attack of 0.
  子弹* b = Shot(*w, {-8, -11});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->攻击, 0);
}

TEST_F(WeaponBaseTest, AWeaponMissingFromTheWeaponListGetsTheDefaultClass) {
  eng::LogCapture log;
  auto w = Weapon(777);
  EXPECT_EQ(w->套装类型, 套装类型::无);
  EXPECT_TRUE(log.Contains("找不到武器单独Data 777"));
  EXPECT_TRUE(w->武器状态);
  EXPECT_FLOAT_EQ(w->冷却(), 0.1f);
}

// Attack is added to the row's 20 and cut to a whole number: 20 + 5.7 gives 25, and the later pair
// of 100 is ignored. Crit figures are filed as fractions under the source "养成", apart from the
// affixes' own percentages.
TEST_F(WeaponBaseTest, TheOwnersStatsReachTheWeapon) {
  hero->属性加成集合 = {{玩家常用属性::攻击, 5.7f}, {玩家常用属性::技能CD, 0.2f}, {玩家常用属性::暴击率, 0.1f},
                       {玩家常用属性::暴击伤害, 0.4f}, {玩家常用属性::攻击, 100}};
  auto w = Weapon(1000);
  EXPECT_EQ(w->攻击力, 25) << "the first pair of a stat counts";
  EXPECT_FLOAT_EQ(w->Self冷却, 0.6f * 0.8f);
  const auto* grown = w->Buff词条Of("养成");
  ASSERT_NE(grown, nullptr);
  EXPECT_FLOAT_EQ(grown->at(词条枚举::真气暴击), 0.1f);
  EXPECT_FLOAT_EQ(grown->at(词条枚举::真气暴击伤害), 0.4f);

  eng::LogCapture log;
  // A reduction of 1 makes the cooldown 0.6 * 0 = 0, which is replaced by 0.1 and logged.
  hero->属性加成集合 = {{玩家常用属性::技能CD, 1}};
  auto zero = Weapon(1000);
  EXPECT_FLOAT_EQ(zero->Self冷却, 0.1f);
  EXPECT_TRUE(log.Contains("出现了冷却0"));
}

// Each kind is learned twice and forgotten twice, so both the adding up and the full return to 0
// are seen. 分裂 and 穿透 take their amount from 参数3, the others from 参数1.
TEST_F(WeaponBaseTest, LearningAndForgettingAnAffixUndoEachOther) {
  struct Case {
    const char* kind;
    int p1, p3;
    词条枚举 key;
    int value;
  } cases[] = {{"飞行速度", 30, 0, 词条枚举::飞行速度, 30},   {"伤害", 20, 0, 词条枚举::真气伤害, 20},
               {"分裂", 0, 2, 词条枚举::真气分裂, 2},        {"体积", 15, 0, 词条枚举::真气体积, 15},
               {"暴击率", 10, 0, 词条枚举::真气暴击, 10},     {"暴击伤害", 25, 0, 词条枚举::真气暴击伤害, 25},
               {"穿透", 0, 3, 词条枚举::真气穿透, 3}};
  auto w = Weapon(1000);
  for (const Case& c : cases) {
    const int learned = w->累计词条();
    const auto a = Affix(c.kind, c.p1, c.p3);
    w->添加词条(*a);
    EXPECT_EQ(w->词条(c.key), c.value) << c.kind;
    EXPECT_EQ(w->累计词条(), learned + 1);
    w->添加词条(*a);
    EXPECT_EQ(w->词条(c.key), 2 * c.value) << "affixes add up";
    w->忘记词条(*a);
    w->忘记词条(*a);
    EXPECT_EQ(w->词条(c.key), 0) << c.kind;
    EXPECT_EQ(w->累计词条(), learned);
  }
  const auto count = Affix("数量", 0, 2);
  w->添加词条(*count);
  EXPECT_EQ(w->固定一次发射数量, 3);
  w->忘记词条(*count);
  EXPECT_EQ(w->固定一次发射数量, 1);

  // Learning multiplies by 1 - 20/100 = 0.8 and forgetting divides by the same factor. At 100 the
  // factor is 0, so forgetting must skip the division and the cooldown stays at 0.
  const float own = w->Self冷却;
  const auto faster = Affix("冷却", 20);
  w->添加词条(*faster);
  EXPECT_FLOAT_EQ(w->Self冷却, own * 0.8f);
  w->忘记词条(*faster);
  EXPECT_FLOAT_EQ(w->Self冷却, own);
  const auto all = Affix("冷却", 100);
  w->添加词条(*all);
  EXPECT_FLOAT_EQ(w->Self冷却, 0);
  w->忘记词条(*all);
  EXPECT_FLOAT_EQ(w->Self冷却, 0) << "a factor of 0 divides nothing";

  // Unknown categories are recorded and change nothing else.
  const auto other = Affix("不存在的类别", 50);
  w->添加词条(*other);
  EXPECT_EQ(w->已学习词条.back(), other->Id);
}

TEST_F(WeaponBaseTest, ABulletCarriesTheWeaponsBonuses) {
  auto w = Weapon(1000);
  w->攻击力 = 100;
  w->基础速度 = 8;
  w->词条效果[词条枚举::真气伤害] = 50;
  w->Addbuff词条("成长", 词条枚举::真气伤害, 0.2f);
  子弹* b = Shot(*w, {-8, -11});
  // Affix percentages and buff fractions are separate factors here: 100 * 1.5 * 1.2 = 180. The
  // battle-wide 10 then makes 198, and the fruit's 100 doubles that to 396.
  EXPECT_EQ(b->攻击, 180);
  b->销毁();
  battle->添加开局词条(Affix("全局伤害", 10));
  b = Shot(*w, {-8, -11});
  EXPECT_EQ(b->攻击, 198);
  b->销毁();
  auto fruit = std::make_shared<果实配置Data>();
  fruit->BuffType = 1;
  fruit->Buffnum = 100;
  battle->学习的开局果实buff.push_back(fruit);
  b = Shot(*w, {-8, -11});
  EXPECT_EQ(b->攻击, 396);
  b->销毁();

  // Speed, size, crit and pierce.
  w->词条效果[词条枚举::飞行速度] = 50;
  w->词条效果[词条枚举::真气体积] = 30;
  w->词条效果[词条枚举::真气暴击] = 20;
  w->词条效果[词条枚举::真气暴击伤害] = 30;
  w->词条效果[词条枚举::真气穿透] = 2;
  w->Addbuff词条("成长", 词条枚举::飞行速度, 0.5f);
  w->Addbuff词条("成长", 词条枚举::真气体积, 0.2f);
  w->Addbuff词条("成长", 词条枚举::真气暴击, 0.1f);
  w->Addbuff词条("成长", 词条枚举::真气穿透, 1.9f);
  // Speed multiplies its two bonuses, 8 * 1.5 * 1.5 = 18, while size adds them, 1 + 0.3 + 0.2 =
  // 1.5. Crit adds up to 0.2 + 0.1 = 0.3, and pierce drops the fraction: 2 and 1.9 give 3.
  b = Shot(*w, {-8, -11});
  EXPECT_FLOAT_EQ(b->基础速度, 8);
  EXPECT_FLOAT_EQ(b->速度, 8 * 1.5f * 1.5f);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(b->暴击, 0.3f);
  EXPECT_FLOAT_EQ(b->暴击伤害, 0.8f);
  EXPECT_EQ(b->穿透, 3);
}

TEST_F(WeaponBaseTest, TheOwnersCritRateAddsToTheAffixes) {
  hero->属性加成集合 = {{玩家常用属性::暴击率, 0.05f}};
  auto w = Weapon(1000);
  w->添加词条(*Affix("暴击率", 20));
  子弹* b = Shot(*w, {-8, -11});
  EXPECT_FLOAT_EQ(b->暴击, 0.25f);
}

TEST_F(WeaponBaseTest, DisarmingDestroysTheLiveBulletsAndEveryLaterOne) {
  auto w = Weapon(1000);
  子弹* a = Shot(*w, {-8, -11});
  子弹* b = Shot(*w, {-8, -11});
  EXPECT_EQ(w->Get流落在外(), 2);
  a->销毁();
  EXPECT_EQ(w->Get流落在外(), 1);
  w->解除武器();
  EXPECT_FALSE(w->武器状态);
  EXPECT_TRUE(Pooled(b));
  EXPECT_EQ(w->Get流落在外(), 0);
  // A disarmed weapon still returns a bullet rather than null, but one already destroyed, so
  // callers may not assume that a bullet they receive is live.
  子弹* late = Shot(*w, {-8, -11});
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(Pooled(late));
  EXPECT_EQ(w->Get流落在外(), 0);
}

TEST_F(WeaponBaseTest, AThrottledBulletIsSetUpOnDeliveryOrGoesBackWhenTheWeaponWasDisarmed) {
  ResourceHelp* pool = ResourceHelp::Instance();
  ASSERT_NE(pool, nullptr);
  auto w = Weapon(1000);
  w->攻击力 = 33;
  std::vector<子弹*> got;
  // This frame's direct loads are used up: both wait for a later frame.
  pool->同一时刻的加载 = pool->限制同一时刻的加载 + 1;
  w->限制创建并初始化子弹<子弹>(test::k基础子弹, false, [&got](子弹* b) { got.push_back(b); });
  EXPECT_TRUE(got.empty());
  Frames(2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->我的武器, w.get());
  EXPECT_EQ(got[0]->攻击, 33);
  EXPECT_EQ(w->Get流落在外(), 1);
  // Standing still inside the arena, this bullet cannot leave on its own during the frames below
  // and disturb the live count.
  got[0]->速度 = 0;
  got[0]->transform().set_position({-8, -11});

  pool->同一时刻的加载 = pool->限制同一时刻的加载 + 1;
  w->限制创建并初始化子弹<子弹>(test::k基础子弹, false, [&got](子弹* b) { got.push_back(b); });
  w->解除武器();
  // Taken after disarming, which has already destroyed the first bullet; from here on only the
  // delayed delivery could change the number.
  const size_t live = 子弹调度::当前().数量();
  Frames(2);
  EXPECT_EQ(got.size(), 1u) << "nothing is handed to the disarmed weapon's caller";
  EXPECT_EQ(w->Get流落在外(), 0);
  EXPECT_EQ(子弹调度::当前().数量(), live) << "the delivered bullet went back to the pool";
  for (const auto& g : pool->加载缓存[test::k基础子弹]) EXPECT_FALSE(g->activeSelf());
}

TEST_F(WeaponBaseTest, ThrottledDeliveryAfterTheWeaponIsGoneReturnsTheBullet) {
  ResourceHelp* pool = ResourceHelp::Instance();
  auto w = Weapon(1000);
  bool called = false;
  pool->同一时刻的加载 = pool->限制同一时刻的加载 + 1;
  w->限制创建并初始化子弹<子弹>(test::k基础子弹, false, [&called](子弹*) { called = true; });
  // The weapon dies while its request is still queued, so the delivery has to notice that before
  // it touches the weapon or calls back.
  w.reset();
  const size_t live = 子弹调度::当前().数量();
  Frames(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(子弹调度::当前().数量(), live);
}

TEST_F(WeaponBaseTest, NewBulletsStartTurnedByTheBattlefieldKind) {
  auto w = Weapon(1000);
  // An angle that no other case expects, so only a bullet that copies the hero's rotation can pass
  // the ring case.
  hero->transform().set_localRotation(35);
  struct Case {
    战场类型 type;
    float expected;
  } cases[] = {{战场类型::副本2, -90}, {战场类型::环形, 35}, {战场类型::以下克上, 0}};
  for (const Case& c : cases) {
    battle->Type = c.type;
    子弹* b = Shot(*w, {-8, -11});
    EXPECT_FLOAT_EQ(b->transform().localRotation(), c.expected) << static_cast<int>(c.type);
    b->销毁();
  }
  battle->Type = 战场类型::以下克上;
}

TEST_F(WeaponBaseTest, CreationFailuresAreLoggedAndMakeNothing) {
  auto w = Weapon(1000);
  {
    eng::LogCapture log;
    EXPECT_EQ(w->创建并初始化子弹<子弹>("武器/不存在"), nullptr);
    EXPECT_TRUE(log.Contains("错误的子弹加载：武器/不存在"));
    EXPECT_TRUE(log.Contains("错误的子弹加载：子弹"));
  }
  {
    eng::LogCapture log;
    // The template is valid this time, which leaves the missing layer as the only reason to fail.
    w->子弹层级 = nullptr;
    EXPECT_EQ(w->创建并初始化子弹<子弹>(test::k基础子弹), nullptr);
    EXPECT_TRUE(log.Contains("错误的层级10:Base武器"));
  }
}

TEST_F(WeaponBaseTest, TheTickRunsDownSharedPeriodsAndTheExtraWait) {
  auto w = Weapon(1000);
  // A frame is 1/60 s, about 0.0167, so the period of 0.02 outlasts the first tick and is removed
  // by the second, while the one of 1 stays.
  w->多重攻击冷却.设("a", 0.02f);
  w->多重攻击冷却.设("b", 1);
  w->cur冷却额外(0.05f);
  Frames(1);
  w->发射子弹();
  Frames(1);
  w->发射子弹();
  EXPECT_FALSE(w->多重攻击冷却.包含("a"));
  EXPECT_TRUE(w->多重攻击冷却.包含("b"));
  EXPECT_NEAR(w->冷却额外计时, 2.f / 60.f, 1e-5);
  // No frame passes between these calls, so each one adds the same 1/60 again. Without the stop,
  // twelve ticks would reach 0.2.
  for (int i = 0; i < 10; ++i) w->发射子弹();
  EXPECT_LT(w->冷却额外计时, 0.05f + 1.f / 60.f) << "the extra wait stops counting once reached";
}

TEST_F(WeaponBaseTest, AWeaponsRowFallsBackToItsParentsAndElseLogs) {
  auto parent = Weapon(1000);
  // Never initialised, so it has no row of its own and has to ask the weapon it points to.
  Base武器 child;
  child.爷爷武器 = parent.get();
  EXPECT_EQ(child.MyData(), parent->MyData());
  child.爷爷武器 = nullptr;
  eng::LogCapture log;
  EXPECT_EQ(child.MyData(), nullptr);
  EXPECT_TRUE(log.Contains("不正确mydata+Base武器"));
}

TEST_F(WeaponBaseTest, BulletsOutliveTheirWeaponSafely) {
  auto w = Weapon(1000);
  子弹* b = Shot(*w, {-8, -11});
  b->速度 = 0;
  w.reset();
  // The bullet's link reads as null once the weapon is gone; the frames after it show that the
  // bullet still updates and returns to the pool without an owner.
  EXPECT_EQ(b->我的武器, nullptr);
  Frames(2);
  b->销毁();
  EXPECT_TRUE(Pooled(b));
}

}  // namespace
