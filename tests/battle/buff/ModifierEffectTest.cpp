/*
 * Checks effects that change a blow on its way to its target: vulnerabilities that raise it,
 * protections that cancel it, and the yin and yang marks. Most tests attach the effect to a
 * carriage or the hero, strike through 受伤 and compare the hit points before and after. Where the
 * arithmetic or the timing rule alone matters, the effect is called directly without a holder.
 * Tick and Frames move time on, so that limited effects run out and the next blow shows whether
 * they are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/buff/Buff特效.h"
#include "battle/buff/免伤Buff.h"
#include "battle/buff/概率易伤Buff.h"
#include "battle/buff/无敌buff.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/特定阴阳增伤.h"
#include "battle/buff/阴阳剑buff.h"
#include "battle/hero/Player.h"
#include "battle/weapon/子弹.h"
#include "core/object_pool/ResourceHelp.h"
#include "tests/battle/support/BuffFixture.h"

namespace {

// A bullet of one sword side, as the yin/yang sword fires them.
struct 剑子弹 : 子弹 {
  // true is the yin side, false the yang side, and no value stands for a bullet of neither.
  explicit 剑子弹(std::optional<bool> side) : side_(side) {}
  std::optional<bool> 阴阳剑侧() const override { return side_; }
  std::optional<bool> side_;
};

class ModifierEffectTest : public test::BuffTest {};

TEST_F(ModifierEffectTest, VulnerabilitiesMultiplyInTurnAndEndByTime) {
  龙头* head = Dragon({1000});
  车厢* car = head->龙龙车厢[0];
  std::vector<std::shared_ptr<易伤Buff>> v;
  for (int k = 0; k < 2; ++k) {
    v.push_back(std::make_shared<易伤Buff>(0.2f, "火剑易伤"));
    // Both share one name; with 可叠加次数 at 1 the second is kept beside the first instead of
    // replacing it.
    v.back()->可叠加次数 = 1;
    v.back()->持续几秒 = 1;
    car->AddBuff(v.back());
  }
  car->受伤(nullptr, 100, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 1000 - 144) << "100 × 1.2 = 120, then × 1.2 = 144";
  // 61 frames pass the 1 s life of both, so the next blow takes the plain 100 and the loss grows
  // from 144 to 244.
  Tick(head, 61);
  EXPECT_FALSE(v[0]->激活);
  EXPECT_FALSE(v[1]->激活);
  car->受伤(nullptr, 100, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 1000 - 244);
}

TEST_F(ModifierEffectTest, AChanceVulnerabilityIsSpentByTheFirstBlow) {
  struct Case {
    float chance;
    int lost;
  };
  // 1.5 lies outside 0..1: always; 0: a draw above it leaves the blow as it is.
  for (const Case c : {Case{1.5f, 150}, Case{1.f, 150}, Case{-1.f, 150}, Case{0.f, 100}}) {
    龙头* head = Dragon({1000});
    车厢* car = head->龙龙车厢[0];
    // A raise of 0.5 turns 100 into 150 when the roll succeeds. A fresh dragon for each case keeps
    // the losses apart.
    auto p = std::make_shared<概率易伤Buff>(0.5f, c.chance, "乾坤圈概率增伤");
    car->AddBuff(p);
    car->受伤(nullptr, 100, false, true, false, 0);
    EXPECT_EQ(1000 - car->cur生命, c.lost) << c.chance;
    // The effect is used up by the blow itself, even at chance 0 where nothing was added.
    EXPECT_FALSE(p->激活) << c.chance;
    car->受伤(nullptr, 100, false, true, false, 0);
    EXPECT_EQ(1000 - car->cur生命, c.lost + 100) << "gone after one blow";
  }
}

TEST_F(ModifierEffectTest, ASidedVulnerabilityRaisesOnlyBlowsOfTheOtherSide) {
  剑子弹 yin(true), yang(false), plain(std::nullopt);
  // The flag is the side whose blows pass unchanged, and a raise of 1 doubles the others: 100 × (1
  // + 1) = 200.
  特定阴阳增伤 notYin(true, 1, "阴阳剑易伤True");
  特定阴阳增伤 notYang(false, 1, "阴阳剑易伤False");
  EXPECT_FLOAT_EQ(notYang.处理属性(100, &yin), 200) << "a yin blow, the yang side's mark";
  EXPECT_FLOAT_EQ(notYin.处理属性(100, &yin), 100);
  EXPECT_FLOAT_EQ(notYin.处理属性(100, &yang), 200);
  EXPECT_FLOAT_EQ(notYang.处理属性(100, &plain), 100) << "other bullets pass";
  EXPECT_FLOAT_EQ(notYang.处理属性(100, nullptr), 100) << "and so do ticks";
}

TEST_F(ModifierEffectTest, ProtectionCancelsBulletBlowsAndInvulnerabilityEveryBlow) {
  Player* hero = battle->主角.Get(battle);
  hero->Set生命值(100);
  剑子弹 shot(std::nullopt);
  auto guard = std::make_shared<免伤Buff>("护卫免伤");
  guard->免伤概率 = 1;
  hero->AddBuff(guard);
  hero->受伤(&shot, 30, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 100);
  hero->受伤(nullptr, 30, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 70) << "a blow without a bullet is not protected";
  // The protection ends here, so the invulnerability alone answers for the blows that follow.
  guard->回收buff(true);

  auto shield = std::make_shared<无敌buff>("灵蝶回血无敌");
  shield->SetUp(1, Buff特效::模板("灵蝶回血无敌特效"));
  EXPECT_FLOAT_EQ(shield->持续几秒, 1);
  hero->AddBuff(shield);
  ASSERT_TRUE(shield->copy动画);
  EXPECT_EQ(shield->copy动画->parent(), hero->gameObject()) << "the visual sits on the hero";
  EXPECT_TRUE(shield->copy动画->activeSelf());
  // Each blow would kill the hero many times over at 70 hit points, one with a bullet and one
  // without.
  hero->受伤(&shot, 1e6f, 属性::普, false, false);
  hero->受伤(nullptr, 1e6f, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 70);
  // A strike absorbed meanwhile waits for the end of the invulnerability.
  battle->等待无敌结束 = true;
  // Each pass moves the clock by one frame and then runs the hero's effects once; 61 passes cover
  // the 1 s life.
  for (int k = 0; k < 61; ++k) {
    Frames(1);
    hero->收到的Buff.每帧执行(true);
  }
  EXPECT_FALSE(shield->激活);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("灵蝶回血无敌特效"), 0);
  EXPECT_FALSE(battle->等待无敌结束) << "the battlefield heard the end";
  hero->受伤(nullptr, 10, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 60);
}

TEST_F(ModifierEffectTest, AHeldInvulnerabilityIsLengthenedToTheAskedTimeLeftAndNeverShortened) {
  struct Case {
    float life, elapsed, asked, expected;  // 持续几秒 after the call
  };
  const Case cases[] = {
      {1, 0.7f, 1, 1.7f},       // 0.3 s left: 1 s left from now
      {2, 0.5f, 1, 2},          // 1.5 s left already
      {1, 0.5f, 0.5f, 1},       // exactly as much left
      {0, 3, 5, 0},             // never ends: nothing to lengthen
  };
  for (const Case& c : cases) {
    auto shield = std::make_shared<无敌buff>("灵蝶回血无敌");
    shield->持续几秒 = c.life;
    shield->cur计时 = c.elapsed;
    // The time left is 持续几秒 less cur计时. If more is asked, the life becomes elapsed plus asked: 0.7
    // + 1 = 1.7. A life of 0 has no end and must stay 0, since any other value would give it one.
    shield->智能补充时间(c.asked);
    EXPECT_FLOAT_EQ(shield->持续几秒, c.expected) << c.life << " " << c.elapsed << " " << c.asked;
  }
}

TEST_F(ModifierEffectTest, YinAndYangMarksLiveSideBySideAndASecondOfOneSideRestarts) {
  龙头* head = Dragon({1000});
  车厢* car = head->龙龙车厢[0];
  // Each side has a name of its own, which is what lets the two marks be held together, while a
  // second mark of one side meets the first under the same name.
  auto mark = [&](bool yin) {
    auto m = std::make_shared<阴阳剑buff>(yin ? "阴阳剑buff阴" : "阴阳剑buff阳", yin);
    m->持续几秒 = 0.5f;
    car->AddBuff(m);
    return m;
  };
  auto yin = mark(true);
  auto yang = mark(false);
  EXPECT_EQ(car->检查Buff<阴阳剑buff>().size(), 2u);
  Tick(head, 20);
  // The new yin mark arrives at frame 20 and the old one ends at once. At frame 35 yang has passed
  // its 30 frames but the new mark has run 15; at frame 51 it has run 31 and is over.
  auto yin2 = mark(true);
  EXPECT_FALSE(yin->激活) << "replaced";
  Tick(head, 15);
  EXPECT_FALSE(yang->激活);
  EXPECT_TRUE(yin2->激活) << "its 0.5 s started again";
  Tick(head, 16);
  EXPECT_FALSE(yin2->激活);
}

}  // namespace
