/*
 * Checks the thrusts of 火尖枪: the spear itself, the sweep and dragon parts that affixes add after a
 * delay, and the rhythm of a burst. Affixes are applied before the first frame, because the weapon
 * thrusts within that frame. The tests then look at live bullets or at the frames on which shots
 * were logged.
 */
#include <gtest/gtest.h>

#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/火尖枪.h"
#include "weapons/families1/火尖枪子弹.h"
#include "weapons/families1/火尖枪枪出如龙.h"
#include "weapons/families1/火尖枪横扫.h"

namespace {

class FireSpearTest : public test::StrikeFamilyTest {};

TEST_F(FireSpearTest, AThrustBringsTheLearntPartsAfterTheirDelays) {
  struct Case {
    std::vector<int> affixes;
    bool sweep, dragon, red;
  };
  // Each affix is tried alone and then all three together, so a part that depends on or blocks
  // another shows up.
  const Case cases[] = {
      {{}, false, false, false},
      {{3000008}, true, false, false},
      {{3000007}, false, true, false},
      {{3000006}, false, false, true},
      {{3000006, 3000007, 3000008}, true, true, true},
  };
  for (const Case& c : cases) {
    hero->移除全部武器();
    auto* w = Weapon<火尖枪>(30000);
    ASSERT_NE(w, nullptr);
    for (int id : c.affixes) w->添加词条(Row(id));
    // The row stores the stay in hundredths of a second.
    EXPECT_FLOAT_EQ(w->呆多久, w->MyData()->参数2 / 100.f);
    Frames(1);
    auto spears = Live<火尖枪子弹>(w);
    ASSERT_EQ(spears.size(), 1u);
    EXPECT_EQ(spears[0]->gameObject()->name(), c.red ? "武器/火尖枪/红色火尖枪" : "武器/火尖枪/火尖枪");
    if (c.red) {
      EXPECT_EQ(spears[0]->攻击, static_cast<int>(w->攻击力 * 1.5f));
    }
    EXPECT_EQ(spears[0]->gameObject()->parent(), hero->gameObject()) << "the spear follows the hero";
    EXPECT_EQ(w->发射子弹数量, 3) << "the lone spear still settles the thrust";
    EXPECT_TRUE(Live<火尖枪横扫>(w).empty()) << "the sweep waits its delay";
    // By one frame past the sweep's delay the dragon must be out as well, so one wait serves both
    // checks.
    Frames(Sec(w->横扫延迟) + 1);
    EXPECT_EQ(Live<火尖枪横扫>(w).size(), c.sweep ? 1u : 0u);
    EXPECT_EQ(Live<火尖枪枪出如龙>(w).size(), c.dragon ? 1u : 0u);
    if (c.sweep) {
      auto* s = Live<火尖枪横扫>(w)[0];
      EXPECT_EQ(s->攻击, static_cast<int>(w->攻击力 * 0.8f));
      EXPECT_FLOAT_EQ(s->transform().localRotation(), 180);
    }
    if (c.dragon) {
      EXPECT_EQ(Live<火尖枪枪出如龙>(w)[0]->攻击, static_cast<int>(w->攻击力 * 1.2f));
    }
  }
}

TEST_F(FireSpearTest, ABurstWaitsForTheBulletsThenTheIntervalThenTheFullCooldown) {
  auto* w = Weapon<火尖枪>(30000);
  w->固定一次发射数量 = 3;
  // Long enough for four thrusts: a full burst of three and the first of the next.
  Frames(600);
  const std::vector<long> f = ShotFrames();
  ASSERT_GE(f.size(), 4u);
  // A spear lives 本体延迟 + 呆多久; the next thrust of the burst comes
  // max(0, 发射间隔 − 呆多久) after it is gone, the fourth a cooldown later.
  const long life = test::StrikeFamilyTest::Sec(0.05f) + test::StrikeFamilyTest::Sec(w->呆多久);
  // With a stay longer than the interval the difference is negative, and the next thrust then
  // follows with no added pause.
  const long gap = std::max(0L, static_cast<long>(Sec(w->发射间隔 - w->呆多久)));
  EXPECT_NEAR(f[1] - f[0], life + gap, 3);
  EXPECT_NEAR(f[2] - f[1], life + gap, 3);
  EXPECT_NEAR(f[3] - f[2], life + Sec(w->冷却()), 3);
}

TEST_F(FireSpearTest, ADelayedPartIsNotFiredWhenTheWeaponIsDisarmed) {
  auto* w = Weapon<火尖枪>(30000);
  w->添加词条(Row(3000008));
  w->添加词条(Row(3000007));
  // One frame starts the thrust but leaves both parts waiting, so disarming has to cancel them;
  // the 30 frames after it give them time to appear.
  Frames(1);
  w->解除武器();
  Frames(30);
  EXPECT_TRUE(Live<火尖枪横扫>(w).empty());
  EXPECT_TRUE(Live<火尖枪枪出如龙>(w).empty());
}

TEST_F(FireSpearTest, ARangeBonusMakesTheSpearsBigger) {
  auto* w = Weapon<火尖枪>(30000);
  w->武器攻击距离(0.25f);
  // The bonus is kept in hundredths, so 0.25 becomes 25 and the spear's scale 1 + 0.25.
  EXPECT_EQ(w->词条效果[词条枚举::真气体积], 25);
  Frames(1);
  EXPECT_FLOAT_EQ(Live<火尖枪子弹>(w).at(0)->transform().localScale().y, 1.25f);
}

}  // namespace
