/*
 * Checks two weapons: 来回火剑, whose swords fly out to a point and back, and 来回伸缩剑, whose blades
 * stretch from the hero and shrink again. The affix test reads fields on idle weapons, and the hit
 * test calls the bullet's hit method itself. The others let the weapon fire and follow its bullets
 * through their stages over a number of frames. Distances on the weapons are in arena units, 100
 * to one world unit, so the tests convert between the two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/buff/易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/来回伸缩剑.h"
#include "weapons/families1/来回伸缩剑子弹.h"
#include "weapons/families1/来回火剑.h"
#include "weapons/families1/来回火剑子弹.h"

namespace {

// Adds nothing to the base fixture; the weapons are created in the tests, since some must fire and
// others must stay idle.
class FireSwordTest : public test::StrikeFamilyTest {};

TEST_F(FireSwordTest, TheFireSwordsAffixesChangeWhatTheySay) {
  auto* fire = Weapon<来回火剑>(6000, false);
  auto* ext = Weapon<来回伸缩剑>(34000, false);
  // The base range comes from the weapon's row, and the range affix is later checked as 1.3 times
  // that value.
  EXPECT_FLOAT_EQ(fire->攻击范围, static_cast<float>(fire->MyData()->射程));
  struct Case {
    Base武器* w;
    int id;
    std::function<bool()> holds;
  };
  // The order of the rows matters, as all affixes land on the same two weapons. The combo goes to
  // 3 and then to 4, and the count is 2 until 3400000 puts it back to 1. The lambdas read the
  // weapons when called, after the affix has been added.
  const Case cases[] = {
      {fire, 600003, [&] { return fire->连击次数 == 3; }},
      {fire, 600007, [&] { return fire->连击次数 == 4; }},
      {fire, 600004, [&] { return std::fabs(fire->攻击范围 - fire->MyData()->射程 * 1.3f) < 1e-3f; }},
      {fire, 600005, [&] { return fire->攻击带火焰 && fire->火焰伤害百分比 == 0.2f && fire->火焰伤害持续时间 == 3.f &&
                                  fire->火焰伤害间隔 == 0.5f; }},
      {fire, 600006, [&] { return fire->攻击带重伤 && fire->重伤幅度 == 0.2f && fire->重伤时间 == 3.f && fire->重伤层数 == 3; }},
      {fire, 600008, [&] { return fire->刀刀暴击; }},
      {ext, 3400007, [&] { return ext->固定一次发射数量 == 2; }},
      {ext, 3400000, [&] { return ext->固定一次发射数量 == 1; }},  // replaces the count
      {ext, 3400004, [&] { return std::fabs(ext->攻击范围 - 1.3f) < 1e-5f; }},
      {ext, 3400005, [&] { return ext->攻击带火焰 && ext->火焰伤害间隔 == 0.5f; }},
      {ext, 3400006, [&] { return ext->攻击带重伤 && ext->重伤层数 == 3; }},
      {ext, 3400008, [&] { return ext->刀刀暴击; }},
  };
  for (const Case& c : cases) {
    c.w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
}

TEST_F(FireSwordTest, SwingsComeHalfASecondApartReturnBelowTheHeroAndTheLastAlwaysCrits) {
  struct Case {
    int swings;
    bool allCrit;
  };
  // One swing alone, three with a single crit, and two that must both crit.
  for (const Case& c : {Case{1, false}, Case{3, false}, Case{2, true}}) {
    hero->移除全部武器();
    auto* w = Weapon<来回火剑>(6000);
    w->Self冷却 = 5;  // no second volley meanwhile
    w->连击次数 = c.swings;
    w->刀刀暴击 = c.allCrit;
    const eng::Vec2 start = hero->transform().position();
    // The first volley comes after a full cooldown, and the extra frame lets its first sword
    // appear.
    Frames(Sec(w->冷却()) + 1);
    ASSERT_EQ(Live<来回火剑子弹>(w).size(), 1u) << c.swings;
    // The hero moves: the return point stays where the volley began.
    hero->transform().set_position(start + eng::Vec2{1, 0});
    // The remaining swings need half a second each: three swings wait one more second, a single
    // swing just the extra frame.
    Frames(Sec(0.5f) * (c.swings - 1) + 1);
    auto swords = Live<来回火剑子弹>(w);
    ASSERT_EQ(static_cast<int>(swords.size()), c.swings);
    for (size_t i = 0; i < swords.size(); ++i) {
      EXPECT_NEAR(swords[i]->目标2.x, start.x, 1e-3);
      // The return point is 3 world units below where the hero stood at the start, and not below
      // the spot it has moved to since.
      EXPECT_NEAR(swords[i]->目标2.y, start.y - 3, 1e-3);
      EXPECT_GE(swords[i]->穿透, 9999);
    }
    int crits = 0;
    for (auto* s : swords) crits += s->暴击 >= 1;
    // Without the affix exactly one sword crits however many there are; with it the number of
    // crits equals the number of swings.
    EXPECT_EQ(crits, c.allCrit ? c.swings : 1) << c.swings;
    // Puts the hero back so that the next case starts from the same place.
    hero->transform().set_position(start);
  }
}

TEST_F(FireSwordTest, ASwordFliesOutTowardItsPointAheadOfTheHero) {
  auto* w = Weapon<来回火剑>(6000);
  w->连击次数 = 1;
  Frames(Sec(w->冷却()) + 1);
  auto swords = Live<来回火剑子弹>(w);
  ASSERT_EQ(swords.size(), 1u);
  来回火剑子弹* s = swords[0];
  EXPECT_EQ(s->阶段, 0);
  const float rot = s->transform().localRotation();
  // The heading is random within 15 degrees either side of straight up, so the test checks the
  // limits and not a value.
  EXPECT_GE(rot, -15);
  EXPECT_LT(rot, 15);
  // The outward point lies 攻击范围 arena units along its heading.
  const eng::Vec2 d = s->目标1 - hero->transform().position();
  // Divided by 100 to compare arena units with a world distance.
  EXPECT_NEAR(d.Length(), w->攻击范围 / 100.f, 0.1f);
  const float before = (s->目标1 - s->transform().position()).Length();
  Frames(20);
  // Twenty frames must bring the sword more than one world unit closer to its outward point.
  EXPECT_LT((s->目标1 - s->transform().position()).Length(), before - 1);
}

TEST_F(FireSwordTest, ASwordTurnsBackAtItsPointAndIsRemovedAtTheReturnPoint) {
  auto* w = Weapon<来回火剑>(6000);
  w->连击次数 = 1;
  Frames(Sec(w->冷却()) + 1);
  w->Self冷却 = 100;  // the sword is not handed out again meanwhile
  auto swords = Live<来回火剑子弹>(w);
  ASSERT_EQ(swords.size(), 1u);
  来回火剑子弹* s = swords[0];
  bool turned = false;
  int frames = 0;
  for (; frames < 600 && !s->已经销毁; ++frames) {
    Frames(1);
    // Remembers that the return stage was seen at all, because the sword may be gone by the time
    // the loop ends.
    turned = turned || s->阶段 == 1;
  }
  EXPECT_TRUE(turned);
  EXPECT_TRUE(s->已经销毁);
  // A sword that missed its return point would also vanish in the end, so the frame count has to
  // stay below the lifetime.
  EXPECT_LT(frames, Sec(s->最长销毁时间)) << "removed at its return point, not by the lifetime rule";
}

TEST_F(FireSwordTest, AHitBurnsOnceRefreshingAndStacksTheVulnerabilityUpToItsLimit) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<来回火剑>(6000, false);
  w->添加词条(Row(600005));
  w->添加词条(Row(600006));
  auto* s = w->发射一把剑();
  ASSERT_NE(s, nullptr);
  s->攻击 = 100;
  // Six hits are more than the limit of three layers the affix sets, and no frame passes in
  // between, so nothing expires while they stack.
  for (int i = 0; i < 6; ++i) s->子弹打中我(car->All小怪.at(0), car);
  auto burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u) << "a burning carriage is refreshed, not burnt twice";
  // A fifth of the attack of 100.
  EXPECT_EQ(burns[0]->伤害, 20);
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, 0.5f);
  const size_t vuln = car->检查Buff("火剑易伤").size();
  EXPECT_GE(vuln, 3u);
  // The check accepts three or four layers after the six hits.
  EXPECT_LE(vuln, 4u);
  // A bullet of another weapon adds nothing.
  auto other = std::make_unique<Base武器>();
  other->Init(hero, 1000);
  // The sword gets a raw pointer to a weapon this test owns.
  s->我的武器 = other.get();
  const int hp = car->cur生命;
  s->子弹打中我(car->All小怪.at(0), car);
  EXPECT_EQ(car->cur生命, hp);
  // Must come before the test ends: the other weapon is destroyed with its unique_ptr, and the
  // sword would be left pointing at it.
  s->我的武器 = w;
}

TEST_F(FireSwordTest, ABladeGrowsHoldsItsTipWhileTheHeroMovesShrinksAndGoes) {
  auto* w = Weapon<来回伸缩剑>(34000);
  w->连击次数 = 1;
  Frames(1);  // the weapon starts with a full cooldown
  auto blades = Live<来回伸缩剑子弹>(w);
  ASSERT_EQ(blades.size(), 1u);
  来回伸缩剑子弹* b = blades[0];
  EXPECT_EQ(b->暴击, 1) << "the only blade of a volley is its last";
  EXPECT_NEAR(b->transform().localRotation(), 0, 1e-3) << "no dragon: straight up";
  const float full = w->基础射程 * w->攻击范围;
  EXPECT_FLOAT_EQ(b->最远距离, full);
  // For a blade 速度 is the time in seconds it takes to stretch, not a distance per second; stage 2
  // is the hold at full length.
  Frames(Sec(b->速度) + 2);
  ASSERT_EQ(b->状态, 2);
  EXPECT_NEAR(b->控制大小.y, full, 1);
  auto* box = b->范围.Get(b);
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->size.y, full, 1);
  // The box is centred halfway up, so it reaches from the hero's end of the blade to the tip.
  EXPECT_NEAR(box->offset.y, full / 2, 1);
  const eng::Vec2 tip = b->固定顶部Local;
  hero->transform().set_position(hero->transform().position() + eng::Vec2{0, 1});  // 100 arena units up
  Frames(2);  // the blade follows the hero at the end of its frame
  EXPECT_EQ(b->固定顶部Local.x, tip.x);
  EXPECT_EQ(b->固定顶部Local.y, tip.y);
  // The hero came 100 arena units closer to a tip that stays put, so the blade loses the same 100.
  EXPECT_NEAR(b->控制大小.y, full - 100, 2) << "the tip stays, the blade gets shorter";
  // Covers the longest hold and then the shrinking, which takes as long as the stretching did.
  Frames(Sec(b->最远滞留) + Sec(b->速度) + 4);
  EXPECT_TRUE(b->已经销毁);
}

TEST_F(FireSwordTest, ACombosVolleysFollowTheShortPauseOnceTheBladesAreGone) {
  auto* w = Weapon<来回伸缩剑>(34000);
  w->添加词条(Row(3400007));  // two blades a volley
  // Enough frames for three volleys, so that both the pause inside the combo and the cooldown
  // after it can be measured.
  Frames(600);
  const std::vector<long> f = ShotFrames();
  ASSERT_GE(f.size(), 3u);
  // The default of 0 makes a shot record without a bullet count fail here.
  EXPECT_EQ(shots[0].value("bullets", 0), 2);
  // Volley 2 of the combo comes after the short pause, volley 3 after the cooldown.
  EXPECT_LT(f[1] - f[0], f[2] - f[1]);
}

}  // namespace
