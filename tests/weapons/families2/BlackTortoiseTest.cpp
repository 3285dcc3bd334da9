/*
 * Checks a shield weapon that answers hits from dragon skills with waves, reflects and blasts, and
 * a pestle weapon whose bullets bounce and grow as they fly. The shield tests raise the shield by
 * letting frames pass, strike the hero through a bullet that claims to come from a dragon skill,
 * and then count the live bullets of each exact class. Affixes are built by hand, so the numbers
 * in an assertion can be traced to the parameters given a few lines earlier. The pestle test reads
 * size and damage back from the distance a live bullet has flown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/龙主动触发武器.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/击退子弹.h"
#include "weapons/families2/玄武全屏伤害子弹.h"
#include "weapons/families2/玄武反伤子弹.h"
#include "weapons/families2/玄武护盾.h"
#include "weapons/families2/玄武杵.h"
#include "weapons/families2/玄武杵子弹.h"

namespace {

class BlackTortoiseTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Plenty of life, so that the strikes that go past the shield do not end the battle in the
    // middle of a test.
    hero->Set生命值(100000);
  }
  玄武护盾* Shield() {
    auto* w = Weapon<玄武护盾>(32000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  龙头* Head(int cars = 2) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  // The shield raised once (0.1 s after it is made).
  玄武护盾* Raised() {
    玄武护盾* w = Shield();
    // Eight frames are 0.13 s at 60 frames a second, just past the 0.1 s the shield needs.
    Frames(8);
    EXPECT_TRUE(w->护卫中);
    return w;
  }
  // A bullet of a dragon skill of the head, hitting the hero for d.
  void SkillHit(玄武护盾* w, 龙头* h, float d) {
    // The shield reacts according to the weapon behind the bullet. The bullet is made by the
    // shield only for convenience and is then handed to the skill, whose 龙 names the dragon to
    // answer. It is destroyed at the end because it sits in the shield's own bullet list and would
    // otherwise be counted as a wave.
    skill.龙 = h;
    子弹* bullet = w->创建并初始化子弹<击退子弹>("武器/玄武护盾/地震", false);
    bullet->我的武器 = &skill;
    hero->受伤(bullet, d, 属性::普, false, false);
    bullet->销毁();
  }
  template <class T>
  static int Count(Base武器* w) {
    // Live matches by dynamic_cast, so asking it for 击退子弹 also returns the classes derived from
    // it. The typeid comparison keeps the exact class, which lets waves, reflects and blasts be
    // counted apart.
    int n = 0;
    for (auto* t : Live<击退子弹>(w))
      if (typeid(*t) == typeid(T)) ++n;
    return n;
  }
  龙主动触发武器 skill;
};

TEST_F(BlackTortoiseTest, TheShieldRisesAfterATenthOfASecondWithItsGlow) {
  玄武护盾* w = Shield();
  EXPECT_FALSE(w->护卫中);
  Frames(8);
  ASSERT_TRUE(w->护卫中);
  ASSERT_TRUE(hero->cur护盾.has_value());
  EXPECT_FLOAT_EQ(*hero->cur护盾, static_cast<float>(w->攻击力));
  ASSERT_TRUE(w->光);
  EXPECT_TRUE(w->光->activeSelf());
  EXPECT_EQ(w->光->parent(), hero->gameObject());
}

TEST_F(BlackTortoiseTest, WithoutKnockBackTheShieldOnlyAbsorbsButStillBlastsWhenItBreaks) {
  龙头* h = Head();
  玄武护盾* w = Raised();
  w->添加词条(Affix(3200005, 32000, 50));
  w->添加词条(Affix(3200006, 32000, 30, 100));
  w->添加词条(Affix(3200007, 32000, 0, 200));
  const float shield = *hero->cur护盾;
  // The first hit leaves 30% of the shield standing, and the second, worth a whole shield, breaks
  // it. Affix 3200000, which the tests with waves add, is left out here, so the first hit must
  // bring nothing although the other affixes are present.
  SkillHit(w, h, shield * 0.7f);
  EXPECT_EQ(Count<击退子弹>(w) + Count<玄武反伤子弹>(w) + Count<玄武全屏伤害子弹>(w), 0);
  SkillHit(w, h, shield);
  EXPECT_FALSE(w->护卫中);
  EXPECT_FALSE(w->光->activeSelf());
  ASSERT_EQ(Count<玄武全屏伤害子弹>(w), 1);
  // The 200 given to affix 3200007 is a percentage, hence twice the attack of the dragon that
  // broke the shield.
  EXPECT_EQ(Live<玄武全屏伤害子弹>(w)[0]->攻击, static_cast<int>(h->攻击力() * 2));
}

TEST_F(BlackTortoiseTest, AHitTakingSeventyPercentSendsOneWaveOneReflectAndOneBlast) {
  龙头* h = Head();
  玄武护盾* w = Raised();
  w->添加词条(Affix(3200000, 32000, 0, 0, 60));
  w->添加词条(Affix(3200005, 32000, 50));
  w->添加词条(Affix(3200006, 32000, 30, 100));
  const float shield = *hero->cur护盾;
  SkillHit(w, h, shield * 0.7f);
  EXPECT_EQ(Count<击退子弹>(w), 1);
  ASSERT_EQ(Count<玄武反伤子弹>(w), 1);
  EXPECT_EQ(Count<玄武全屏伤害子弹>(w), 1);
  // The running total is a fraction of the shield and still reads 0.7 after the blast, so the
  // blast does not take its share off it.
  EXPECT_NEAR(w->cur触发累计伤害里程, 0.7f, 1e-5);
  auto* reflect = Live<玄武反伤子弹>(w)[0];
  EXPECT_EQ(reflect->受到攻击的车厢.Get(), h->龙龙车厢.front());
  // Half of the damage taken, from the 50 of affix 3200005, cut to a whole number: a hit of 70
  // would reflect 35.
  EXPECT_EQ(reflect->攻击, static_cast<int>(0.5f * shield * 0.7f));
  for (auto* wave : Live<击退子弹>(w))
    if (typeid(*wave) == typeid(击退子弹)) {
      // The wave is tied to the dragon whose skill struck and carries the 60 of affix 3200000 as
      // its distance.
      EXPECT_EQ(wave->击退哪条龙.Get(), h);
      EXPECT_EQ(wave->击退距离, 60);
    }
}

TEST_F(BlackTortoiseTest, AHitFromAnyOtherWeaponBringsNoReaction) {
  Head();
  玄武护盾* w = Raised();
  w->添加词条(Affix(3200000, 32000, 0, 0, 60));
  w->添加词条(Affix(3200005, 32000, 50));
  w->添加词条(Affix(3200006, 32000, 30, 100));
  子弹* own = w->创建并初始化子弹<击退子弹>("武器/玄武护盾/地震", false);
  // The bullet made above still belongs to the shield and is alive, so the check compares counts
  // before and after instead of expecting zero.
  const int before = static_cast<int>(Live<击退子弹>(w).size());
  hero->受伤(own, *hero->cur护盾 * 0.5f, 属性::普, false, false);
  EXPECT_EQ(static_cast<int>(Live<击退子弹>(w).size()), before);
}

TEST_F(BlackTortoiseTest, ABreakingStrikeKnocksEveryDragonBackAndTheShieldComesBackAfterItsCooldown) {
  龙头* h1 = Head();
  龙头* h2 = Head();
  玄武护盾* w = Raised();
  w->添加词条(Affix(3200000, 32000, 0, 0, 60));
  w->添加词条(Affix(3200008, 32000, 0, 0, 80));
  // Ten more than the shield holds, so that this single strike breaks it.
  SkillHit(w, h1, *hero->cur护盾 + 10);
  EXPECT_FALSE(w->护卫中);
  // The distance tells the waves apart: 80 comes from the break affix 3200008, while 60 belongs to
  // the ordinary reaction to a hit and must not be counted here.
  int toH1 = 0, toH2 = 0;
  for (auto* wave : Live<击退子弹>(w))
    if (typeid(*wave) == typeid(击退子弹) && wave->击退距离 == 80) {
      toH1 += wave->击退哪条龙.Get() == h1;
      toH2 += wave->击退哪条龙.Get() == h2;
    }
  EXPECT_EQ(toH1, 1);
  EXPECT_EQ(toH2, 1);
  // The shield comes back after a whole cooldown; a head's strike on it
  // sends a wave at that head.
  Frames(static_cast<int>(w->冷却() * 60) + 2);
  ASSERT_TRUE(w->护卫中);
  // Raises the head's strike event directly, so no dragon has to travel to the hero.
  hero->触发龙头攻击事件(h2, 1);
  int atH2 = 0;
  for (auto* wave : Live<击退子弹>(w))
    if (typeid(*wave) == typeid(击退子弹) && wave->击退距离 == 60 && wave->击退哪条龙.Get() == h2) ++atH2;
  EXPECT_EQ(atH2, 1);
}

TEST_F(BlackTortoiseTest, AWaveKnocksOnlyItsDragonOnceAndDealsNoDamage) {
  龙头* mine = Head();
  龙头* other = Head();
  玄武护盾* w = Shield();
  hero->发射子弹 = false;
  击退子弹* wave = w->发射击退子弹(mine, 30);
  ASSERT_NE(wave, nullptr);
  车厢* otherCar = other->龙龙车厢.front();
  const int otherLife = otherCar->cur生命;
  // The wave meets a carriage of the wrong dragon first: it must stay unspent and keep its
  // collider for the right one.
  wave->子弹打中我(otherCar->All小怪.front(), otherCar);
  EXPECT_FALSE(wave->击退);
  EXPECT_EQ(otherCar->cur生命, otherLife);
  // Cleared so that finding it true afterwards proves the hit set it.
  mine->开始移动 = false;
  车厢* car = mine->龙龙车厢.front();
  const int life = car->cur生命;
  wave->子弹打中我(car->All小怪.front(), car);
  EXPECT_TRUE(wave->击退);
  EXPECT_TRUE(mine->开始移动);
  EXPECT_EQ(car->cur生命, life);
  // With its collider off, the wave cannot strike a second carriage while it plays out its growth.
  EXPECT_FALSE(wave->攻击范围.Get(wave)->enabled());
  // It grows to its end size and goes.
  Frames(static_cast<int>(wave->动画时间 * 60) + 3);
  EXPECT_TRUE(wave->已经销毁);
}

TEST_F(BlackTortoiseTest, ReleasingTheShieldRemovesOnlyItsOwnListeners) {
  玄武护盾* w = Raised();
  int other = 0;
  // Listeners are keyed by their owner's address, so this local only lends its address as a second
  // key beside the shield's.
  const int owner = 0;
  hero->受伤事件[&owner] = [&](子弹*, Player*, float) { ++other; };
  EXPECT_EQ(hero->受伤事件.count(w), 1u);
  EXPECT_EQ(hero->龙头攻击事件.count(w), 1u);
  w->解除武器();
  EXPECT_EQ(hero->受伤事件.count(w), 0u);
  EXPECT_EQ(hero->龙头攻击事件.count(w), 0u);
  EXPECT_FALSE(w->光);
  hero->受伤(nullptr, 1, 属性::普, false, false);
  EXPECT_EQ(other, 1);
}

class BlackTortoisePestleTest : public test::FamilyTest {};

TEST_F(BlackTortoisePestleTest, PestlesBounceOffTheEdgesOfTheirBattlefieldAndGrowWithTheirFlight) {
  struct Case {
    战场类型 kind;
    边界类型 edges;
  };
  for (const Case& c : {Case{战场类型::以下克上, 边界类型::上 | 边界类型::下}, Case{战场类型::环形, 边界类型::All}}) {
    // Set before the weapon is added, since the pestle takes the edges it reacts to from the
    // battlefield's kind.
    b->Type = c.kind;
    auto* w = Weapon<玄武杵>(25000);
    ASSERT_NE(w, nullptr);
    w->添加词条(Affix(2500005, 25000, 0));
    // 100 is the extra damage and 50 the extra size in percent, both reached at a flown distance
    // of 20000 / 100 = 200. At 100 flown, t is 0.5, which gives a size of 1.25 and 1.5 times the
    // starting damage.
    w->添加词条(Affix(2500008, 25000, 100, 50, 20000));
    Frames(1);
    auto ps = Live<玄武杵子弹>(w);
    ASSERT_EQ(ps.size(), 1u);
    玄武杵子弹* p = ps[0];
    EXPECT_EQ(p->反应边界类型, c.edges);
    EXPECT_EQ(p->反弹次数, 1);
    EXPECT_EQ(p->穿透, 9999999);
    EXPECT_TRUE(p->环形边界销毁());
    // Halfway through its growth: half the extra size and damage.
    while (p->累计射程 < 100 && !p->已经销毁) Frames(1);
    const float t = p->累计射程 / 200;
    EXPECT_NEAR(p->transform().localScale().x, 1 + 0.5f * t, 1e-4);
    EXPECT_EQ(p->攻击, static_cast<int>(static_cast<float>(p->初始攻击力) * (1 + t)));
    // Past its distance the values stay.
    while (p->累计射程 < 260 && !p->已经销毁) Frames(1);
    EXPECT_NEAR(p->transform().localScale().x, 1.5f, 0.05f);
    // Takes the weapon off, so that the next round does not have two pestle weapons firing.
    w->解除武器();
  }
}

}  // namespace
