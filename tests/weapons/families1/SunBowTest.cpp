/*
 * Checks a bow from its volley to the last effect of an arrow: the fan it shoots, the distance an
 * arrow covers, and the split arrows and explosion that its first hit sets off. The tests fire
 * through the weapon, pick up the live bullets by type, and call the hit or the explosion directly
 * where flight does not matter. Frames then pass to follow lifetimes, skeleton poses and animator
 * events, including those of an explosion reused from the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/射日弓.h"
#include "weapons/families1/射日弓反射.h"
#include "weapons/families1/射日弓子弹.h"
#include "weapons/families1/射日箭爆炸.h"

namespace {

class SunBowTest : public test::FamilyTest {
 protected:
  射日弓* Bow() {
    auto* w = Weapon<射日弓>(18000);
    EXPECT_NE(w, nullptr);
    return w;
  }
};

TEST_F(SunBowTest, AVolleyIsAFanSymmetricAboutTheHerosFacing) {
  struct Case {
    int n;
    float facing;
    std::vector<float> offsets;
  };
  // Neighbours are 15 degrees apart around the facing, so an even count has no middle arrow: four
  // start at -1.5 * 15 = -22.5.
  const Case cases[] = {{1, 0, {0}}, {3, 0, {-15, 0, 15}}, {2, 30, {-7.5f, 7.5f}}, {4, 0, {-22.5f, -7.5f, 7.5f, 22.5f}}};
  for (const Case& c : cases) {
    hero->移除全部武器();
    hero->transform().set_localRotation(c.facing);
    射日弓* w = Bow();
    w->固定一次发射数量 = c.n;
    w->主角发射子弹();
    std::vector<float> got;
    for (auto* a : Live<射日弓子弹>(w)) {
      // Taking off the hero's facing lets one table serve turned and unturned heroes.
      got.push_back(a->transform().localRotation() - c.facing);
      EXPECT_EQ(a->反弹次数, w->反弹次数);
    }
    // Sorted because the live list need not follow the order of the fan.
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), c.offsets.size()) << c.n;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.offsets[i], 1e-3) << c.n << " arrows";
    for (auto* a : Live<射日弓子弹>(w)) a->销毁();
  }
}

TEST_F(SunBowTest, AnArrowFliesAtMostFifteenUnits) {
  射日弓* w = Bow();
  hero->发射子弹 = false;
  w->固定一次发射数量 = 1;
  w->主角发射子弹();
  auto arrows = Live<射日弓子弹>(w);
  ASSERT_EQ(arrows.size(), 1u);
  射日弓子弹* a = arrows[0];
  a->transform().set_localRotation(0);
  a->反弹次数 = 99;  // the edges turn it, never end it
  // The path flown, summed frame by frame (the edges may turn it).
  float path = 0;
  int frames = 0;
  // The limit of 600 frames keeps an arrow that never ends from hanging the test.
  while (!a->已经销毁 && frames < 600) {
    const eng::Vec2 before = a->transform().position();
    Frames(1);
    ++frames;
    // The step in which the arrow ends is not added, which is why the lower bound below allows a
    // whole unit.
    if (a->已经销毁) break;
    const eng::Vec2 after = a->transform().position();
    // Step lengths are summed because an edge may turn the arrow back, and start to end would then
    // come out too short.
    path += std::hypot(after.x - before.x, after.y - before.y);
  }
  ASSERT_TRUE(a->已经销毁);
  EXPECT_LE(path, 射日弓子弹::最远距离 + 1e-3);
  EXPECT_GT(path, 射日弓子弹::最远距离 - 1) << "it flies nearly all of it";
}

TEST_F(SunBowTest, TheFirstHitSplitsOnceAndExplodesOnce) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000), test::CarRow(1000000)}, 3);
  for (size_t i = 0; i < h->all列车s.size(); ++i)
    h->all列车s[i]->transform().set_position({-6 + 0.6f * static_cast<float>(i), 6});
  射日弓* w = Bow();
  hero->发射子弹 = false;
  w->词条效果[词条枚举::真气分裂] = 2;
  w->添加词条(Affix(1800011, 18000, 80, 0));
  EXPECT_TRUE(w->产生爆炸);
  EXPECT_FLOAT_EQ(w->爆炸伤害, 0.8f);
  EXPECT_FLOAT_EQ(w->爆炸持续时间, 3) << "参数2 0 keeps the default life";
  w->固定一次发射数量 = 1;
  w->主角发射子弹();
  射日弓子弹* a = Live<射日弓子弹>(w).at(0);
  // Enough piercing for the arrow to outlive its first hit and strike the second carriage too.
  a->穿透 = 10;
  EXPECT_EQ(a->分裂数量, 2);
  // Two carriages are hit in turn; only the first hit may split and explode.
  for (车厢* c : h->龙龙车厢) a->子弹打中我(c->All小怪.at(0), c);
  EXPECT_EQ(Live<射日弓反射>(w).size(), 2u) << "split once";
  auto booms = Live<射日箭爆炸>(w);
  ASSERT_EQ(booms.size(), 1u) << "one explosion";
  // The explosion takes 0.8 of the weapon's attack, cut to a whole number.
  EXPECT_EQ(booms[0]->攻击, static_cast<int>(w->攻击力 * 0.8f));
  EXPECT_EQ(booms[0]->穿透, 999999);
  for (auto* r : Live<射日弓反射>(w)) {
    EXPECT_EQ(r->攻击, w->Get剑气攻击力());
    EXPECT_EQ(r->穿透, 99999) << "the base split pierces everything";
  }
  // 3 s is 180 frames, so the explosion must still be there after 177 and gone after 183, a margin
  // of three either way.
  const int life = static_cast<int>(std::lround(w->爆炸持续时间 * 60));
  Frames(life - 3);
  EXPECT_FALSE(booms[0]->已经销毁);
  Frames(6);
  EXPECT_TRUE(booms[0]->已经销毁);
}

TEST_F(SunBowTest, ReflectedArrowsAnimateUnlessTooManyBulletsAreOut) {
  struct Case {
    int limit;  // 特效上限 of the arrow
    bool frozen;
  };
  for (const Case& c : {Case{10, false}, Case{0, true}}) {
    龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
    hero->移除全部武器();
    射日弓* w = Bow();
    hero->发射子弹 = false;
    w->词条效果[词条枚举::真气分裂] = 2;
    w->固定一次发射数量 = 1;
    w->主角发射子弹();
    射日弓子弹* a = Live<射日弓子弹>(w).at(0);
    // The limit is set before the hit, as the split arrows are made during it. At 0 the bullets
    // already out are too many.
    a->特效上限 = c.limit;
    车厢* car = h->龙龙车厢.at(0);
    a->子弹打中我(car->All小怪.at(0), car);
    auto reflected = Live<射日弓反射>(w);
    ASSERT_EQ(reflected.size(), 2u);
    for (射日弓反射* r : reflected) {
      eng::SkeletonAnimation* sk = r->骨骼动画.Get(r);
      ASSERT_NE(sk, nullptr) << "the reflected arrow carries a world skeleton";
      eng::TrackEntry* e = sk->AnimationState()->GetCurrent(0).get();
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->animationName(), "animation");
      EXPECT_TRUE(e->loop());
      // A frozen arrow still has its looping animation set; only the time scale of 0 holds it
      // still.
      EXPECT_FLOAT_EQ(sk->timeScale, c.frozen ? 0.f : 1.f) << c.limit;
    }
    eng::SkeletonAnimation* sk = reflected[0]->骨骼动画.Get(reflected[0]);
    const float before = sk->AnimationState()->GetCurrent(0)->trackTime();
    Frames(3);
    const float after = sk->AnimationState()->GetCurrent(0)->trackTime();
    if (c.frozen) {
      EXPECT_FLOAT_EQ(after, before) << "a frozen pose";
    } else {
      EXPECT_GT(after, before);
    }
    // Split arrows left over from this case would count towards the bullets out in the next.
    for (auto* r : Live<射日弓反射>(w)) r->销毁();
  }
}

TEST_F(SunBowTest, TheExplosionPlaysItsBlastStateWhoseEventsFlashTheBurst) {
  射日弓* w = Bow();
  hero->发射子弹 = false;
  w->添加词条(Affix(1800011, 18000, 80, 100));
  w->固定一次发射数量 = 1;
  // The second round gets its explosion from the pool, so it shows whether animation and flash
  // start afresh.
  for (int round = 0; round < 2; ++round) {
    w->主角发射子弹();
    射日弓子弹* arrow = Live<射日弓子弹>(w).at(0);
    // The explosion is asked for directly, so no dragon has to be hit.
    arrow->大爆炸(w, {1, 2});
    arrow->销毁();
    auto booms = Live<射日箭爆炸>(w);
    ASSERT_EQ(booms.size(), 1u);
    射日箭爆炸* boom = booms[0];
    eng::Animator* a = boom->动画.Get(boom);
    ASSERT_NE(a, nullptr) << "the template carries the animator";
    EXPECT_TRUE(a->IsInState("射日弓")) << "round " << round;
    EXPECT_NEAR(a->normalizedTime(), 0, 1e-4) << "from its start, a pooled explosion too";
    eng::GameObject* flash = boom->闪光.Get(boom);
    ASSERT_NE(flash, nullptr);
    // The blast's events: the flash at each cycle's start, gone 0.15 s later.
    Frames(1);
    EXPECT_TRUE(flash->activeSelf());
    // 11 frames are about 0.18 s, just past the flash's 0.15 s.
    Frames(10);
    EXPECT_FALSE(flash->activeSelf());
    // Frame 31 lies at about 0.52 s, just after the next cycle has begun.
    Frames(20);
    EXPECT_TRUE(flash->activeSelf()) << "again half a second in";
    EXPECT_TRUE(a->IsInState("射日弓"));
    // It ends after its life; the next one comes from the pool.
    Frames(static_cast<int>(std::lround(w->爆炸持续时间 * 60)));
    EXPECT_TRUE(boom->已经销毁);
  }
}

TEST_F(SunBowTest, EachAffixChangesWhatItSays) {
  射日弓* w = Bow();
  w->添加词条(Affix(1800009, 18000, 20, 0, 2));
  // Speed, damage and piercing bonuses are kept as the plain numbers given, not as hundredths.
  EXPECT_EQ(w->词条(词条枚举::飞行速度), 20);
  EXPECT_EQ(w->反弹次数, 3);
  w->添加词条(Affix(1800010, 18000, 30, 0, 1));
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 30);
  EXPECT_EQ(w->词条(词条枚举::真气穿透), 1);
  w->添加词条(Affix(1800011, 18000, 50, 150));
  EXPECT_FLOAT_EQ(w->爆炸持续时间, 1.5f);
  // Cut twice, first after the 30 percent bonus and then after the explosion's half: an attack of
  // 101 gives 131, then 65. A single cut at the end could differ by one.
  EXPECT_EQ(w->Get爆炸伤害(), static_cast<int>(static_cast<int>(w->攻击力 * 1.3f) * 0.5f));
  const int p1 = w->MyData()->参数1;
  EXPECT_GT(p1, 0);
  // The split arrows start from the data row's 参数1 and not from the bow's attack, but the same 30
  // percent applies.
  EXPECT_EQ(w->Get剑气攻击力(), static_cast<int>(p1 * 1.3f));
  for (int id : {1800009, 1800010, 1800011}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 18000) << id;
  }
}

}  // namespace
