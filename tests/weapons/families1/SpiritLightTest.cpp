/*
 * Checks a weapon whose orbs stand around the hero and send beams at a dragon's head in range, the
 * beams in turn striking the first carriage, stunning, marking and splitting into balls. The tests
 * drive this chain at two levels: through the weapon's firing call and passing frames, where orbs
 * aim for themselves, or through a beam built by hand and told to strike at once. Range depends on
 * the head's picture, so moving that picture is enough to start or end beams. Orbs, beams, balls
 * and marks are also followed when the weapon is disarmed, sealed or destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/紧固Buff.h"
#include "battle/buff/通用标记Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/武器工厂.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/灵光光线子弹.h"
#include "weapons/families1/灵光分裂子弹.h"
#include "weapons/families1/灵光阵.h"
#include "weapons/families1/灵光阵子弹.h"

namespace {

class SpiritLightTest : public test::FamilyTest {
 protected:
  // The formation, ticked by the test alone (the hero does not fire).
  灵光阵* Light() {
    auto* w = Weapon<灵光阵>(29000);
    EXPECT_NE(w, nullptr);
    // With the hero silent, an orb appears only when a test asks for one, which keeps the counts
    // exact.
    hero->发射子弹 = false;
    return w;
  }
  // A head whose picture stands `dist` bullet-layer units above the hero.
  龙头* Head(灵光阵* w, float dist, int cars = 1, int hp = 1000000) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(hp));
    龙头* h = test::LaidOutHead(b, rows, 3);
    Place(w, h, dist);
    return h;
  }
  // Only the head's picture is moved; the carriages stay where they were laid out.
  void Place(灵光阵* w, 龙头* h, float dist) {
    const eng::Vec2 up = Up(w, dist);
    eng::GameObject* img = h->龙头形象.Get(h)->gameObject();
    img->transform().set_position(up);
  }
  // The world point `dist` layer units above the hero.
  eng::Vec2 Up(灵光阵* w, float dist) const {
    const eng::Vec2 p = hero->transform().position();
    // Measures how many layer units one world unit spans. At 100 to one, a dist of 200 would lie 2
    // world units above the hero.
    const float unit = w->层距离(p, p + eng::Vec2{0, 1});
    return p + eng::Vec2{0, dist / unit};
  }
  // Goes straight to the shot itself, so an orb is made whatever the number already out. The last
  // live orb is taken as the new one.
  灵光阵子弹* Orb(灵光阵* w) {
    w->主角发射子弹();
    auto orbs = Live<灵光阵子弹>(w);
    EXPECT_FALSE(orbs.empty());
    return orbs.empty() ? nullptr : orbs.back();
  }
  // A beam of the orb on the head, from the orb's first muzzle.
  灵光光线子弹* Beam(灵光阵* w, 灵光阵子弹* orb, 龙头* h) {
    灵光光线子弹* beam = w->创建光线子弹();
    // The links to orb, target and orb's beam list are made by hand here, so the beam can strike
    // without waiting for the orb to aim.
    beam->光球 = orb;
    beam->Set目标(orb->枪口(0), h);
    orb->光线子弹.emplace_back(beam);
    return beam;
  }
  static int Count(const 车厢* car, const std::string& key) { return static_cast<int>(car->检查Buff(key).size()); }
};

TEST_F(SpiritLightTest, OrbsStandInARowOrOnARingAroundTheHero) {
  struct Case {
    战场类型 kind;
    int orbs;
    // Expected (x, y, angle) of each orb as made, in units of the spacing
    // (row) or of the ring radius (ring).
    std::vector<std::vector<float>> places;
  };
  const float c = std::cos(120 * 3.14159265f / 180), s = std::sin(120 * 3.14159265f / 180);
  // The row is not always mirrored about the hero: a lone orb stands half a spacing to the right,
  // and three stand at -1.5, 0.5 and 1.5. On the ring an orb at angle a stands at (-sin a, cos a),
  // so 240 degrees gives (0.866, -0.5).
  const Case cases[] = {
      {战场类型::以下克上, 1, {{0.5f, 0, 0}}},
      {战场类型::以下克上, 2, {{-1, 0, 0}, {1, 0, 0}}},
      {战场类型::以下克上, 3, {{-1.5f, 0, 0}, {0.5f, 0, 0}, {1.5f, 0, 0}}},
      {战场类型::环形, 3, {{0, 1, 0}, {-s, c, 120}, {s, c, 240}}},
  };
  for (const Case& k : cases) {
    灵光阵* w = Light();
    b->Type = k.kind;
    std::vector<灵光阵子弹*> made;
    for (int i = 0; i < k.orbs; ++i) made.push_back(Orb(w));
    // The list keeps no order: arrange the orbs in the order they were made.
    w->整理子弹(made, made[0]->发射间隔);
    // The orbs get a little over a second to reach their places before these are read.
    Frames(70);
    for (size_t i = 0; i < made.size(); ++i) {
      const float unit = k.kind == 战场类型::环形 ? made[i]->四周偏移 : made[i]->发射间隔;
      const eng::Vec2 p = made[i]->transform().localPosition();
      EXPECT_NEAR(p.x, k.places[i][0] * unit, 0.5f) << k.orbs << " orbs, orb " << i;
      EXPECT_NEAR(p.y, k.places[i][1] * unit, 0.5f) << k.orbs << " orbs, orb " << i;
      // Brings the angle into 0 to 360, so that -120 compares as 240.
      const float a = std::fmod(made[i]->transform().localRotation() + 360.f, 360.f);
      EXPECT_NEAR(a, k.places[i][2], 0.5f) << k.orbs << " orbs, orb " << i;
      // As children of the hero the orbs have local positions relative to it, which is what the
      // table holds.
      EXPECT_EQ(made[i]->gameObject()->parent(), hero->gameObject());
    }
    w->解除武器();
  }
}

TEST_F(SpiritLightTest, SevenOrbsOnTheRingStandAWholeNumberOfDegreesApart) {
  灵光阵* w = Light();
  b->Type = 战场类型::环形;
  std::vector<灵光阵子弹*> made;
  for (int i = 0; i < 7; ++i) made.push_back(Orb(w));
  // A spacing of 0 will do, since only the angles on the ring are checked.
  w->整理子弹(made, 0);
  Frames(70);
  // 360 / 7 is cut to 51, so the last orb stands at 306 degrees, which reads back as -54.
  // Unrounded steps would put it near 308.6 and miss the tolerance.
  EXPECT_NEAR(made[6]->transform().localRotation(), 6 * 51 - 360, 0.5f);
  EXPECT_NEAR(made[1]->transform().localRotation(), 51, 0.5f);
}

TEST_F(SpiritLightTest, LiveBeamsCountAgainstTheShotCount) {
  灵光阵* w = Light();
  w->固定一次发射数量 = 2;
  龙头* h = Head(w, 200);
  // One call adds a single orb although the shot count allows two.
  w->发射子弹();
  ASSERT_EQ(Live<灵光阵子弹>(w).size(), 1u);
  灵光阵子弹* orb = Live<灵光阵子弹>(w)[0];
  EXPECT_TRUE(orb->开始发射);
  EXPECT_FLOAT_EQ(w->cur冷却, w->冷却()) << "the cooldown shows full";
  Frames(3);
  ASSERT_EQ(Live<灵光光线子弹>(w).size(), 1u) << "the orb aims at the head in range";
  w->发射子弹();
  EXPECT_EQ(Live<灵光阵子弹>(w).size(), 1u) << "one orb and one beam make the shot count";
  // The head leaves the beam range: the beam ends and the second orb comes.
  Place(w, h, w->基础射程 + 100);
  Frames(1);
  EXPECT_TRUE(Live<灵光光线子弹>(w).empty());
  // With the beam gone only one of the two shots is in use, so this call may add an orb.
  w->发射子弹();
  EXPECT_EQ(Live<灵光阵子弹>(w).size(), 2u);
}

TEST_F(SpiritLightTest, BeamsStrikeTheFirstCarriageAtTheirIntervalAndEndOutOfRangeWithoutStriking) {
  灵光阵* w = Light();
  龙头* h = Head(w, 200, 2);
  灵光阵子弹* orb = Orb(w);
  orb->Set光效数量(2);
  Frames(3);
  auto beams = Live<灵光光线子弹>(w);
  ASSERT_EQ(beams.size(), 2u) << "two beams of one orb on the same head";
  EXPECT_EQ(beams[0]->目标.Get(), h);
  EXPECT_EQ(beams[1]->目标.Get(), h);
  车厢* first = h->龙龙车厢.at(0);
  车厢* second = h->龙龙车厢.at(1);
  const int hp = first->cur生命;
  const float gap = beams[0]->攻击间隔;
  // Time for two strikes of each beam and two spare frames: a gap of 0.5 s would give 30 * 2 + 2 =
  // 62.
  Frames(static_cast<int>(gap * 60) * 2 + 2);
  EXPECT_LT(first->cur生命, hp) << "the first carriage behind the head takes the strikes";
  EXPECT_EQ(second->cur生命, second->生命);
  // The division drops any remainder, so the check below fails unless the loss is a multiple of
  // four: 403 would give 100 and then 400.
  const int per = (hp - first->cur生命) / 4;
  EXPECT_EQ(hp - first->cur生命, 4 * per) << "two strikes of each beam";
  // One frame before the next strike the head leaves the range.
  for (auto* beam : beams) beam->手动攻击间隔 = gap - 0.001f;
  const int before = first->cur生命;
  Place(w, h, w->基础射程 + 100);
  Frames(1);
  EXPECT_TRUE(Live<灵光光线子弹>(w).empty());
  EXPECT_EQ(first->cur生命, before) << "no strike in the frame it ends";
}

TEST_F(SpiritLightTest, StunsAndMarksFollowTheirRules) {
  灵光阵* w = Light();
  // A chance of 1 makes the stun certain, so the counts below do not depend on luck.
  w->眩晕概率 = 1;
  w->眩晕时间 = 2;
  w->合击眩晕 = true;
  w->合击眩晕加时间 = 1.5f;
  w->合击眩晕保护时间 = 0.5f;
  龙头* h = Head(w, 200, 2);
  车厢* car = h->龙龙车厢.at(0);
  灵光阵子弹* orb = Orb(w);
  灵光光线子弹* a = Beam(w, orb, h);
  a->手动攻击();
  auto stuns = car->检查Buff<紧固Buff>();
  ASSERT_EQ(stuns.size(), 1u);
  EXPECT_EQ(stuns[0]->buff名, "灵光眩晕");
  EXPECT_FLOAT_EQ(stuns[0]->击退时间, 2);
  EXPECT_FLOAT_EQ(stuns[0]->紧固冷却时间, a->普通眩晕保护时间);
  EXPECT_EQ(Count(car, "灵光标记"), 1);
  // The same beam strikes again: neither its stun nor its mark may be doubled.
  a->手动攻击();
  EXPECT_EQ(Count(car, "灵光眩晕"), 1) << "a held dragon is not stunned again";
  EXPECT_EQ(Count(car, "灵光标记"), 1) << "a beam marks once in its life";
  // A mark needs a new beam, since each beam gives one at most.
  Beam(w, orb, h)->手动攻击();
  EXPECT_EQ(Count(car, "灵光标记"), 2);
  Beam(w, orb, h)->手动攻击();
  EXPECT_EQ(Count(car, "灵光标记"), 0) << "the third mark turns into the combined stun";
  auto combined = car->检查Buff("合击灵光眩晕");
  ASSERT_EQ(combined.size(), 1u);
  auto* held = dynamic_cast<紧固Buff*>(combined[0].get());
  ASSERT_NE(held, nullptr);
  // The normal 2 s and the combined stun's extra 1.5 s add up; its protection time is its own 0.5
  // s.
  EXPECT_FLOAT_EQ(held->击退时间, 3.5f);
  EXPECT_FLOAT_EQ(held->紧固冷却时间, 0.5f);
  Beam(w, orb, h)->手动攻击();
  EXPECT_EQ(Count(car, "灵光标记"), 0) << "no marks under the combined stun";
  // The normal stun comes back once the last one has gone.
  for (const auto& e : car->检查Buff("灵光眩晕")) e->回收buff(true);
  // Both stuns have to go, as either one could keep the next strike from stunning.
  for (const auto& e : car->检查Buff("合击灵光眩晕")) e->回收buff(true);
  Beam(w, orb, h)->手动攻击();
  EXPECT_EQ(Count(car, "灵光眩晕"), 1);
  // A stun on another carriage of the dragon holds the whole dragon.
  for (const auto& e : car->检查Buff("灵光眩晕")) e->回收buff(true);
  // The stun is put on the second carriage while the beam strikes the first, which carries none
  // itself.
  h->龙龙车厢.at(1)->AddBuff(std::make_shared<紧固Buff>("灵光眩晕"));
  Beam(w, orb, h)->手动攻击();
  EXPECT_EQ(Count(car, "灵光眩晕"), 0);
}

TEST_F(SpiritLightTest, SplitBallsComeOncePerBeamWithTheAffixesAttack) {
  struct Case {
    int split;       // split-count bonus
    bool affix;      // 2900008 learned (which also adds 2 splits)
    size_t balls;
    float factor;    // of the beam's attack
  };
  // The last row adds a bonus of 1 to the affix's 2 for three balls. A factor of 0 means that
  // without the affix the balls carry no attack.
  const Case cases[] = {{0, false, 0, 0}, {2, false, 2, 0}, {0, true, 2, 0.5f}, {1, true, 3, 0.5f}};
  for (const Case& c : cases) {
    灵光阵* w = Light();
    if (c.split) w->词条效果[词条枚举::真气分裂] = c.split;
    if (c.affix) w->添加词条(Affix(2900008, 29000, 50, 0, 2));
    龙头* h = Head(w, 200);
    灵光阵子弹* orb = Orb(w);
    灵光光线子弹* beam = Beam(w, orb, h);
    // An odd attack shows the rounding: 101 * 0.5 = 50.5 is cut to 50.
    beam->攻击 = 101;
    beam->手动攻击();
    // The second strike must add no balls, or the counts would double.
    beam->手动攻击();
    auto balls = Live<灵光分裂子弹>(w);
    ASSERT_EQ(balls.size(), c.balls) << c.split << " " << c.affix;
    for (auto* ball : balls) {
      EXPECT_EQ(ball->攻击, static_cast<int>(c.factor * 101));
      EXPECT_FLOAT_EQ(ball->速度, beam->分裂子弹速度);
      EXPECT_EQ(ball->穿透, 99999);
    }
    w->解除武器();
    EXPECT_TRUE(Live<灵光分裂子弹>(w).empty());
  }
}

TEST_F(SpiritLightTest, OrbsGoWithTheirWeaponDisarmedOrSealedAndTakeTheirMarks) {
  struct Case {
    const char* how;
    bool seal;
  };
  for (const Case& c : {Case{"disarmed", false}, Case{"sealed", true}}) {
    灵光阵* w = Light();
    w->合击眩晕 = true;
    w->固定一次发射数量 = 3;
    龙头* h = Head(w, 200);
    车厢* car = h->龙龙车厢.at(0);
    w->发射子弹();
    Frames(3);
    ASSERT_FALSE(Live<灵光光线子弹>(w).empty()) << c.how;
    // The strike is forced so that a mark exists before the orbs are taken away.
    Beam(w, Live<灵光阵子弹>(w)[0], h)->手动攻击();
    ASSERT_EQ(Count(car, "灵光标记"), 1) << c.how;
    if (c.seal) {
      b->封印武器[w] = 5;
      // The seal clears the orbs in the course of a frame, while disarming does so within the
      // call.
      Frames(1);
    } else {
      w->解除武器();
    }
    EXPECT_TRUE(Live<灵光阵子弹>(w).empty()) << c.how;
    EXPECT_TRUE(Live<灵光光线子弹>(w).empty()) << c.how;
    EXPECT_EQ(Count(car, "灵光标记"), 0) << c.how << ": the marks go with the orb";
    const int hp = car->cur生命;
    Frames(90);
    EXPECT_EQ(car->cur生命, hp) << c.how << ": nothing strikes any more";
    if (c.seal) {
      // The seal runs out: the formation tops its orbs up again.
      b->封印武器[w] = 0;
      w->发射子弹();
      EXPECT_EQ(Live<灵光阵子弹>(w).size(), 1u);
    }
    b->封印武器.clear();
    w->解除武器();
    // The next case lays out its own head; this one would otherwise stay in the battle as a second
    // target.
    std::erase(b->all龙头, h);
  }
}

TEST_F(SpiritLightTest, OrbsOfAWeaponThatIsGoneGoBackToThePoolAndStrikeNoMore) {
  // The test owns this weapon instead of the hero, so that it can be destroyed while its orb and
  // beam are still out.
  std::unique_ptr<Base武器> own = 武器工厂::创建(29000);
  auto* w = dynamic_cast<灵光阵*>(own.get());
  ASSERT_NE(w, nullptr);
  w->Init(hero, 29000);
  龙头* h = Head(w, 200);
  车厢* car = h->龙龙车厢.at(0);
  灵光阵子弹* orb = Orb(w);
  Frames(3);
  ASSERT_EQ(Live<灵光光线子弹>(w).size(), 1u);
  // The references are taken before the weapon dies, because afterwards it can no longer be asked
  // for its bullets.
  eng::Ref<灵光阵子弹> orbRef(orb);
  eng::Ref<灵光光线子弹> beamRef(Live<灵光光线子弹>(w)[0]);
  own.reset();
  Frames(1);
  // Both objects still exist, merely marked as destroyed, so their flags can be read.
  ASSERT_TRUE(orbRef && beamRef);
  EXPECT_TRUE(orbRef->已经销毁);
  EXPECT_TRUE(beamRef->已经销毁);
  const int hp = car->cur生命;
  Frames(90);
  EXPECT_EQ(car->cur生命, hp);
}

TEST_F(SpiritLightTest, EachAffixChangesWhatItSays) {
  灵光阵* w = Light();
  EXPECT_FLOAT_EQ(w->灵光射程, w->基础射程);
  // The bonus is a share of the base range: 0.5 makes it one and a half times as long.
  w->武器攻击距离(0.5f);
  EXPECT_FLOAT_EQ(w->灵光射程, 1.5f * w->基础射程);
  const int shots = w->固定一次发射数量;
  // 20 gives a chance of 0.2, 150 a stun of 1.5 s, and the last value one more shot.
  w->添加词条(Affix(2900000, 29000, 20, 150, 1));
  EXPECT_FLOAT_EQ(w->眩晕概率, 0.2f);
  EXPECT_FLOAT_EQ(w->眩晕时间, 1.5f);
  EXPECT_EQ(w->固定一次发射数量, shots + 1);
  w->添加词条(Affix(2900002, 29000, 10));
  w->添加词条(Affix(2900007, 29000, 15));
  // The chances add up: 0.2 + 0.1 + 0.15.
  EXPECT_FLOAT_EQ(w->眩晕概率, 0.45f);
  w->添加词条(Affix(2900005, 29000, 50));
  // The 50 adds 0.5 s to the 1.5 s; as a percentage it would give 2.25.
  EXPECT_FLOAT_EQ(w->眩晕时间, 2);
  w->添加词条(Affix(2900006, 29000, 0, 0, 2));
  EXPECT_EQ(w->光线数量, 3);
  EXPECT_EQ(Orb(w)->光线数量, 3) << "new orbs take the beam count";
  w->添加词条(Affix(2900008, 29000, 40, 0, 2));
  // Learned twice, the affix adds its splits, 2 + 1 = 3, but the ball's damage ends at 0.6 and not
  // at 0.4 + 0.6.
  w->添加词条(Affix(2900008, 29000, 60, 0, 1));
  EXPECT_EQ(w->词条(词条枚举::真气分裂), 3);
  EXPECT_FLOAT_EQ(w->光球伤害, 0.6f);
  EXPECT_EQ(w->创建光线子弹()->分裂数量, 3);
  // The first value is the number of marks that make a combined stun; the other two are hundredths
  // of a second.
  w->添加词条(Affix(2900009, 29000, 3, 100, 200));
  EXPECT_TRUE(w->合击眩晕);
  EXPECT_EQ(w->合击眩晕层数, 3);
  EXPECT_FLOAT_EQ(w->合击眩晕加时间, 1);
  EXPECT_FLOAT_EQ(w->合击眩晕保护时间, 2);
  for (int id : {2900000, 2900002, 2900005, 2900006, 2900007, 2900008, 2900009}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 29000) << id;
    EXPECT_EQ(Row(id)->词条类型, "专属") << id;
  }
}

}  // namespace
