/*
 * Covers a weapon that throws axes in volleys, and the two things an axe's hit can call up:
 * lightning strikes and roaming balls. Volley timing is watched with the hero firing; in the other
 * cases his firing is off and axes, strikes and balls are made by hand. The weapon keeps the
 * shared state, such as the strike count, the ball count with its cap and the attack values, while
 * each axe keeps its own lightning cooldown and its one stop. Most hits are delivered by calling
 * the axe's handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/雷霆之力子弹.h"
#include "weapons/families2/雷霆巨力子弹.h"
#include "weapons/families2/雷霆战斧.h"
#include "weapons/families2/雷霆战斧子弹.h"

namespace {

class ThunderAxeTest : public test::FamilyTest {
 protected:
  // The axe, ticked by the hero.
  雷霆战斧* Axe() {
    auto* w = Weapon<雷霆战斧>(17000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  龙头* Head(int cars = 2) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  // A segment of the head's k-th carriage.
  static 小怪列车* Seg(龙头* h, int k) { return h->龙龙车厢[static_cast<size_t>(k)]->All小怪.front(); }
  // The count is an int so that it compares with plain literals without mixing signs.
  template <class T>
  static int Count(Base武器* w) {
    return static_cast<int>(Live<T>(w).size());
  }
};

TEST_F(ThunderAxeTest, AVolleyThrowsItsAxesOneIntervalApartAndHoldsTheCooldownUntilItEnds) {
  雷霆战斧* w = Axe();
  w->固定一次发射数量 = 3;
  Frames(1);
  ASSERT_EQ(Count<雷霆战斧子弹>(w), 1);
  // 发射中 is false while a volley runs and true once the next may start.
  EXPECT_FALSE(w->发射中);
  const float gap = Live<雷霆战斧子弹>(w).front()->发射间隔;
  // Adding 0.5 rounds to the nearest frame; cutting off could lose one through float error.
  const int perGap = static_cast<int>(gap * 60 + 0.5f);
  Frames(perGap);
  EXPECT_EQ(Count<雷霆战斧子弹>(w), 2);
  Frames(perGap);
  EXPECT_EQ(Count<雷霆战斧子弹>(w), 3);
  // All three axes are out, but the volley still waits one interval after the last.
  EXPECT_FALSE(w->发射中);
  // The last axe's wait ends the volley; only then does the cooldown count.
  Frames(perGap + 1);
  EXPECT_TRUE(w->发射中);
  // The cooldown stood still during the volley, so just after its end it has barely begun.
  EXPECT_LT(w->cur冷却, 0.1f);
}

// Taken off in the middle of a volley, the weapon must fire again once armed.
TEST_F(ThunderAxeTest, AVolleyCutShortByDisarmingLeavesTheAxeReadyToFire) {
  雷霆战斧* w = Axe();
  w->固定一次发射数量 = 3;
  Frames(1);
  ASSERT_FALSE(w->发射中);
  w->武器状态 = false;
  Frames(60);
  // No volley runs to its end here; losing its arms must set the flag back, or the weapon would
  // stay blocked for good.
  EXPECT_TRUE(w->发射中);
  w->武器状态 = true;
  // A full cooldown makes the volley due in the very next frame, so only the flag could hold it
  // back.
  w->cur冷却 = w->冷却();
  Frames(1);
  EXPECT_FALSE(w->发射中);
}

TEST_F(ThunderAxeTest, TheFirstHitCallsTheStrikesApartAndTheCooldownHoldsTheNext) {
  龙头* h = Head();
  雷霆战斧* w = Axe();
  w->添加词条(Affix(1700008, 17000, 0, 0, 2));
  ASSERT_EQ(w->雷霆数量, 3);
  hero->发射子弹 = false;
  雷霆战斧子弹* axe = w->发射一把剑();
  ASSERT_NE(axe, nullptr);
  // Without speed the axe stays where it is, so it does not fly on into other carriages during the
  // frames below.
  axe->速度 = 0;
  axe->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  // The strikes come 0.1 s apart, each with the lightning attack.
  EXPECT_EQ(Count<雷霆之力子弹>(w), 1);
  // The first strike came within the hit itself. 0.1 s is 6 frames, so after 7 the second is out,
  // and after 13 the third.
  Frames(7);
  EXPECT_EQ(Count<雷霆之力子弹>(w), 2);
  Frames(6);
  EXPECT_EQ(Count<雷霆之力子弹>(w), 3);
  for (雷霆之力子弹* s : Live<雷霆之力子弹>(w)) EXPECT_EQ(s->攻击, w->Get雷霆之力攻击());
  EXPECT_EQ(w->Get雷霆之力攻击(), w->MyData()->参数1);
  // A second hit within the lightning cooldown calls none.
  const int before = w->落雷数量();
  axe->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  Frames(1);
  // Strikes may end meanwhile, so the number may fall but must not rise.
  EXPECT_LE(w->落雷数量(), before);
  // After the cooldown the axe may call them again.
  Frames(static_cast<int>(axe->雷电冷却时间 * 60) + 2);
  EXPECT_FALSE(axe->雷电冷却);
  axe->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  EXPECT_TRUE(axe->雷电冷却);
  // Only the first strike is due at once; the others follow at their interval.
  EXPECT_GE(w->落雷数量(), 1);
}

TEST_F(ThunderAxeTest, AStrikeTurnsItsColliderOnAfterItsDelayAndEndsWithItsAnimation) {
  雷霆战斧* w = Axe();
  hero->发射子弹 = false;
  auto* s = w->创建并初始化子弹<雷霆之力子弹>(雷霆战斧::Get雷霆子弹路径(), false);
  ASSERT_NE(s, nullptr);
  eng::Collider2D* c = s->触发范围.Get(s);
  ASSERT_NE(c, nullptr);
  // The collider starts off, so the strike cannot hit before its delay has passed.
  EXPECT_FALSE(c->enabled());
  Frames(static_cast<int>(s->动画延迟 * 60) + 2);
  EXPECT_TRUE(c->enabled());
  EXPECT_FALSE(s->已经销毁);
  Frames(120);
  EXPECT_TRUE(s->已经销毁);
}

TEST_F(ThunderAxeTest, AStrikeReusedFromItsPoolKeepsOneEndHandlerAndEndsWithEachAnimation) {
  雷霆战斧* w = Axe();
  hero->发射子弹 = false;
  雷霆之力子弹* first = nullptr;
  for (int flight = 0; flight < 5; ++flight) {
    auto* s = w->创建并初始化子弹<雷霆之力子弹>(雷霆战斧::Get雷霆子弹路径(), false);
    ASSERT_NE(s, nullptr);
    if (!first) first = s;
    // Getting the same object each time proves that the next check looks at a reused strike and
    // not at a fresh one.
    EXPECT_EQ(s, first) << "the pool hands the same strike out again";
    eng::SkeletonAnimation* sk = s->骨骼动画.Get(s);
    ASSERT_NE(sk, nullptr);
    ASSERT_NE(sk->AnimationState(), nullptr);
    // A handler added at every flight without removing the last would make this grow from 1 to 5.
    EXPECT_EQ(sk->AnimationState()->Complete.size(), 1u) << "flight " << flight;
    EXPECT_FALSE(s->已经销毁);
    Frames(static_cast<int>(s->动画延迟 * 60) + 120);
    EXPECT_TRUE(s->已经销毁) << "flight " << flight;
  }
}

TEST_F(ThunderAxeTest, WithTheStopAffixAnAxeStopsOnceAtItsFirstHit) {
  龙头* h = Head();
  雷霆战斧* w = Axe();
  w->添加词条(Affix(1700007, 17000, 0, 50));
  hero->发射子弹 = false;
  雷霆战斧子弹* axe = w->发射一把剑();
  ASSERT_NE(axe, nullptr);
  axe->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  const eng::Vec2 at = axe->transform().position();
  Frames(20);
  // The 50 means half a second, or 30 frames: after 20 the axe still stands, after 35 it has moved
  // on.
  EXPECT_EQ(axe->transform().position().y, at.y);
  Frames(15);
  EXPECT_GT(axe->transform().position().y, at.y);
  // No second stop.
  axe->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  EXPECT_LE(axe->停留时长, 0);
}

TEST_F(ThunderAxeTest, BallsAreCappedForTheWeaponsLifeAndRoamWithTheirAttack) {
  龙头* h = Head();
  雷霆战斧* w = Axe();
  w->添加词条(Affix(1700009, 17000, 60, 500));
  hero->发射子弹 = false;
  // Eight axes with one ball each would bring eight, one more than the cap of 7.
  for (int i = 0; i < 8; ++i) {
    雷霆战斧子弹* axe = w->发射一把剑();
    ASSERT_NE(axe, nullptr);
    axe->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
    // One ball per axe.
    axe->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  }
  EXPECT_EQ(w->cur雷霆巨力子弹, 7);
  EXPECT_EQ(w->雷霆巨力子弹上限, 7);
  auto balls = Live<雷霆巨力子弹>(w);
  ASSERT_EQ(balls.size(), 7u);
  EXPECT_EQ(balls[0]->攻击, static_cast<int>(0.6f * static_cast<float>(w->攻击力)));
  EXPECT_FLOAT_EQ(balls[0]->冷却时间, 5);
  // A ball moves its step a frame and never ends by time.
  const eng::Vec2 at = balls[0]->transform().position();
  Frames(2);
  EXPECT_GT((balls[0]->transform().position() - at).Length(), 0.f);
  // 600 frames are 10 seconds, twice the 5 set by the affix, and the ball is still there.
  Frames(600);
  EXPECT_FALSE(balls[0]->已经销毁);
  // Its weapon taken off, it goes.
  w->解除武器();
  EXPECT_TRUE(balls[0]->已经销毁);
}

TEST_F(ThunderAxeTest, ABallWhoseSegmentIsHiddenHeadsForANewDestinationAtOnce) {
  龙头* h = Head();
  雷霆战斧* w = Axe();
  hero->发射子弹 = false;
  auto* ball = w->创建并初始化子弹<雷霆巨力子弹>(雷霆战斧::Get雷霆巨力子弹路径(), false);
  ASSERT_NE(ball, nullptr);
  小怪列车* seg = Seg(h, 0);
  ball->目标 = seg;
  ball->空地目标.reset();
  // The long timer rules out a change of target by time, so only the hidden segment can cause one.
  ball->几秒跟换目标 = 100;
  seg->范围.Get(seg)->SetActive(false);
  // One direct step is enough, as the ball must not wait for a later frame.
  ball->子弹运行();
  EXPECT_TRUE(ball->目标.Get() != seg);
  // The new destination may be another segment or a free point.
  EXPECT_TRUE(ball->目标.Get() || ball->空地目标.has_value());
}

TEST_F(ThunderAxeTest, AffixesChangeTheLightningAndTheBalls) {
  雷霆战斧* w = Axe();
  w->添加词条(Affix(1700006, 17000, 50));
  EXPECT_FLOAT_EQ(w->落雷伤害, 1.5f);
  w->添加词条(Affix(1700009, 17000, 60, 250));
  EXPECT_TRUE(w->留下毒池);
  EXPECT_FLOAT_EQ(w->雷霆巨力攻击力, 0.6f);
  EXPECT_FLOAT_EQ(w->雷霆巨力持续时间, 2.5f);
  w->词条效果[词条枚举::真气伤害] = 50;
  // The 50 percent bonus raises the attack first, then the ball's share of 0.6 is taken and the
  // result cut to a whole number: an attack of 100 would give 90.
  EXPECT_EQ(w->Get雷霆巨力攻击(), static_cast<int>(0.6f * (static_cast<float>(w->攻击力) * 1.5f)));
  // The table's rows are the family's own.
  for (int id : {1700006, 1700007, 1700008, 1700009}) {
    auto row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->词条类型, "专属") << id;
  }
}

}  // namespace
