/*
 * Checks the poison sword from the volley down to the effects its hits leave on a carriage. The
 * timing test lets the weapon fire by itself, while the hit tests launch a sword by hand and pass
 * it a segment together with its carriage, so that no flight or collision is needed. What the
 * weapon has learnt decides the outcome of a hit: stacked poison, a slow, a turn toward another
 * carriage, or a poison pool. Pools depend on the weapon after the sword has struck, and are
 * followed frame by frame until they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/中毒Buff.h"
#include "battle/buff/减速buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/毒剑.h"
#include "weapons/families1/毒剑子弹.h"
#include "weapons/families1/毒液池.h"

namespace {

class PoisonSwordTest : public test::FamilyTest {
 protected:
  毒剑* Poison() {
    auto* w = Weapon<毒剑>(5000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The high default life lets carriages survive repeated hits; a test that needs a kill passes a
  // small one.
  龙头* Head(int cars = 2, int hp = 1000000) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(hp));
    龙头* h = test::LaidOutHead(b, rows, 3);
    // Spreads the segments along one line, 0.6 apart from x = -6, so that the fifth stands at
    // -3.6. This gives them known, distinct places.
    for (size_t i = 0; i < h->all列车s.size(); ++i)
      h->all列车s[i]->transform().set_position({-6 + 0.6f * static_cast<float>(i), 6});
    return h;
  }
};

TEST_F(PoisonSwordTest, AVolleyFiresItsSwordsOneAfterAnotherAndTheCooldownCountsFromTheLast) {
  毒剑* w = Poison();
  w->固定一次发射数量 = 3;
  // The counter climbs toward 冷却(), so starting it there makes the weapon ready to fire at once.
  w->cur冷却 = w->冷却();
  std::set<std::string> seen;
  std::vector<int> frames;
  float gap = 0;
  for (int f = 0; f < 120 && frames.size() < 3; ++f) {
    Frames(1);
    for (auto* s : Live<毒剑子弹>(w))
      if (seen.insert(s->唯一ID).second) {
        frames.push_back(f);
        gap = s->发射间隔;
      }
  }
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[1] - frames[0], gap * 60, 1.5);
  EXPECT_NEAR(frames[2] - frames[1], gap * 60, 1.5);
  // Counted from the first sword, the counter would stand near two gaps by now. Staying below
  // about one gap shows that it was started again later.
  EXPECT_LT(w->cur冷却, gap + 0.05f) << "the cooldown counts from the third sword";
  const 武器Data* row = w->MyData();
  for (auto* s : Live<毒剑子弹>(w)) {
    EXPECT_EQ(s->中毒伤害, row->参数1);
    EXPECT_FLOAT_EQ(s->中毒间隔, row->参数2 / 100.f);
    EXPECT_EQ(s->穿透, 9999999);
  }
}

TEST_F(PoisonSwordTest, HitsPoisonUpToTheStackLimitThenRefreshTheOldest) {
  struct Case {
    int stacks;
    int hits;
    size_t poisons;
  };
  // The expected number is the smaller of stacks and hits: three stacks with two hits give 2, two
  // stacks with five hits give 2.
  const Case cases[] = {{1, 3, 1}, {3, 2, 2}, {2, 5, 2}};
  for (const Case& c : cases) {
    龙头* h = Head(1);
    车厢* car = h->龙龙车厢.at(0);
    毒剑* w = Poison();
    w->毒层数 = c.stacks;
    for (int i = 0; i < c.hits; ++i) {
      毒剑子弹* s = w->发射一把剑();
      // A different damage per hit tells the blows apart. With 2 stacks and 5 hits the newest is
      // 14; refreshing the oldest in place would leave 13 at the back, so the refreshed effect has
      // to come last in the list.
      s->中毒伤害 = 10 + i;
      s->子弹打中我(car->All小怪.at(0), car);
    }
    auto poisons = car->检查Buff<中毒Buff>();
    EXPECT_EQ(poisons.size(), c.poisons) << c.stacks << " stacks, " << c.hits << " hits";
    int k = 0;
    // This sword is not made to hit; it lends its damage calculation, so the expected value goes
    // through the same elemental adjustment.
    毒剑子弹* probe = w->发射一把剑();
    // The newest blow's values are in the effect last refreshed or added.
    EXPECT_EQ(poisons.back()->伤害, probe->检查属性克制(static_cast<float>(10 + c.hits - 1), car, k));
    EXPECT_FLOAT_EQ(poisons.back()->持续几秒, w->中毒持续时间);
  }
}

TEST_F(PoisonSwordTest, ADeadCarriageGetsNoPoisonAndSlowsComeWithTheAffix) {
  龙头* h = Head(2, 1);
  毒剑* w = Poison();
  w->添加词条(Affix(500005, 5000, 30, 200, 2));
  EXPECT_TRUE(w->中毒减速);
  EXPECT_EQ(w->减速层数, 1);
  车厢* dead = h->龙龙车厢.at(0);
  毒剑子弹* s = w->发射一把剑();
  // Far more than the carriage's single point of life, so the blow itself kills and the effects
  // that would follow must not be attached.
  s->攻击 = 1000;
  s->子弹打中我(dead->All小怪.at(0), dead);
  EXPECT_TRUE(dead->死亡());
  EXPECT_TRUE(dead->检查Buff("毒剑中毒").empty());
  EXPECT_TRUE(dead->检查Buff("毒剑减速").empty());
  // The same weapon against a carriage that survives, which shows that the missing slow above came
  // from the death and not from the affix.
  龙头* h2 = Head(1);
  车厢* car = h2->龙龙车厢.at(0);
  毒剑子弹* s2 = w->发射一把剑();
  s2->子弹打中我(car->All小怪.at(0), car);
  auto slows = car->检查Buff<减速buff>();
  ASSERT_EQ(slows.size(), 1u);
  EXPECT_FLOAT_EQ(slows[0]->减速幅度, 0.3f);
}

TEST_F(PoisonSwordTest, TheFirstHitSpeedsTheSwordUpAndTurnsItToAnotherCarriage) {
  龙头* h = Head(2);
  毒剑* w = Poison();
  毒剑子弹* s = w->发射一把剑();
  const float speed = s->速度;
  车厢* first = h->龙龙车厢.at(0);
  s->子弹打中我(first->All小怪.at(0), first);
  EXPECT_TRUE(s->打中人);
  EXPECT_FLOAT_EQ(s->速度, speed * 1.2f);
  ASSERT_TRUE(s->目标);
  auto* seg = s->目标->GetComponent<小怪列车>();
  ASSERT_NE(seg, nullptr);
  EXPECT_NE(seg->车厢归属, first) << "a segment of another carriage";
  // The next hit lets the target go: straight on from there.
  s->子弹打中我(seg, seg->车厢归属);
  EXPECT_FALSE(s->目标);
  // A second boost would give 1.44 times the starting speed.
  EXPECT_FLOAT_EQ(s->速度, speed * 1.2f) << "sped up once";
}

TEST_F(PoisonSwordTest, WithNoOtherCarriageTheSwordFliesOnStraight) {
  龙头* single = Head(1);
  毒剑* w = Poison();
  毒剑子弹* t = w->发射一把剑();
  车厢* only = single->龙龙车厢.at(0);
  // An angle other than zero, so that any steering during the next frames would show as a change.
  t->transform().set_localRotation(10);
  t->子弹打中我(only->All小怪.at(0), only);
  EXPECT_FALSE(t->目标) << "nothing to turn to";
  Frames(5);
  EXPECT_NEAR(t->transform().localRotation(), 10, 1e-3) << "no steering without a target";
}

TEST_F(PoisonSwordTest, ASwordLeavesAtMostOnePoolPerFlight) {
  龙头* h = Head(2);
  毒剑* w = Poison();
  // The parameters are a life of 300 hundredths of a second, a chance of 100 percent and 50
  // percent of the weapon's attack.
  w->添加词条(Affix(500008, 5000, 300, 100, 50));
  EXPECT_TRUE(w->留下毒池);
  EXPECT_FLOAT_EQ(w->毒液概率, 1);
  毒剑子弹* s = w->发射一把剑();
  // With the chance at 1 each of the two hits would leave a pool if the sword did not remember
  // that it already had.
  for (车厢* c : h->龙龙车厢) s->子弹打中我(c->All小怪.at(0), c);
  auto pools = Live<毒液池>(w);
  ASSERT_EQ(pools.size(), 1u) << "at its first hit, only once";
  EXPECT_EQ(pools[0]->攻击, w->Get毒液攻击());
  EXPECT_EQ(pools[0]->攻击, static_cast<int>(w->攻击力 * 0.5f));
  EXPECT_FLOAT_EQ(pools[0]->冷却, 3);
  // Stops 3 frames before the 180-frame life is over; the 6 frames after it pass the end.
  Frames(3 * 60 - 3);
  EXPECT_FALSE(pools[0]->已经销毁);
  Frames(6);
  EXPECT_TRUE(pools[0]->已经销毁);
}

// A pool outlives no weapon: once its sword is sealed or disarmed it goes
// back to the pool on its next frame and hurts nothing more.
TEST_F(PoisonSwordTest, APoolWhoseWeaponLeftPlayGoesAndHurtsNothing) {
  for (const char* how : {"sealed", "disarmed"}) {
    SCOPED_TRACE(how);
    龙头* h = Head(1);
    毒剑* w = Poison();
    w->添加词条(Affix(500008, 5000, 300, 100, 50));
    毒剑子弹* s = w->发射一把剑();
    车厢* c = h->龙龙车厢.at(0);
    s->子弹打中我(c->All小怪.at(0), c);
    auto pools = Live<毒液池>(w);
    ASSERT_EQ(pools.size(), 1u);
    if (std::string(how) == "sealed")
      b->封印武器[w] = 3;
    else
      w->解除武器();
    Frames(1);
    EXPECT_TRUE(pools[0]->已经销毁);
    // The pool object can still be called after it was recycled, so a late blow is tried on
    // purpose and must add nothing to the weapon's total.
    const int before = w->累计伤害;
    pools[0]->子弹打中我(c->All小怪.at(0), c);
    EXPECT_EQ(w->累计伤害, before);
    b->封印武器.clear();
  }
}

TEST_F(PoisonSwordTest, EachAffixChangesWhatItSays) {
  毒剑* w = Poison();
  w->添加词条(Affix(500000, 5000, 0, 400));
  EXPECT_FLOAT_EQ(w->中毒持续时间, 4);
  w->添加词条(Affix(500003, 5000, 20, 10));
  EXPECT_FLOAT_EQ(w->中毒伤害加成, 1.2f);
  EXPECT_FLOAT_EQ(w->中毒间隔加成, 0.9f);
  w->添加词条(Affix(500006, 5000, 2));
  EXPECT_EQ(w->毒层数, 3);
  w->添加词条(Affix(500007, 5000, 30));
  // The bonus adds to the earlier one: 1.2 plus 0.3 is 1.5, whereas multiplying would give 1.56.
  EXPECT_FLOAT_EQ(w->中毒持续时间, 0) << "the poison lasts for the carriage's life";
  EXPECT_FLOAT_EQ(w->中毒伤害加成, 1.5f);
  const int fixed = w->固定一次发射数量;
  w->添加词条(Affix(500009, 5000, 20, 1));
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 20);
  EXPECT_EQ(w->固定一次发射数量, fixed + 1);
  for (int id : {500000, 500003, 500005, 500006, 500007, 500008, 500009}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 5000) << id;
  }
}

}  // namespace
