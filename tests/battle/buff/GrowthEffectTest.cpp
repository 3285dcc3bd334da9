/*
 * Checks the hero's growth effects, which act for one weapon category or on the money earned. Some
 * are called directly with a bullet or weapon, others are added to the hero and reached through a
 * bullet's hit or a weapon's volley. Damage effects answer with the amount to add, or -1 when they
 * do not apply; weapon effects write into fields of the weapon they are given. The last test goes
 * from table rows to growth records and from there to the effects the hero holds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/buff/Buff目录.h"
#include "battle/buff/发射数量Buff.h"
#include "battle/buff/发射触发Buff.h"
#include "battle/buff/增加金币Buff.h"
#include "battle/buff/概率斩杀Buff.h"
#include "battle/buff/检查数量增加伤害Buff.h"
#include "battle/buff/类别CDBuff.h"
#include "battle/buff/类别常用属性Buff.h"
#include "battle/hero/Player.h"
#include "battle/hero/养成效果.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/BuffFixture.h"

namespace {

// A weapon of the hero with the table row of weapon `id` (2000 is a sword,
// 9000 a summoning weapon) and that category in its own field.
std::unique_ptr<Base武器> Weapon(Player* hero, int id, 套装类型 kind) {
  // The caller owns the weapon, while the hero's 装备的武器 and the bullets hold plain pointers to it,
  // so it must outlive their use.
  auto w = std::make_unique<Base武器>();
  w->主人 = hero;
  w->套装类型 = kind;
  w->myData = std::make_shared<武器Data>();
  // The row carries just the id, which is enough for the category to be looked up in the weapon
  // table.
  w->myData->武器ID = id;
  return w;
}

// A bullet of that weapon with that attack, on an object of its own.
子弹* Shot(Base武器* w, int attack) {
  auto* b = eng::GameObject::Create("子弹")->AddComponent<子弹>();
  b->我的武器 = w;
  b->攻击 = attack;
  return b;
}

class GrowthEffectTest : public test::BuffTest {
 protected:
  Player* hero = nullptr;
  void SetUp() override {
    // The base set-up comes first because battle is read on the next line.
    BuffTest::SetUp();
    hero = battle->主角.Get(battle);
  }
};

TEST_F(GrowthEffectTest, AnExecutionKillsACarriageAtItsThresholdAndAddsNothing) {
  // The second carriage keeps the dragon alive when the first is executed.
  龙头* head = Dragon({100, 100});
  auto sword = Weapon(hero, 2000, 套装类型::剑);
  auto staff = Weapon(hero, 17000, 套装类型::杵);
  子弹* hit = Shot(sword.get(), 10);
  子弹* other = Shot(staff.get(), 10);
  // Threshold 0.3 and chance 1: at 30 of 100 hit points or less the execution is certain, so no
  // roll can upset the test.
  概率斩杀Buff exec("养成_概率斩杀", 0.3f, 1, 套装类型::剑);
  车厢* car = head->龙龙车厢[0];
  car->cur生命 = 31;
  EXPECT_EQ(exec.增加伤害(hit, car), -1) << "above 30%";
  car->cur生命 = 30;
  EXPECT_EQ(exec.增加伤害(other, car), -1) << "another category";
  // The kill happens inside this call. The number shown is the 30 hit points the carriage still
  // had, not the bullet's 10, and it is shown as a critical blow.
  const int added = exec.增加伤害(hit, car);
  EXPECT_LE(added, 0) << "nothing added to the blow";
  EXPECT_TRUE(car->死亡());
  ASSERT_FALSE(numbers->shown.empty());
  EXPECT_TRUE(numbers->shown.back().crit);
  EXPECT_EQ(numbers->shown.back().value, 30);
}

TEST_F(GrowthEffectTest, DamageByCountNeedsEnoughWeaponsOfTheCategory) {
  检查数量增加伤害Buff count("养成_数量增伤唤", 3, 0.25f, 套装类型::唤);
  auto a = Weapon(hero, 9000, 套装类型::唤), b = Weapon(hero, 11000, 套装类型::唤), c = Weapon(hero, 13000, 套装类型::唤);
  auto sword = Weapon(hero, 2000, 套装类型::剑);
  hero->装备的武器 = {a.get(), b.get(), sword.get()};
  子弹* hit = Shot(a.get(), 101);
  // The sword is equipped but does not count, which leaves two of the three needed. No carriage is
  // passed, as this effect depends on the bullet's weapon and the equipped list.
  EXPECT_EQ(count.增加伤害(hit, nullptr), -1) << "two of three";
  hero->装备的武器.push_back(c.get());
  EXPECT_EQ(count.增加伤害(hit, nullptr), 25) << "trunc(0.25 × 101)";
  // Three weapons of the category are equipped by now, yet the bullet's own weapon must belong to
  // it too.
  EXPECT_EQ(count.增加伤害(Shot(sword.get(), 101), nullptr), -1);
  // The list holds plain pointers to weapons owned by this test, so it is emptied before they are
  // destroyed.
  hero->装备的武器.clear();
}

TEST_F(GrowthEffectTest, ABulletHitAddsTheHerosDamageEffectsButNeverTakesAway) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢[0];
  auto a = Weapon(hero, 9000, 套装类型::唤), b = Weapon(hero, 11000, 套装类型::唤);
  hero->装备的武器 = {a.get(), b.get()};
  // Two of two weapons are equipped, so half of the bullet's 100 is added: 150 in all.
  hero->AddBuff(std::make_shared<检查数量增加伤害Buff>("养成_数量增伤唤", 2, 0.5f, 套装类型::唤));
  // Outside its category: -1, which adds nothing.
  hero->AddBuff(std::make_shared<检查数量增加伤害Buff>("养成_数量增伤名器", 1, 9.f, 套装类型::名器));
  子弹* shot = Shot(a.get(), 100);
  // Both effects are asked during the hit. If the -1 of the second were summed in, the carriage
  // would lose 149 instead of 150.
  shot->子弹打中我(nullptr, car);
  EXPECT_EQ(car->cur生命, 100000 - 150);
  EXPECT_EQ(a->累计伤害, 100) << "the weapon counts its bullet's own damage";
  hero->装备的武器.clear();
}

TEST_F(GrowthEffectTest, NewWeaponsOfTheCategoryTakeShotsCooldownCutsAndStats) {
  auto sword = Weapon(hero, 2000, 套装类型::剑);
  auto formation = Weapon(hero, 19000, 套装类型::阵);
  // The cut is a share of the weapon's own cooldown: 0.2 × 2 s gives −0.4 s in Buff冷却, while
  // Self冷却 is the base it is taken from.
  sword->Self冷却 = 2;
  类别CDBuff cd("养成_CD剑", 套装类型::剑, 0.2f);
  cd.触发效果(sword.get());
  cd.触发效果(formation.get());
  EXPECT_FLOAT_EQ(sword->Buff冷却, -0.4f);
  EXPECT_FLOAT_EQ(formation->Buff冷却, 0);
  // A weapon with no table row is in no category.
  auto unknown = Weapon(hero, 424242, 套装类型::剑);
  // Its own field says 剑, but the id has no row, so the field alone does not earn the cut.
  cd.触发效果(unknown.get());
  EXPECT_FLOAT_EQ(unknown->Buff冷却, 0);

  // Each effect stores its stat on the weapon under its own name, so two growths on one sword keep
  // separate entries and neither overwrites the other.
  类别常用属性Buff speed("养成_飞行速度剑", 套装类型::剑, 词条枚举::飞行速度, 0.1f);
  类别常用属性Buff damage("养成_伤害剑", 套装类型::剑, 词条枚举::真气伤害, 0.3f);
  speed.触发效果(sword.get());
  damage.触发效果(sword.get());
  ASSERT_NE(sword->Buff词条Of("养成_飞行速度剑"), nullptr);
  ASSERT_NE(sword->Buff词条Of("养成_伤害剑"), nullptr);
  EXPECT_FLOAT_EQ(sword->Buff词条Of("养成_飞行速度剑")->at(词条枚举::飞行速度), 0.1f);
  EXPECT_FLOAT_EQ(sword->Buff词条Of("养成_伤害剑")->at(词条枚举::真气伤害), 0.3f);

  发射数量Buff shots("养成_发射数量", 套装类型::阵, 1);
  // The starting count is read first, so the check holds whatever a new weapon begins with.
  const int before = formation->固定一次发射数量;
  shots.触发效果(formation.get());
  shots.触发效果(sword.get());
  EXPECT_EQ(formation->固定一次发射数量, before + 1);
  EXPECT_EQ(sword->固定一次发射数量, 1);
}

TEST_F(GrowthEffectTest, AVolleyOfTheCategoryMayArmExtraShotsForTheNext) {
  auto staff = Weapon(hero, 17000, 套装类型::杵);
  auto sword = Weapon(hero, 2000, 套装类型::剑);
  hero->AddBuff(std::make_shared<发射触发Buff>("养成_概率双发", 2, 1.f, 套装类型::杵));
  // A volley makes the hero's effects run. With chance 1 the two extra shots are certain, and they
  // go into 浮动一次发射数量, apart from the fixed count that 发射数量Buff raises.
  staff->发射子弹触发逻辑();
  sword->发射子弹触发逻辑();
  EXPECT_EQ(staff->浮动一次发射数量, 2);
  EXPECT_EQ(sword->浮动一次发射数量, 0);
}

TEST_F(GrowthEffectTest, TheTwoDamageByCountGrowthsHaveTheirOwnKeysAndBothStay) {
  auto* affixes = 武器词条配置::Instance();
  ASSERT_NE(affixes, nullptr);
  auto r39 = affixes->Get词条行(39002), r59 = affixes->Get词条行(59002);
  // Both rows must exist, as they are dereferenced below.
  ASSERT_TRUE(r39 && r59);
  养成效果 a, b;
  // 类别专属 fills the record passed in and returns true if the row describes a growth of this kind.
  ASSERT_TRUE(养成效果::类别专属(*r39, a));
  ASSERT_TRUE(养成效果::类别专属(*r59, b));
  EXPECT_NE(a.名字, b.名字);
  hero->加养成效果(a);
  hero->加养成效果(b);
  // The effects come back in the order they were added, so held[0] belongs to a and held[1] to b.
  const auto held = hero->检查Buff<检查数量增加伤害Buff>();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0]->对象, 套装类型::唤);
  EXPECT_EQ(held[1]->对象, 套装类型::名器);
  for (const auto& e : {a, b}) EXPECT_NE(Buff目录::查找(e.名字), nullptr) << e.名字;
  // Every growth record becomes an effect of its class under its name.
  养成效果 coins = 养成效果::增加货币(false, 0.5f);
  hero->加养成效果(coins);
  auto money = hero->检查Buff<增加金币Buff>();
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0]->货币, "金币");
  // Half of 99 is 49.5 and the fraction is dropped.
  EXPECT_EQ(money[0]->触发增加(99), 49);
}

}  // namespace
