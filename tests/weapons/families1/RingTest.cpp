/*
 * Covers a weapon that throws rings of three sizes, which fly out, turn round and vanish at the
 * hero, and which can be joined by a formation of rotating rings. The weapon counts everything it
 * has out, so a new volley and the cooldown wait until the rings and the formation are gone.
 * Flight tests step frames and watch single rings, while burn and affix tests create a ring by
 * hand and let it hit a segment directly. The order of learning matters for the burn, since the
 * base affix sets its values and a later one raises them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/概率易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/乾坤圈.h"
#include "weapons/families1/乾坤圈子弹.h"
#include "weapons/families1/乾坤圈旋转子弹.h"
#include "weapons/families1/乾坤圈阵法.h"

namespace {

class RingTest : public test::FamilyTest {
 protected:
  乾坤圈* Ring() {
    auto* w = Weapon<乾坤圈>(28000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Returns the carriage and hands its first segment back through the pointer, because a hit needs
  // both. The high life keeps the carriage alive through all blows.
  车厢* Car(小怪列车** seg) {
    龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
    车厢* c = h->龙龙车厢.at(0);
    *seg = c->All小怪.at(0);
    return c;
  }
  // The straight rings of the weapon (formation and rotating rings aside).
  static std::vector<乾坤圈子弹*> Straight(乾坤圈* w) {
    std::vector<乾坤圈子弹*> out;
    // A rotating ring is also a 乾坤圈子弹, so the typed lookup returns both kinds and the rotating
    // ones have to be filtered out by a cast.
    for (auto* r : Live<乾坤圈子弹>(w))
      if (!dynamic_cast<乾坤圈旋转子弹*>(r)) out.push_back(r);
    return out;
  }
  static float Dist(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(RingTest, AVolleyThrowsBigThenNormalThenSmallRingsEachAfterThePreviousRingsGap) {
  struct Case {
    int big, normal, small;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {1, 1, 2, {"武器/乾坤圈/大乾坤圈", "武器/乾坤圈/乾坤圈", "武器/乾坤圈/小乾坤圈", "武器/乾坤圈/小乾坤圈"}},
      {0, 2, 0, {"武器/乾坤圈/乾坤圈", "武器/乾坤圈/乾坤圈"}},
      {2, 1, 0, {"武器/乾坤圈/大乾坤圈", "武器/乾坤圈/大乾坤圈", "武器/乾坤圈/乾坤圈"}},
  };
  for (const Case& c : cases) {
    hero->移除全部武器();
    乾坤圈* w = Ring();
    w->大乾坤圈 = c.big;
    w->小乾坤圈 = c.small;
    w->大乾坤圈伤害 = 2;
    w->小乾坤圈伤害 = 0.5f;
    w->固定一次发射数量 = c.normal;
    w->cur冷却 = w->冷却();
    std::set<std::string> seen;
    std::vector<std::string> order;
    std::vector<int> frames;
    std::vector<float> gaps;
    std::vector<int> attacks;
    // The limit of 200 frames ends the loop even if a ring is missing; the comparison of the order
    // then reports it.
    for (int f = 0; f < 200 && order.size() < c.order.size(); ++f) {
      Frames(1);
      for (乾坤圈子弹* r : Straight(w))
        if (seen.insert(r->唯一ID).second) {
          order.push_back(r->gameObject()->name());
          frames.push_back(f);
          gaps.push_back(r->发射间隔);
          attacks.push_back(r->攻击);
        }
    }
    SCOPED_TRACE(testing::Message() << c.big << "/" << c.normal << "/" << c.small);
    EXPECT_EQ(order, c.order);
    // The wait before a ring belongs to the ring thrown before it, so each distance in frames is
    // compared with the gap stored one place earlier.
    for (size_t i = 1; i < frames.size(); ++i)
      EXPECT_NEAR(frames[i] - frames[i - 1], gaps[i - 1] * 60, 1.5) << "ring " << i;
    for (size_t i = 0; i < order.size(); ++i) {
      // The first c.big places are big rings with factor 2, small ones are known by name and take
      // 0.5, the rest 1. For 1/1/2 that gives 2, 1, 0.5, 0.5. The c.big > 0 test matters for
      // 0/2/0, where the front of the list is a normal ring.
      const float factor = order[i] == c.order.front() && c.big > 0 && i < static_cast<size_t>(c.big) ? 2.f
                           : order[i] == "武器/乾坤圈/小乾坤圈"                                       ? 0.5f
                                                                                                    : 1.f;
      EXPECT_EQ(attacks[i], static_cast<int>(factor * static_cast<float>(w->攻击力))) << order[i];
    }
  }
}

TEST_F(RingTest, ARingTurnsBackAfterItsRangeAndVanishesAtTheHero) {
  乾坤圈* w = Ring();
  // The bonus adds to a base of 1, so 0.5 makes the range one and a half times as long.
  w->武器攻击距离(0.5f);
  EXPECT_FLOAT_EQ(w->攻击范围百分比, 1.5f);
  w->cur冷却 = w->冷却();
  Frames(1);
  auto rings = Straight(w);
  ASSERT_EQ(rings.size(), 1u);
  乾坤圈子弹* r = rings[0];
  EXPECT_FLOAT_EQ(r->最终射程返回, r->射程返回 * 1.5f);
  const eng::Vec2 start = hero->transform().position();
  float far = 0, turnedAt = -1;
  int frames = 0;
  while (!r->已经销毁 && frames < 600) {
    // Taken before the step, so that it holds the distance flown up to the frame in which the ring
    // stopped getting farther away.
    const float before = r->累计射程;
    Frames(1);
    ++frames;
    if (r->已经销毁) break;
    const float d = Dist(r->transform().position(), start);
    if (d > far) {
      far = d;
    } else if (turnedAt < 0) {
      turnedAt = before;
    }
  }
  ASSERT_TRUE(r->已经销毁) << "it came back";
  EXPECT_NEAR(turnedAt, r->最终射程返回, r->速度 * 2) << "it turns once its range is flown";
  EXPECT_LE(Dist(r->transform().position(), hero->transform().position()), 0.2f + 1e-3);
  // The next volley only once nothing is out.
  EXPECT_TRUE(w->发射完成);
}

TEST_F(RingTest, TheFormationHoldsItsRingsUntilTheLastStraightRingIsGone) {
  乾坤圈* w = Ring();
  w->添加词条(Affix(2800010, 28000, 0));
  w->固定一次发射数量 = 2;
  w->cur冷却 = w->冷却();
  Frames(1);
  ASSERT_TRUE(w->当前阵法);
  ::乾坤圈阵法* f = w->当前阵法.Get();
  const size_t points = f->子子弹.size();
  EXPECT_GT(points, 0u);
  EXPECT_EQ(Live<乾坤圈旋转子弹>(w).size(), points);
  int frames = 0;
  while (!Straight(w).empty() || !w->发射完成) {
    // A fatal check inside the loop, so that a ring that fails to return ends the test after 1200
    // frames instead of hanging it.
    ASSERT_LT(++frames, 1200);
    EXPECT_EQ(Live<乾坤圈旋转子弹>(w).size(), points) << "while a straight ring is out";
    EXPECT_NEAR(f->transform().position().x, hero->transform().position().x, 1e-3) << "on the hero";
    Frames(1);
  }
  const float cur = w->cur冷却;
  // The formation goes in the frame after the last straight ring, not in the same one.
  Frames(1);
  EXPECT_TRUE(f->已经销毁);
  EXPECT_TRUE(Live<乾坤圈旋转子弹>(w).empty());
  EXPECT_FALSE(w->当前阵法);
  EXPECT_EQ(w->Get流落在外(), 0);
  // One frame may add at most 1/60 second; a larger step would mean that time had been gathering
  // while the rings were out.
  EXPECT_LE(w->cur冷却, cur + 1.f / 60 + 1e-4) << "the cooldown gathers only from now";
}

TEST_F(RingTest, RingsBurnOnlyOnceTheBurnAffixIsLearntAndRefreshTheirBurn) {
  小怪列车* seg = nullptr;
  车厢* car = Car(&seg);
  乾坤圈* w = Ring();
  // Creates a ring, lets it hit at once and returns it, so that the caller can also use it to work
  // out the expected damage.
  auto hit = [&](int attack) {
    auto* r = w->创建并初始化子弹<乾坤圈子弹>(乾坤圈::Get子弹路径(), false);
    r->攻击 = attack;
    r->子弹打中我(seg, car);
    return r;
  };
  // Before the burn affix: no burn at all (no zero-period burn ticking a
  // miss every frame).
  hit(100);
  EXPECT_TRUE(car->检查Buff("乾坤圈火焰伤害").empty());
  w->添加词条(Affix(2800006, 28000, 50, 100));
  EXPECT_FLOAT_EQ(w->火焰伤害, 0) << "no base factor yet";
  hit(100);
  EXPECT_TRUE(car->检查Buff("乾坤圈火焰伤害").empty());
  // The values become a factor of 0.3, a duration of 3 seconds and a period of 0.5 seconds. The
  // extra second learnt too early is dropped, otherwise the duration would be 4.
  const 武器词条Data fire = Affix(2800000, 28000, 30, 300, 50);
  w->添加词条(fire);
  EXPECT_FLOAT_EQ(w->火焰伤害, 0.3f);
  EXPECT_FLOAT_EQ(w->火焰时长, 3) << "learning it sets the values anew";
  EXPECT_FLOAT_EQ(w->火焰间隔, 0.5f);
  hit(100);
  auto burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  int k = 0;
  auto* probe = hit(0);
  EXPECT_EQ(burns[0]->伤害, probe->检查属性克制(0.3f * 100, car, k));
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, 0.5f);
  EXPECT_FLOAT_EQ(burns[0]->持续几秒, 3);
  // Learnt after the base, the same affix now counts: 100 percent more turns 0.3 into 0.6, and 100
  // hundredths add one second to the three. A ring with attack 200 then burns for 120 before the
  // elemental adjustment.
  w->添加词条(Affix(2800006, 28000, 100, 100));
  hit(200);
  burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u) << "replaced, not a second burn";
  EXPECT_EQ(burns[0]->伤害, probe->检查属性克制(0.6f * 200, car, k));
  EXPECT_FLOAT_EQ(burns[0]->持续几秒, 4);
  // A zero period never burns, even learnt.
  乾坤圈* other = Ring();
  other->添加词条(Affix(2800000, 28000, 30, 300, 0));
  EXPECT_FALSE(other->会灼烧());
}

TEST_F(RingTest, EachAffixChangesWhatItSays) {
  小怪列车* seg = nullptr;
  车厢* car = Car(&seg);
  乾坤圈* w = Ring();
  w->添加词条(Affix(2800004, 28000, 20, 30));
  EXPECT_FLOAT_EQ(w->攻击范围百分比, 1.2f);
  EXPECT_EQ(w->词条(词条枚举::真气体积), 30);
  w->添加词条(Affix(2800005, 28000, 10, 50));
  EXPECT_EQ(w->词条(词条枚举::真气暴击), 10);
  EXPECT_EQ(w->词条(词条枚举::真气暴击伤害), 50);
  const int fixed = w->固定一次发射数量;
  // The three parameters go to three places: small rings deal half damage, one more normal ring is
  // thrown, and two small ones follow.
  w->添加词条(Affix(2800007, 28000, 50, 1, 2));
  EXPECT_FLOAT_EQ(w->小乾坤圈伤害, 0.5f);
  EXPECT_EQ(w->固定一次发射数量, fixed + 1);
  EXPECT_EQ(w->小乾坤圈, 2);
  w->添加词条(Affix(2800009, 28000, 200, 0, 1));
  EXPECT_FLOAT_EQ(w->大乾坤圈伤害, 2);
  EXPECT_EQ(w->大乾坤圈, 1);
  w->添加词条(Affix(2800008, 28000, 400, 10));
  EXPECT_TRUE(w->概率5倍伤害);
  auto* r = w->创建并初始化子弹<乾坤圈子弹>(乾坤圈::Get子弹路径(), false);
  // Whether the extra damage strikes is left to chance, so the check after it accepts either no
  // effect or a single one.
  r->子弹打中我(seg, car);
  // The chance is set up before the blow, which consumes it when it rolls.
  EXPECT_LE(car->检查Buff<概率易伤Buff>().size(), 1u);
  for (int id : {2800000, 2800004, 2800005, 2800006, 2800007, 2800008, 2800009, 2800010}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 28000) << id;
  }
  // Weapons with a zero period do not burn at all, so a configured row without one would silently
  // switch the affix off.
  EXPECT_GT(Row(2800000)->参数3, 0) << "the shipped burn has a period";
}

}  // namespace
