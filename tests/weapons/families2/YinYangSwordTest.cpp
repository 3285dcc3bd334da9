/*
 * Checks the sword pairs of 阴阳剑, from launch angle and crossing to the effects their hits leave on
 * a carriage, and the pairing and combo of 烈火剑. The hero's own firing is off in the tests that use
 * 阴阳剑, so its swords come from explicit calls. Where flight would disturb a check, 开始发射 is cleared
 * to hold the swords, and hits are made by calling 子弹打中我. Effects are then read back from the
 * carriage by their string keys, so those keys are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buff/易伤Buff.h"
#include "battle/buff/特定阴阳增伤.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/烈火剑.h"
#include "weapons/families2/烈火剑子弹.h"
#include "weapons/families2/阴阳剑.h"
#include "weapons/families2/阴阳剑子弹.h"

namespace {

class YinYangSwordTest : public test::FamilyTest {
 protected:
  阴阳剑* Swords() {
    auto* w = Weapon<阴阳剑>(4000);
    EXPECT_NE(w, nullptr);
    hero->发射子弹 = false;
    return w;
  }
  龙头* Head(int cars = 1) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  static int Count(const 车厢* car, const std::string& key) { return static_cast<int>(car->检查Buff(key).size()); }
  // Both swords of one pair: (yin, yang).
  std::pair<阴阳剑子弹*, 阴阳剑子弹*> Pair(阴阳剑* w) {
    w->开局2把剑();
    阴阳剑子弹 *yin = nullptr, *yang = nullptr;
    for (阴阳剑子弹* s : Live<阴阳剑子弹>(w)) (s->阴剑 ? yin : yang) = s;
    return {yin, yang};
  }
};

TEST_F(YinYangSwordTest, APairLeavesBothSidesAtTheBlendedAngleTowardTheBlendedMeetingPoint) {
  struct Case {
    float lerp, angle, meet;
  };
  // Both values are blended by the same factor: the angle runs from 60 to 90 and the meeting
  // height from 0 to -1000. At 0.5 that gives 60 + 15 = 75 and -500.
  for (const Case& c : {Case{0, 60, 0}, Case{1, 90, -1000}, Case{0.5f, 75, -500}}) {
    阴阳剑* w = Swords();
    w->汇合Lerp = c.lerp;
    auto [yin, yang] = Pair(w);
    ASSERT_TRUE(yin && yang) << c.lerp;
    EXPECT_TRUE(yin->开始发射);
    EXPECT_EQ(yin->另一把.Get(), yang);
    EXPECT_EQ(yang->另一把.Get(), yin);
    EXPECT_FLOAT_EQ(w->汇合角度, c.angle) << c.lerp;
    // The hero faces up: the left sword turns by -angle, the right by +angle.
    阴阳剑子弹* left = yin->transform().localPosition().x < yang->transform().localPosition().x ? yin : yang;
    阴阳剑子弹* right = left == yin ? yang : yin;
    // Brings a rotation given as 0 to 360 into the signed range, so 300 becomes -60 and can be
    // compared with -angle.
    auto norm = [](float a) { return a > 180 ? a - 360 : a; };
    EXPECT_NEAR(norm(left->transform().localRotation()), -c.angle, 0.01f);
    EXPECT_NEAR(norm(right->transform().localRotation()), c.angle, 0.01f);
    EXPECT_NEAR(left->汇合点.y, c.meet, 0.01f);
    const eng::Vec2 hp = hero->transform().localPosition();
    EXPECT_NEAR(left->transform().localPosition().y, hp.y - 100, 0.01f);
    // The two swords stand equally far from the hero, one on each side.
    EXPECT_NEAR(right->transform().localPosition().x - hp.x, hp.x - left->transform().localPosition().x, 0.01f);
    EXPECT_NEAR(left->假象目标.y, hp.y + 3000, 0.01f);
    // Disarms before the next case launches its own pair, since Pair looks at every live sword of
    // the weapon.
    w->解除武器();
  }
}

TEST_F(YinYangSwordTest, TheCrossingRaisesEachSwordOnce) {
  阴阳剑* w = Swords();
  w->添加词条(Affix(400007, 4000, 50));
  auto [yin, yang] = Pair(w);
  ASSERT_TRUE(yin && yang);
  const int before = yin->攻击;
  // Waits at most 240 frames, four seconds, and stops as soon as both have crossed. The asserts
  // after it catch a pair that never met.
  for (int i = 0; i < 240 && !(yin->汇合 && yang->汇合); ++i) Frames(1);
  ASSERT_TRUE(yin->汇合);
  ASSERT_TRUE(yang->汇合);
  // The affix's 50 is a percentage added to the attack, and the result is cut to an integer: 7
  // would become 10.
  EXPECT_EQ(yin->攻击, static_cast<int>(1.5f * static_cast<float>(before)));
  const int after = yin->攻击;
  Frames(30);
  // A sword may end its flight within these 30 frames, and its attack is compared only while it is
  // still out.
  if (!yin->已经销毁) {
    EXPECT_EQ(yin->攻击, after);
  }
}

TEST_F(YinYangSwordTest, HitsMarkTheCarriageAndTheOtherSideMakesItVulnerable) {
  龙头* h = Head();
  车厢* car = h->龙龙车厢[0];
  小怪列车* seg = car->All小怪.front();
  阴阳剑* w = Swords();
  auto [yin, yang] = Pair(w);
  // Held in place: only the test's hits count.
  yin->开始发射 = yang->开始发射 = false;
  // One side alone: only its mark.
  yang->子弹打中我(seg, car);
  EXPECT_EQ(Count(car, "阴阳剑buff阳"), 1);
  EXPECT_EQ(Count(car, "阴阳剑易伤"), 0);
  // The other side within the half second: a vulnerability, of strength 0
  // without the affix, lasting 3 s.
  yin->子弹打中我(seg, car);
  auto v = car->检查Buff<易伤Buff>();
  ASSERT_EQ(Count(car, "阴阳剑易伤"), 1);
  auto* vb = dynamic_cast<易伤Buff*>(car->检查Buff("阴阳剑易伤")[0].get());
  ASSERT_NE(vb, nullptr);
  EXPECT_FLOAT_EQ(vb->增伤, 0);
  EXPECT_FLOAT_EQ(vb->持续几秒, 3);
  // The marks go after half a second (a standing head's carriages tick
  // their effects here).
  for (int i = 0; i < 40; ++i) {
    // Forty frames are about 0.67 s: past the half second of the marks, well short of the 3 s of
    // the vulnerability.
    Frames(1);
    car->收到的Buff.每帧执行();
  }
  EXPECT_EQ(Count(car, "阴阳剑buff阳"), 0);
  // 30 becomes a strength of 0.3, and 300 adds 3 s to the basic 3, hence the 6 below.
  w->添加词条(Affix(400000, 4000, 30, 300));
  w->添加词条(Affix(400010, 4000, 0));
  EXPECT_FLOAT_EQ(w->易伤时间, 6);
  for (int i = 0; i < 5; ++i) {
    yang->子弹打中我(seg, car);
    yin->子弹打中我(seg, car);
  }
  // Three older ones beside the newest.
  EXPECT_EQ(Count(car, "阴阳剑易伤"), 4);
  // The newest effect is the last in the list. It is the one to check, as an older one may still
  // carry the strength and duration from before the affixes.
  vb = dynamic_cast<易伤Buff*>(car->检查Buff("阴阳剑易伤").back().get());
  ASSERT_NE(vb, nullptr);
  EXPECT_FLOAT_EQ(vb->增伤, 0.3f);
  EXPECT_FLOAT_EQ(vb->持续几秒, 6);
}

TEST_F(YinYangSwordTest, OneSwordMayMakeVulnerableAndTheCrossSideBonusIsNamedBySide) {
  龙头* h = Head();
  车厢* car = h->龙龙车厢[0];
  小怪列车* seg = car->All小怪.front();
  阴阳剑* w = Swords();
  // The 15 is read as a percentage, 0.15. The 300 of the next affix is the duration of the side
  // bonus in hundredths of a second, 3 s.
  w->添加词条(Affix(400008, 4000, 15));
  w->添加词条(Affix(400009, 4000, 0, 300));
  auto [yin, yang] = Pair(w);
  // A single yin hit, with no yang mark before it, is enough here, unlike in the test above
  // without the affix.
  yin->子弹打中我(seg, car);
  ASSERT_EQ(Count(car, "阴阳剑易伤"), 1);
  EXPECT_FLOAT_EQ(dynamic_cast<易伤Buff*>(car->检查Buff("阴阳剑易伤")[0].get())->增伤, 0.15f);
  ASSERT_EQ(Count(car, "阴阳剑易伤True"), 1);
  auto* bonus = dynamic_cast<特定阴阳增伤*>(car->检查Buff("阴阳剑易伤True")[0].get());
  ASSERT_NE(bonus, nullptr);
  EXPECT_FLOAT_EQ(bonus->增伤, 1);
  EXPECT_FLOAT_EQ(bonus->持续几秒, 3);
  EXPECT_EQ(yin->阴阳剑侧(), std::optional<bool>(true));
  EXPECT_EQ(yang->阴阳剑侧(), std::optional<bool>(false));
}

// The older gathering: the pair below the hero slides onto its column and
// may then be recycled.
TEST_F(YinYangSwordTest, TheGatheringSlidesThePairOntoItsColumnsThenAllowsRecycling) {
  阴阳剑* w = Swords();
  阴阳剑子弹* a = w->发射一把剑(true);
  阴阳剑子弹* c = w->发射一把剑(false);
  ASSERT_TRUE(a && c);
  // Consent alone must not recycle a sword. This one agrees before the gathering and goes only
  // after the slide has allowed it, while the other is allowed but never agrees and so stays.
  c->同意回收();
  EXPECT_FALSE(c->已经销毁);
  w->整理子弹(a, c);
  a->开始发射 = c->开始发射 = false;  // only the slide moves them
  const eng::Vec2 h = hero->transform().position();
  EXPECT_FLOAT_EQ(a->目标1.x, h.x + 0.5f);
  // The slide is not straight: at 70 percent of its time the sword is 1.5 out from the hero, and
  // it comes back to 0.5 in the rest.
  Frames(static_cast<int>(w->集合时间 * 0.7f * 60));
  EXPECT_NEAR(a->transform().position().x, h.x + 1.5f, 0.15f);
  // The two extra frames make up for the fractions lost in both casts.
  Frames(static_cast<int>(w->集合时间 * 0.3f * 60) + 2);
  EXPECT_NEAR(a->transform().position().x, h.x + 0.5f, 0.01f);
  EXPECT_NEAR(c->transform().position().x, h.x - 0.5f, 0.01f);
  EXPECT_TRUE(a->允许回收);
  EXPECT_FALSE(a->已经销毁);
  EXPECT_TRUE(c->已经销毁);
}

// The blazing sword's older pairing: the pair meets 200 above the hero,
// then fans 50 apart and ends upright.
TEST_F(YinYangSwordTest, TheBlazingSwordBringsAPairTogetherAboveTheHeroThenFansItOut) {
  阴阳剑* swords = Swords();
  烈火剑 w;
  w.Init(hero, 4000);
  阴阳剑子弹* a = swords->发射一把剑(true);
  阴阳剑子弹* c = swords->发射一把剑(false);
  ASSERT_TRUE(a && c);
  const eng::Vec2 h = hero->transform().localPosition();
  // Started without waiting for its end, so the pairing moves on only as the loop below runs
  // frames.
  w.整理子弹(a, c).Forget();
  // Held out of their own flight: only the pairing moves them.
  int sent = -1;
  eng::Vec2 atMeet;
  for (int f = 0; f < 120; ++f) {
    Frames(1);
    // The pairing sets 开始发射 when the swords meet, so the first true marks that moment. It has to
    // be read before the flags are cleared below, or the meeting would go unseen.
    if (a->开始发射 && sent < 0) {
      sent = f;
      atMeet = a->transform().localPosition();
    }
    a->开始发射 = c->开始发射 = false;
  }
  ASSERT_GE(sent, 0);
  // The meeting comes after about one second, 60 frames, with two frames of tolerance.
  EXPECT_NEAR(sent, 60, 2);
  EXPECT_NEAR(atMeet.y, h.y + 200, 0.5f);
  EXPECT_NEAR(a->transform().localPosition().x, 50, 0.01f);
  EXPECT_NEAR(c->transform().localPosition().x, -50, 0.01f);
  EXPECT_FLOAT_EQ(a->transform().localRotation(), 0);
  EXPECT_FLOAT_EQ(c->transform().localRotation(), 0);
  w.解除武器();
}

TEST_F(YinYangSwordTest, TheBlazingSwordThrowsItsComboAfterAFullCooldownAndTakesItsAffixes) {
  烈火剑 w;
  w.Init(hero, 4000);
  w.添加词条(Affix(400001, 4000, 10));
  w.添加词条(Affix(400003, 4000, 5));
  w.添加词条(Affix(400002, 4000, 20));
  w.添加词条(Affix(400004, 4000, 30));
  w.添加词条(Affix(400005, 4000, 40));
  // Two affixes feed the same entry and add up: 10 + 5 = 15.
  EXPECT_EQ(w.词条(词条枚举::真气伤害), 15);
  EXPECT_EQ(w.词条(词条枚举::飞行速度), 20);
  EXPECT_EQ(w.词条(词条枚举::真气暴击伤害), 30);
  EXPECT_EQ(w.词条(词条枚举::真气体积), 40);
  // No combo: nothing, even after the cooldown.
  for (int i = 0; i < 70; ++i) w.发射子弹();
  EXPECT_EQ(ResourceHelp::Instance()->流落在外上限(烈火剑::Get子弹路径(), 0), false);
  w.连击次数 = 2;
  // Filling the cooldown counter lets the very next call throw, without ticking through the wait.
  w.cur冷却 = w.冷却();
  w.发射子弹();
  // The pool is asked for the swords out, because they do not show up in the weapon's own list.
  EXPECT_TRUE(ResourceHelp::Instance()->流落在外上限(烈火剑::Get子弹路径(), 1));
  // Not live bullets of the weapon.
  EXPECT_TRUE(w.基类流落在外.empty());
  w.解除武器();
}

}  // namespace
