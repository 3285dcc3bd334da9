/*
 * Checks a staff weapon that spins on the hero and, depending on its affixes, also throws staffs,
 * sets carriages on fire, drops pillars and ends with a final strike. Timing tests let the hero
 * fire and step through the frames around each expected change; the rest keep him from firing and
 * launch a single bullet through the weapon's own methods. A second fixture repeats the setup on
 * the ring battlefield, where the final strike has a place of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/buff/火焰Buff.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families2/定海神针子弹.h"
#include "weapons/families2/金箍棒.h"
#include "weapons/families2/金箍棒发射子弹.h"
#include "weapons/families2/金箍棒旋转子弹.h"
#include "weapons/families2/金箍棒棒击打子弹.h"

namespace {

class GoldenStaffTest : public test::StrikeFamilyTest {
 protected:
  金箍棒* Staff(bool firing = true) {
    auto* w = Weapon<金箍棒>(26000, firing);
    EXPECT_NE(w, nullptr);
    w->属性 = 属性::普;
    return w;
  }
};

TEST_F(GoldenStaffTest, TheAffixesChangeWhatTheySay) {
  auto* w = Staff(false);
  EXPECT_FLOAT_EQ(w->旋转时间, w->MyData()->参数2 / 100.f);
  // Kept before any row is added, because the first row is checked as one second on top of it.
  const float spin = w->旋转时间;
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {2600001, [&] { return w->旋转时间 == spin + 1; }},
      {2600002, [&] { return w->子弹放大 == 1.3f; }},
      {2600006, [&] { return w->is发射剑气 && w->发射剑气数量 == 3 && w->发射剑气间隔 == 0.5f; }},
      // 参数2 300050: 3 s of burn, a tick every 0.5 s.
      {2600007, [&] { return w->is带火焰 && w->火焰伤害 == 0.3f && w->火焰持续时间 == 3.f && w->火焰伤害间隔 == 0.5f &&
                             w->词条(词条枚举::真气体积) == 20; }},
      {2600008, [&] { return w->is最后棒打击 && w->棒打击伤害百分比 == 2.f; }},
      {2600009, [&] { return w->is定海神针 && w->定海神针伤害百分比 == 0.8f && w->定海神针间隔 == 1.f; }},
      {2600010, [&] { return w->词条(词条枚举::真气伤害) == 20 && w->词条(词条枚举::真气暴击) == 10 &&
                             w->词条(词条枚举::真气暴击伤害) == 50; }},
  };
  // The rows pile up on one weapon, so a check may rely on what earlier rows left behind.
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
  // The range affix makes the bullets bigger.
  w->武器攻击距离(0.2f);
  // 20 from row 2600007 and another 20 for the range of 0.2.
  EXPECT_EQ(w->词条(词条枚举::真气体积), 40);
}

TEST_F(GoldenStaffTest, OneStaffSpinsOnTheHeroForItsTimeAndTheNextSpinComesOneCooldownLater) {
  auto* w = Staff();
  w->旋转时间 = 1;
  w->Self冷却 = 1;
  Frames(2);
  auto spins = Live<金箍棒旋转子弹>(w);
  ASSERT_EQ(spins.size(), 1u);
  // Moves the hero while the staff spins, to show that it follows him instead of staying where it
  // was launched.
  hero->transform().set_position(hero->transform().position() + eng::Vec2{0.5f, 0});
  Frames(2);
  EXPECT_LT((spins[0]->transform().position() - hero->transform().position()).Length(), 1e-3f);
  // This brings the count to 58 frames, just short of the 1 s spin; the next 12 go past its end.
  Frames(Sec(0.9f));
  EXPECT_EQ(Live<金箍棒旋转子弹>(w).size(), 1u);
  Frames(Sec(0.2f));
  EXPECT_TRUE(Live<金箍棒旋转子弹>(w).empty());
  // The cooldown runs from the staff's end.
  Frames(Sec(0.7f));
  // At about 1.9 s the cooldown of 1 s, begun when the staff ended near 1 s, is still running. The
  // next spin is due near 2 s.
  EXPECT_TRUE(Live<金箍棒旋转子弹>(w).empty());
  Frames(Sec(0.4f));
  EXPECT_EQ(Live<金箍棒旋转子弹>(w).size(), 1u);
  EXPECT_EQ(shots.size(), 2u);
}

TEST_F(GoldenStaffTest, ASpinThrowsAtMostItsStaffsOneAnIntervalApart) {
  struct Case {
    float spin;
    int thrown;
  };
  // Throws fall at 0.5, 1.0 and 1.5 s of the spin. Five seconds would leave room for more but stop
  // at the three staffs of the affix, 1.2 s allows two, and 0.4 s ends before the first.
  for (const Case c : {Case{5, 3}, Case{1.2f, 2}, Case{0.4f, 0}}) {
    hero->移除全部武器();
    auto* w = Staff();
    w->添加词条(Row(2600006));  // three staffs, 0.5 s apart
    w->旋转时间 = c.spin;
    // Ids are gathered frame by frame because a staff is seen in many frames and may be gone
    // before the spin ends; the set counts each one once.
    std::set<std::string> seen;
    for (int f = 0; f < Sec(c.spin) + 2; ++f) {
      Frames(1);
      for (auto* s : Live<金箍棒发射子弹>(w)) seen.insert(s->唯一ID);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.thrown) << c.spin;
  }
}

TEST_F(GoldenStaffTest, AThrownStaffWithNoDragonFliesStraightUpUntilItsRangeIsUsed) {
  auto* w = Staff(false);
  金箍棒发射子弹* s = w->发射金箍棒();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->方向.x, 0);
  EXPECT_FLOAT_EQ(s->方向.y, 1);
  const eng::Vec2 start = s->transform().localPosition();
  // The speed is a distance per frame, so range divided by speed gives the number of frames in
  // flight.
  const int frames = static_cast<int>(s->射程() / s->速度);
  Frames(frames - 1);
  EXPECT_FALSE(s->已经销毁);
  EXPECT_NEAR(s->transform().localPosition().x, start.x, 1e-3f);
  EXPECT_GT(s->transform().localPosition().y, start.y);
  Frames(3);
  EXPECT_TRUE(s->已经销毁);
}

TEST_F(GoldenStaffTest, AHitBurnsOnceAndASecondHitRefreshesTheRunningBurn) {
  龙头* head = Dragon({1000000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Staff(false);
  w->添加词条(Row(2600007));
  金箍棒旋转子弹* s = w->发射一把剑();
  s->攻击 = 100;
  s->暴击 = 0;
  s->子弹打中我(car->All小怪.at(0), car);
  auto burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->buff名, "金箍棒火焰Buff");
  // 0.3 of the attack of 100; the second hit, with 200, raises the same burn to 60.
  EXPECT_EQ(burns[0]->伤害, 30);
  EXPECT_FLOAT_EQ(burns[0]->持续几秒, 3.f);
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, 0.5f);
  Frames(Sec(1));
  s->攻击 = 200;
  s->子弹打中我(car->All小怪.at(1), car);
  burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->伤害, 60);
  EXPECT_LT(burns[0]->cur计时, 0.1f);  // its life restarted
}

TEST_F(GoldenStaffTest, APillarFallsOnAnOnScreenSegmentElseOnItsLayerAndAlwaysCrits) {
  auto* w = Staff(false);
  w->添加词条(Row(2600009));
  const eng::RectTransform* layer = w->子弹层级->gameObject()->GetComponent<eng::RectTransform>();
  定海神针子弹* empty = w->发射定海神针();
  ASSERT_NE(empty, nullptr);
  EXPECT_FLOAT_EQ(empty->暴击, 1);
  const auto c = Common::Get四角坐标(*layer);
  const eng::Vec2 p = empty->transform().position();
  // Corner 0 is the lower left and corner 2 the upper right, so the two together bound the layer.
  EXPECT_TRUE(p.x >= c[0].x && p.x <= c[2].x && p.y >= c[0].y && p.y <= c[2].y);
  // The pillar cannot hit while it is falling; its collider comes on after half a second.
  EXPECT_FALSE(empty->触发范围.Get(empty)->enabled());
  Frames(Sec(0.5f) + 1);
  EXPECT_TRUE(empty->触发范围.Get(empty)->enabled());
  龙头* head = Dragon({100000});
  定海神针子弹* on = w->发射定海神针();
  bool onOne = false;
  for (小怪列车* seg : head->all列车s) onOne = onOne || (seg->transform().position() - on->transform().position()).Length() < 1e-3f;
  EXPECT_TRUE(onOne);
  // A crit entry of the weapon replaces the certain crit.
  w->添加词条(Row(2600010));
  // The entry of 10 is read as a percentage, which makes 0.1.
  EXPECT_FLOAT_EQ(w->发射定海神针()->暴击, 0.1f);
}

class GoldenStaffRingTest : public GoldenStaffTest {
 protected:
  战场类型 Kind() const { return 战场类型::环形; }
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle(战场类型::环形);
    ASSERT_NE(battle, nullptr);
    hero = battle->主角.Get(battle);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
  }
};

TEST_F(GoldenStaffRingTest, OnTheRingTheFinalStrikeStandsAtTheMiddleOfTheLayersBottomEdge) {
  auto* w = Staff(false);
  w->添加词条(Row(2600008));
  // Puts the hero away from the expected place, so that a strike standing on him would not pass.
  hero->transform().set_position({1.5f, 2});
  金箍棒棒击打子弹* s = w->发射最后一棒();
  ASSERT_NE(s, nullptr);
  eng::Vec2 mid;
  ASSERT_TRUE(w->层级底边中点(mid));
  EXPECT_LT((s->transform().position() - mid).Length(), 1e-3f);
  EXPECT_FALSE(s->collider.Get(s)->enabled());
  // The strike can hit only from half a second on, and it is gone about one second after its
  // launch.
  Frames(Sec(0.5f) + 1);
  EXPECT_TRUE(s->collider.Get(s)->enabled());
  Frames(Sec(0.5f));
  EXPECT_TRUE(s->已经销毁);
}

}  // namespace
