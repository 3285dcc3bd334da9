/*
 * Tests a weapon that puts marks on dragon carriages and, with an affix, also sends a big strike
 * against the whole train. Marks strike their carriage over time and leave a stacking buff that
 * goes with them. The weapon keeps live counts of both kinds of projectile, which must fall again
 * whenever one ends. Most tests call the volley or the strike by hand; the last lets frames alone
 * drive the weapon.
 */
#include <gtest/gtest.h>

#include "battle/buff/八卦阵Buff.h"
#include "battle/dragon/列车携带.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/八卦阵.h"
#include "weapons/families1/八卦阵大子弹.h"
#include "weapons/families1/八卦阵子弹.h"

namespace {

class BaguaTest : public test::StrikeFamilyTest {};

TEST_F(BaguaTest, AStrikeAddsAShareOfTheCurrentHitPointsAndGrowsWithItsStacks) {
  struct Case {
    float share;
    float perStack;
    int cap;
    std::vector<float> factors;
  };
  // The base is 50 plus a tenth of the 1000 current hit points, so 150. Without stacking it stays
  // there. With 0.2 per stack and a cap of 3 it becomes 150, 180, 210, 240 and again 240; the
  // first strike finds no stack yet.
  const Case cases[] = {
      {0.1f, 0, 0, {1, 1, 1}},
      {0.1f, 0.2f, 3, {1, 1.2f, 1.4f, 1.6f, 1.6f}},
  };
  for (const Case& c : cases) {
    hero->移除全部武器();
    龙头* head = Dragon({100000});
    车厢* car = head->龙龙车厢.at(0);
    auto* w = Weapon<八卦阵>(35000, false);
    auto* mark = w->创建并初始化子弹<八卦阵子弹>(八卦阵::GetPath());
    ASSERT_NE(mark, nullptr);
    mark->攻击 = 50;
    mark->Set目标(car, car->All小怪.at(0));
    // The share is passed as a whole percentage, so 0.1 arrives as 10.
    mark->Set攻击效果(0, static_cast<int>(c.share * 100), 0, c.cap, c.perStack, 1);
    for (float f : c.factors) {
      // Strikes take hit points away, and the bonus depends on what is left, so the carriage is
      // set back to 1000 before the next one.
      car->修改cur生命值(1000);
      mark->攻击事件();
      EXPECT_EQ(mark->攻击, static_cast<int>((0.1f * 1000 + 50) * f)) << f;
    }
    mark->销毁();
    EXPECT_TRUE(car->检查Buff<八卦阵Buff>().empty()) << "its marks go with it";
  }
}

TEST_F(BaguaTest, AVolleyMarksTheChestCarriageFirstAndNeverAMarkedOne) {
  // The third carriage alone gets a chest entry; the loop below finds it through its riders
  // instead of relying on the position.
  龙头* head = Dragon({100000, 100000, 100000, 100000, 100000}, 4, {"", "", "1", "", ""});
  auto* w = Weapon<八卦阵>(35000, false);
  int riders = 0;
  车厢* chest = nullptr;
  for (车厢* car : head->龙龙车厢)
    for (小怪列车* s : car->All小怪)
      if (s->是否有携带()) {
        ++riders;
        if (s->列车携带->有宝箱) chest = car;
      }
  ASSERT_GE(riders, 5);
  ASSERT_NE(chest, nullptr);
  for (int round = 0; round < 4; ++round) {
    // Marks from the previous round would block their carriages, so they are removed before a new
    // volley can choose freely among the five.
    for (auto* m : Live<八卦阵子弹>(w)) m->销毁();
    w->开局2把剑(3);
    auto marks = Live<八卦阵子弹>(w);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(w->s, 3);
    bool chestMarked = false;
    for (auto* m : marks) chestMarked = chestMarked || m->目标.Get() == chest;
    EXPECT_TRUE(chestMarked);
    // Marked carriages are passed over: the next volley finds the two left.
    w->开局2把剑(3);
    EXPECT_EQ(Live<八卦阵子弹>(w).size(), 5u);
  }
  for (auto* m : Live<八卦阵子弹>(w)) m->销毁();
  EXPECT_EQ(w->s, 0);
}

TEST_F(BaguaTest, AMarkEndsInTheFrameItsCarriageDiesAndAfterItsLife) {
  龙头* head = Dragon({100000, 100000});
  auto* w = Weapon<八卦阵>(35000, false);
  w->开局2把剑(2);
  auto marks = Live<八卦阵子弹>(w);
  ASSERT_EQ(marks.size(), 2u);
  车厢* dying = marks[0]->目标.Get();
  // Zero hit points alone do not end the mark; it notices the dead carriage in its next frame. The
  // other mark has to run on, and only its own duration ends it.
  dying->修改cur生命值(0);
  Frames(1);
  EXPECT_TRUE(marks[0]->已经销毁);
  EXPECT_FALSE(marks[1]->已经销毁);
  EXPECT_EQ(w->s, 1);
  Frames(Sec(marks[1]->总攻击时间) + 1);
  EXPECT_TRUE(marks[1]->已经销毁);
  EXPECT_EQ(w->s, 0);
  (void)head;
}

TEST_F(BaguaTest, TheAffixesChangeTheMarks) {
  auto* w = Weapon<八卦阵>(35000, false);
  // The affixes come before the volley, so the new mark can take over the changed values.
  for (int id : {3500005, 3500012, 3500006, 3500007, 3500009, 3500008}) w->添加词条(Row(id));
  // The two reductions are added, giving 0.65; multiplied, they would give 0.68. The marks use
  // this factor for their interval, so a smaller number means faster strikes.
  EXPECT_FLOAT_EQ(w->攻击频率, 1 - 0.2f - 0.15f);
  EXPECT_FLOAT_EQ(w->持续时间, 1);
  EXPECT_EQ(w->额外攻击比例, 5);
  EXPECT_EQ(w->最多增伤层数, 5);
  EXPECT_FLOAT_EQ(w->每层增伤值, 0.1f);
  Dragon({100000});
  w->开局2把剑(1);
  auto marks = Live<八卦阵子弹>(w);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_FLOAT_EQ(marks[0]->总攻击时间, marks[0]->初始攻击时间 + 1);
  EXPECT_FLOAT_EQ(marks[0]->总攻击间隔, marks[0]->攻击间隔 * 0.65f);
  // The weapon holds the share as a percentage of 5, the mark as a fraction of 0.05.
  EXPECT_FLOAT_EQ(marks[0]->总攻击比例, 0.05f);
}

TEST_F(BaguaTest, TheBigStrikeComesAtOnceHitsEveryCarriageAndRepeatsAfterItsPause) {
  龙头* head = Dragon({100000, 100000, 100000});
  auto* w = Weapon<八卦阵>(35000);
  // A long cooldown keeps ordinary marks from firing, so the damage measured below comes from the
  // big strike.
  w->Self冷却 = 100;  // marks out of the way
  w->cur冷却 = 0;
  w->添加词条(Row(3500010));
  EXPECT_FLOAT_EQ(w->巨大伤害百分比, 1.5f);
  Frames(1);
  auto big = Live<八卦阵大子弹>(w);
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(w->b, 1);
  EXPECT_EQ(big[0]->攻击, static_cast<int>(w->攻击力 * 1.5f));
  std::vector<int> before;
  for (车厢* c : head->龙龙车厢) before.push_back(c->cur生命);
  // The strike lands after its launch interval plus its wait; three more frames absorb rounding to
  // whole frames.
  Frames(Sec(big[0]->发射间隔 + big[0]->攻击等待) + 3);
  for (size_t k = 0; k < before.size(); ++k) EXPECT_LT(head->龙龙车厢[k]->cur生命, before[k]) << k;
  // The animation's length is not fixed here, so the loop polls for the end and stops after two
  // seconds at most.
  for (int i = 0; i < Sec(2) && !big[0]->已经销毁; ++i) Frames(1);
  EXPECT_TRUE(big[0]->已经销毁) << "ends with its animation";
  EXPECT_EQ(w->b, 0);
  const float pause = w->big8;
  // Five frames before the pause is over nothing may fly; eight more pass the end by three, and
  // exactly one new strike must exist.
  Frames(Sec(pause) - 5);
  EXPECT_TRUE(Live<八卦阵大子弹>(w).empty());
  Frames(8);
  EXPECT_EQ(Live<八卦阵大子弹>(w).size(), 1u);
}

}  // namespace
