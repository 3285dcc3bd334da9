/*
 * Runs timed damage effects on dragon carriages, and a steady drain on the hero, through simulated
 * frames and checks the hit points they take. Each test builds an effect, hands it to its holder
 * with AddBuff and then lets Tick or Frames move time on; 60 frames make one second. Visuals come
 * from a shared pool, so the tests also count how many copies are out and expect none left once
 * their effect has ended. The effect's own fields, such as 激活, show whether it is still running
 * after a tick, a refresh or the death of its holder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/buff/Buff特效.h"
#include "battle/buff/ITimeBuff.h"
#include "battle/buff/中毒Buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/buff/流血Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "core/boot/Boot.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/log/Log.h"
#include "tests/battle/support/BuffFixture.h"

namespace {

using test::CarRow;

class DamageOverTimeTest : public test::BuffTest {
 protected:
  // A dragon whose carriages carry chests, so each has a carrying segment.
  龙头* ChestDragon(std::vector<int> hps) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int hp : hps) rows.push_back(CarRow(hp, "初级宝箱"));
    return test::LaidOutHead(battle, rows, 4);
  }
  // The interval is not set here, so the effect's own 0.5 s applies. A template given before
  // AddBuff is a request: whether the poison keeps its copy is settled when it is added.
  static std::shared_ptr<中毒Buff> Poison(float life, int damage, bool visual) {
    auto p = std::make_shared<中毒Buff>("毒剑中毒");
    p->持续几秒 = life;
    p->伤害 = damage;
    if (visual) p->加载中毒特效(Buff特效::模板(中毒Buff::特效键));
    return p;
  }
  static int Out(const std::string& key) { return ResourceHelp::Instance()->在外数量(key); }
};

TEST_F(DamageOverTimeTest, APoisonTicksEveryIntervalAndStillStrikesInTheFrameItsLifeEnds) {
  龙头* head = Dragon({1000});
  车厢* car = head->龙龙车厢[0];
  // Life and interval both 0.5 s: the last tick and the end fall together.
  auto p = Poison(0.5f, 10, false);
  car->AddBuff(p);
  // At 60 frames a second 0.5 s is 30 frames; one frame either way allows for rounding in the
  // summed frame times.
  const int first = FramesUntilHurt(head, car, 100);
  EXPECT_NEAR(first, 30, 1) << "one full interval after application";
  EXPECT_EQ(car->cur生命, 990);
  EXPECT_FALSE(p->激活) << "its life ended in that frame";
  // Four more intervals pass, long enough for a poison that was still running to show itself.
  Tick(head, 120);
  EXPECT_EQ(car->cur生命, 990) << "and it never ticks again";
  EXPECT_EQ(Effects("ticked"), 1);
  EXPECT_EQ(Effects("ended"), 1);
}

TEST_F(DamageOverTimeTest, ARefreshRestartsBothTimers) {
  龙头* head = Dragon({1000});
  车厢* car = head->龙龙车厢[0];
  car->AddBuff(Poison(3, 10, false));
  // 20 of the 30 frames to the first tick pass, so without the refresh the blow would fall 10
  // frames later.
  Tick(head, 20);
  // The held poison is found by name and changed in place, so no second effect is added. 冷却重置 must
  // follow the new values to start a full interval, and the next blow takes 7 instead of 10.
  car->重置Buff<ITimeBuff>("毒剑中毒", [](ITimeBuff& t) {
    t.持续几秒 = 3;
    t.伤害 = 7;
    t.Set克制(0);
    t.间隔伤害 = 0.5f;
    t.冷却重置();
  });
  EXPECT_EQ(car->cur生命, 1000);
  EXPECT_NEAR(FramesUntilHurt(head, car, 100), 30, 1) << "a full interval from the refresh, not 10 frames";
  EXPECT_EQ(car->cur生命, 993);
}

TEST_F(DamageOverTimeTest, BleedingGrowsUpToItsCapThenIsSpentButStays) {
  龙头* head = Dragon({10000});
  车厢* car = head->龙龙车厢[0];
  auto b = std::make_shared<流血Buff>("鬼切流血buff");
  b->叠加伤害 = true;
  b->叠加幅度 = 0.5f;
  b->叠加上限 = 1;
  // Three blows of 100 are set up with no life limit and no visual. Growth is 0.5 of the base and
  // the cap of 1 allows one step, so the blows are 100, 150 and 150.
  b->SetUp(-1, 100, 3, 0.5f, nullptr);
  car->AddBuff(b);
  std::vector<int> blows;
  int hp = car->cur生命;
  // Stepping one frame at a time records each blow as its own drop. 300 frames would hold ten
  // intervals, so the list ends at three because the blows are used up.
  for (int f = 0; f < 300; ++f) {
    Tick(head, 1);
    if (car->cur生命 != hp) blows.push_back(hp - car->cur生命);
    hp = car->cur生命;
  }
  EXPECT_EQ(blows, (std::vector<int>{100, 150, 150})) << "no visual needed to bleed";
  EXPECT_TRUE(b->激活) << "spent, not ended";
  EXPECT_FALSE(b->开始中毒);
  // Re-armed by the applier, it bleeds again at the grown damage.
  b->伤害几次 += 1;
  b->开始中毒 = true;
  // 40 frames hold one interval of 30 but not two, so exactly one more blow of 150 joins the
  // earlier 400.
  Tick(head, 40);
  EXPECT_EQ(car->cur生命, 10000 - 400 - 150);
}

TEST_F(DamageOverTimeTest, BurnsTickWithOrWithoutAVisualAndWithNoLifeForever) {
  龙头* head = ChestDragon({100000, 100000});
  // The first burn brings the visual; the second, applied because the
  // carriage already shows one, brings none and must still burn.
  车厢* shown = head->龙龙车厢[0];
  auto withVisual = std::make_shared<火焰Buff>("火剑火焰");
  withVisual->SetUp(0, 10, 0.5f, Buff特效::模板("火剑火焰特效"));
  shown->AddBuff(withVisual);
  EXPECT_TRUE(shown->check特效s("火剑火焰"));
  EXPECT_EQ(Out("火剑火焰特效"), 1);
  车厢* bare = head->龙龙车厢[1];
  auto noVisual = std::make_shared<火焰Buff>("坠星黑炎");
  noVisual->SetUp(0, 10, 0.5f, nullptr);
  bare->AddBuff(noVisual);
  // The extra frame leaves room for rounding, so the twentieth tick still falls inside the run.
  Tick(head, 60 * 10 + 1);
  EXPECT_EQ(shown->cur生命, 100000 - 200) << "持续几秒 0: ten seconds, twenty ticks";
  EXPECT_EQ(bare->cur生命, 100000 - 200);
  EXPECT_TRUE(withVisual->激活);
}

TEST_F(DamageOverTimeTest, TwoPoisonsShowOneVisualAndEachReturnsOnlyItsOwn) {
  龙头* head = ChestDragon({100000});
  车厢* car = head->龙龙车厢[0];
  // The applier asks the carriage whether the key is already shown and passes a template only if
  // it is not. With 可叠加次数 at 1 the second poison joins the first instead of replacing it.
  auto a = Poison(1, 1, !car->check特效s("毒剑中毒"));
  a->可叠加次数 = 1;
  car->AddBuff(a);
  auto b = Poison(2, 1, !car->check特效s("毒剑中毒"));
  b->可叠加次数 = 1;
  car->AddBuff(b);
  EXPECT_EQ(Out(中毒Buff::特效键), 1) << "the second was applied without a template";
  EXPECT_TRUE(a->copy动画);
  EXPECT_FALSE(b->copy动画);
  // 90 frames are 1.5 s: past the 1 s life of a, short of the 2 s of b. The visual belongs to a
  // and goes with it, although b keeps running.
  Tick(head, 90);
  EXPECT_FALSE(a->激活);
  EXPECT_TRUE(b->激活);
  EXPECT_EQ(Out(中毒Buff::特效键), 0);
  EXPECT_FALSE(car->check特效s("毒剑中毒"));
  // A poison that finds the key already shown gives its copy straight back.
  auto c = Poison(1, 1, true);
  // Both ask for a visual without checking first. b is still held but shows none, so c finds the
  // key free and d does not.
  auto d = Poison(1, 1, true);
  c->可叠加次数 = d->可叠加次数 = 5;
  car->AddBuff(c);
  car->AddBuff(d);
  EXPECT_TRUE(c->copy动画);
  EXPECT_FALSE(d->copy动画);
  EXPECT_EQ(Out(中毒Buff::特效键), 1);
}

TEST_F(DamageOverTimeTest, AHolderThatDiesOrIsRecycledReleasesItsEffectsExactlyOnce) {
  eng::LogCapture log;
  // Poison and burn take 11 together at the first tick, leaving 4 of 15; the poison's second tick
  // at one second kills. The other two carriages keep the dragon alive.
  龙头* head = ChestDragon({15, 100000, 100000});
  车厢* dying = head->龙龙车厢[0];
  // A poison tick kills its own carriage while the head walks the effects.
  auto killer = Poison(0, 10, true);
  auto burn = std::make_shared<火焰Buff>("火剑火焰");
  burn->SetUp(0, 1, 0.5f, Buff特效::模板("火剑火焰特效"));
  dying->AddBuff(killer);
  dying->AddBuff(burn);
  车厢* other = head->龙龙车厢[1];
  // With no life limit and 1000 blows to give, the bleed can't run out during the test, so its end
  // must come from the recycling.
  auto bleed = std::make_shared<流血Buff>("鬼切流血buff");
  bleed->SetUp(-1, 1, 1000, 0.5f, Buff特效::模板("鬼切流血buff特效"));
  other->AddBuff(bleed);
  EXPECT_EQ(Out(中毒Buff::特效键), 1);
  Tick(head, 61);
  EXPECT_TRUE(dying->死亡());
  EXPECT_FALSE(killer->激活);
  EXPECT_FALSE(burn->激活);
  EXPECT_EQ(Out(中毒Buff::特效键), 0);
  EXPECT_EQ(Out("火剑火焰特效"), 0);
  EXPECT_TRUE(dying->收到的Buff.空());
  EXPECT_EQ(head->龙龙车厢.size(), 2u) << "the dead carriage left the train";
  // The head is recycled with its whole train: the bleed ends once.
  auto own = std::make_shared<test::探针Buff>("head");
  head->AddBuff(own);
  head->回收();
  EXPECT_FALSE(bleed->激活);
  EXPECT_EQ(own->解除, 1);
  EXPECT_EQ(Out("鬼切流血buff特效"), 0);
  // Running the recycled head again would bring out a second release of an effect still listed on
  // it.
  Tick(head, 2);
  for (const auto& l : log.Lines()) EXPECT_EQ(l.find("记录不对"), std::string::npos) << l;
  // Four effects were added: poison, burn, bleed and probe. Each may log one end, of either kind.
  EXPECT_EQ(Effects("recycled") + Effects("ended"), 4);
}

TEST_F(DamageOverTimeTest, TheLifeDrainTakesFourHitPointsARealSecondAtDoubleSpeed) {
  M0::Boot::Instance();
  Player* unit = battle->主角.Get(battle);
  unit->Set生命值(100);
  auto drain = std::make_shared<时间扣血Buff>("限时存在");
  unit->AddBuff(drain);
  // The scale belongs to the shared context, so the test puts it back to 1 at the end.
  ctx().time().set_timeScale(2);
  Frames(60);
  EXPECT_NEAR(unit->cur生命, 96, 0.01);
  drain->回收buff(true);
  Frames(60);
  EXPECT_NEAR(unit->cur生命, 96, 0.01) << "recycled, it drains no more";
  ctx().time().set_timeScale(1);
}

}  // namespace
