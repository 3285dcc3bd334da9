/*
 * Checks the effects that take control away: slows, holds, fear, knock-backs, bans and weapon
 * cuts, on a dragon running along a road and on the hero. A slow, a hold or a fear has two
 * lengths, that of its grip on the holder and that of the effect itself, which can stay on as
 * protection. The tests add an effect, run frames at 60 to the second and compare when each of the
 * two ends. The remaining tests end an effect by hand and check what is given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/buff/Buff减攻击.h"
#include "battle/buff/Buff减攻速.h"
#include "battle/buff/Buff减狂暴.h"
#include "battle/buff/Buff禁止开枪.h"
#include "battle/buff/击退Buff.h"
#include "battle/buff/减速buff.h"
#include "battle/buff/紧固Buff.h"
#include "battle/buff/龙恐惧Buff.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "engine/log/Log.h"
#include "tests/battle/support/BuffFixture.h"

namespace {

using test::CarRow;

// Heads here run on a road, so the battlefield moves them and they tick
// their own and their carriages' effects each frame.
class ControlEffectTest : public test::BuffTest {
 protected:
  龙头* Running() {
    龙头* h = test::LaidOutHead(battle, {CarRow(1000), CarRow(1000)}, 4, 2, Line(4000, battle->路径节点.Get(battle)));
    Frames(1);
    return h;
  }
  static bool HasEntry(const 龙头* h, const std::string& key, int kind) {
    // The kind is the first part of t3: -1 for a slow, 0 for a hold, a knock-back or a stun.
    return std::any_of(h->龙头速度计算.begin(), h->龙头速度计算.end(),
                       [&](const auto& e) { return e.t1 == key && e.t3.first == kind; });
  }
  // Frames until pred() holds (at most limit); how many.
  template <class P>
  static int FramesUntil(P pred, int limit) {
    // The condition is looked at only after a frame, so the least result is 1 even if it held
    // before. The -1 for a missed limit then fails the callers' comparisons.
    for (int k = 1; k <= limit; ++k) {
      Frames(1);
      if (pred()) return k;
    }
    return -1;
  }
};

TEST_F(ControlEffectTest, ASlowLivesOnAsAProtectionAfterTheDragonIsFastAgain) {
  龙头* head = Running();
  auto slow = std::make_shared<减速buff>("安魂法阵减速");
  // 2 s of slow and 3 s of protection give the life of 5 s checked below.
  slow->SetUp(0.5f, 2, 3);
  EXPECT_FLOAT_EQ(slow->持续几秒, 5);
  // Put on a carriage, yet the speed entry appears on the head.
  head->龙龙车厢[1]->AddBuff(slow);
  EXPECT_TRUE(HasEntry(head, "安魂法阵减速", -1));
  Frames(1);
  EXPECT_EQ(head->cur状态, 龙头::龙头状态::减速);
  const int fast = FramesUntil([&] { return !HasEntry(head, "安魂法阵减速", -1); }, 600);
  EXPECT_NEAR(fast, 120, 2) << "the head drops the slow after 2 s";
  Frames(1);
  EXPECT_EQ(head->cur状态, 龙头::龙头状态::正常) << "full speed again";
  EXPECT_FALSE(head->检查Buff("安魂法阵减速").empty()) << "an applier that tests the key still refuses";
  const int gone = FramesUntil([&] { return head->检查Buff("安魂法阵减速").empty(); }, 600);
  // The 1 is the single frame run between the two counts: about 120 + 1 + 179 = 300.
  EXPECT_NEAR(fast + 1 + gone, 300, 3) << "5 s in all";
  // A slow filled without SetUp has no timed life.
  auto web = std::make_shared<减速buff>("蛛网减速");
  web->减速幅度 = 0.3f;
  web->减速时间 = 1;
  head->龙龙车厢[0]->AddBuff(web);
  Frames(600);
  EXPECT_TRUE(web->激活);
  EXPECT_FALSE(HasEntry(head, "蛛网减速", -1));
}

TEST_F(ControlEffectTest, AHoldLogsItsTimeAndProtectsTheDragonForHoldPlusCooldown) {
  // Must exist before the hold is added, since the line is written during AddBuff.
  eng::LogCapture log;
  龙头* head = Running();
  auto hold = std::make_shared<紧固Buff>("地网紧固");
  hold->击退时间 = 1;
  hold->紧固冷却时间 = 4;
  head->龙龙车厢[0]->AddBuff(hold);
  EXPECT_TRUE(log.Contains("紧固时间：1"));
  EXPECT_TRUE(HasEntry(head, "地网紧固", 0));
  // 1 s of hold and 4 s of cooldown.
  EXPECT_FLOAT_EQ(hold->持续几秒, 5);
  const float at = head->龙头Index;
  // Half a second, well inside the one second of hold.
  Frames(30);
  EXPECT_FLOAT_EQ(head->龙头Index, at) << "held still";
  const int gone = FramesUntil([&] { return head->检查Buff("地网紧固").empty(); }, 600);
  // The life is 300 frames, of which 30 have been run already.
  EXPECT_NEAR(gone, 270, 3);
  EXPECT_GT(head->龙头Index, at);
}

TEST_F(ControlEffectTest, FearEndsByItsOwnTimerAndTheEffectByItsLife) {
  struct Case {
    float fear, protect;
    int fearFrames, lifeFrames;
  };
  // In the second case the fear lasts 60 frames and the effect (1 + 1.5) × 60 = 150.
  for (const Case c : {Case{2, 0, 120, 120}, Case{1, 1.5f, 60, 150}}) {
    龙头* head = Running();
    auto f = std::make_shared<龙恐惧Buff>("万马奔腾的恐惧");
    f->SetUp(c.fear, c.protect);
    head->AddBuff(f);
    EXPECT_TRUE(head->恐惧);
    int calm = -1, ended = -1;
    for (int k = 1; k <= 400 && (calm < 0 || ended < 0); ++k) {
      Frames(1);
      if (calm < 0 && !head->恐惧) calm = k;
      if (ended < 0 && !f->激活) ended = k;
    }
    EXPECT_NEAR(calm, c.fearFrames, 1) << c.fear << "+" << c.protect;
    EXPECT_NEAR(ended, c.lifeFrames, 1) << c.fear << "+" << c.protect;
    if (c.protect == 0) {
      // The two counts above may each be off by one; without protection they still have to agree
      // exactly.
      EXPECT_EQ(calm, ended) << "the same frame";
    }
  }
  // On a unit its weapons stop while afraid.
  Player* hero = battle->主角.Get(battle);
  auto f = std::make_shared<龙恐惧Buff>("万马奔腾的恐惧");
  f->SetUp(1, 0);
  hero->AddBuff(f);
  EXPECT_TRUE(hero->is恐惧);
}

TEST_F(ControlEffectTest, AKnockBackPushesThenStunsWhenItEnds) {
  龙头* head = Running();
  auto k = std::make_shared<击退Buff>("灵蝶击退");
  k->击退效果 = -3;
  k->持续几秒 = 0.5f;
  k->击退后眩晕 = true;
  k->眩晕时间 = 1;
  head->龙龙车厢[0]->AddBuff(k);
  EXPECT_TRUE(HasEntry(head, "灵蝶击退", 0));
  const int ended = FramesUntil([&] { return !k->激活; }, 100);
  EXPECT_NEAR(ended, 30, 1);
  // The stun is an entry of its own, under the effect's key with 眩晕 added.
  EXPECT_TRUE(HasEntry(head, "灵蝶击退眩晕", 0)) << "the stun follows the push";
}

TEST_F(ControlEffectTest, FireBansAndRageBansAreLiftedWhenTheyEndUnlessLeftInPlace) {
  龙头* head = Running();
  auto ban = std::make_shared<Buff禁止开枪>("安魂阵禁止开枪");
  ban->可叠加次数 = 99;
  head->AddBuff(ban);
  auto rage = std::make_shared<Buff减狂暴>("安魂阵禁止狂暴");
  head->AddBuff(rage);
  EXPECT_FALSE(head->发射子弹);
  EXPECT_TRUE(head->禁止狂暴);
  ban->回收buff(true);
  rage->回收buff(true);
  EXPECT_TRUE(head->发射子弹);
  EXPECT_FALSE(head->禁止狂暴);
  auto kept = std::make_shared<Buff禁止开枪>("安魂阵禁止开枪");
  head->AddBuff(kept);
  // Ends the effect and takes it off the list but skips the undoing, unlike 回收buff above.
  kept->不允许回收移除();
  EXPECT_FALSE(kept->激活);
  EXPECT_FALSE(head->发射子弹) << "left unable to fire";
  EXPECT_TRUE(head->检查Buff自己("安魂阵禁止开枪").empty());

  // On a unit: lifting the ban empties every weapon's cooldown timer.
  Player* hero = battle->主角.Get(battle);
  Base武器 w;
  // Not zero, so that the emptying can be seen.
  w.cur冷却 = 0.7f;
  hero->装备的武器 = {&w};
  hero->发射子弹 = true;
  auto unitBan = std::make_shared<Buff禁止开枪>("安魂阵禁止开枪");
  hero->AddBuff(unitBan);
  EXPECT_FALSE(hero->发射子弹);
  unitBan->回收buff(true);
  EXPECT_TRUE(hero->发射子弹);
  EXPECT_EQ(w.cur冷却, 0);
  // The weapon is a local variable and the hero outlives it, so the pointer must go before the
  // test returns.
  hero->装备的武器.clear();
}

TEST_F(ControlEffectTest, AttackAndAttackSpeedCutsWriteTheWeaponsAndTakeItBack) {
  Player* hero = battle->主角.Get(battle);
  Base武器 a, b;
  a.Self冷却 = 2;
  b.Self冷却 = 1;
  hero->装备的武器 = {&a, &b};
  auto cut = std::make_shared<Buff减攻击>("安魂阵减攻击");
  cut->SetUp(30);
  hero->AddBuff(cut);
  ASSERT_NE(a.Buff词条Of("安魂阵减攻击"), nullptr);
  // The 30 given to SetUp is a percentage and is stored as -0.3.
  EXPECT_FLOAT_EQ(a.Buff词条Of("安魂阵减攻击")->at(词条枚举::真气伤害), -0.3f);
  auto slow = std::make_shared<Buff减攻速>("减攻速");
  slow->SetUp(0.5f);
  hero->AddBuff(slow);
  // The change is half of each weapon's own cooldown: 2 × 0.5 = 1 and 1 × 0.5 = 0.5.
  EXPECT_FLOAT_EQ(a.Buff冷却, 1);
  EXPECT_FLOAT_EQ(b.Buff冷却, 0.5f);
  hero->清除所有buff();
  // The entry itself stays on the weapon; only its value goes back to 0.
  EXPECT_FLOAT_EQ(a.Buff词条Of("安魂阵减攻击")->at(词条枚举::真气伤害), 0);
  EXPECT_FLOAT_EQ(a.Buff冷却, 0);
  EXPECT_FLOAT_EQ(b.Buff冷却, 0);
  hero->装备的武器.clear();
}

}  // namespace
