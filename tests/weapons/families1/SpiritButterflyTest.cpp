/*
 * Checks a weapon that launches its swords in cycles: the gap between launches, where the swords
 * start, which hit knocks a carriage back, what they seek, and what the hero gains when a cycle
 * ends. A test gets the weapon through the fixture, often stops the hero's own firing, then calls
 * the weapon's or a sword's methods directly and passes time with Frames. Two flags on the weapon
 * carry a cycle's state: one says the launches are over and the swords are awaited, the other that
 * a sword has already knocked something back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/击退Buff.h"
#include "battle/buff/无敌buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/副本灵蝶.h"
#include "weapons/families1/灵蝶.h"
#include "weapons/families1/灵蝶轩辕剑.h"

namespace {

class SpiritButterflyTest : public test::FamilyTest {
 protected:
  // EXPECT does not stop the test, so a missing weapon is reported here and null is still
  // returned.
  template <class W = 灵蝶>
  W* Butterflies(int id = 13000) {
    auto* w = Weapon<W>(id);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The segments go in a row at height 6 from x = -6 in steps of 0.6, so the third one stands at
  // -4.8.
  龙头* Head(int cars = 2, int hp = 1000000) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(hp));
    龙头* h = test::LaidOutHead(b, rows, 3);
    for (size_t i = 0; i < h->all列车s.size(); ++i)
      h->all列车s[i]->transform().set_position({-6 + 0.6f * static_cast<float>(i), 6});
    return h;
  }
  // Ends every sword of the weapon at once.
  static void EndSwords(Base武器* w) {
    for (auto* s : Live<灵蝶轩辕剑>(w)) s->销毁();
  }
};

TEST_F(SpiritButterflyTest, ACycleLaunchesItsSwordsATenthOfASecondApart) {
  struct Case {
    int swords, bonus, launched;
  };
  // A 固定一次发射数量 of 1 means no bonus, so the row {3, 2, 5} sets it to 3 and expects 3 + 2 = 5
  // swords.
  for (const Case& c : {Case{3, 0, 3}, Case{3, 2, 5}, Case{1, 0, 1}}) {
    灵蝶* w = Butterflies();
    hero->发射子弹 = false;
    w->轩辕剑阵数量 = c.swords;
    w->固定一次发射数量 = 1 + c.bonus;
    std::set<std::string> seen;
    std::vector<int> frames;
    // Five launches six frames apart take about 25 frames; the rest of the 60 would show a sword
    // too many.
    for (int f = 0; f < 60; ++f) {
      w->发射子弹();
      Frames(1);
      // A sword stays live over many frames, so its id is entered once and f is the first frame it
      // was seen in.
      for (auto* s : Live<灵蝶轩辕剑>(w))
        if (seen.insert(s->唯一ID).second) frames.push_back(f);
    }
    ASSERT_EQ(static_cast<int>(frames.size()), c.launched) << c.swords << "+" << c.bonus;
    // A tenth of a second is 6 frames at 60 a second; one frame of rounding either way is allowed.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 6, 1) << i;
    EXPECT_EQ(w->轩辕剑阵发射中, 1);
    w->解除武器();
  }
}

TEST_F(SpiritButterflyTest, SwordsLeaveBelowTheScreenOrFromTheHeroOnTheRing) {
  灵蝶* w = Butterflies();
  hero->发射子弹 = false;
  const float W = eng::Screen::width(), H = eng::Screen::height();
  for (int i = 0; i < 20; ++i) {
    w->触发轩辕剑阵发射一把剑();
    auto* s = Live<灵蝶轩辕剑>(w).back();
    const eng::Vec2 p = s->transform().localPosition();
    // The height is fixed at 150 below the bottom edge, while x may fall anywhere across the
    // screen, hence the twenty launches.
    EXPECT_NEAR(p.y, -H / 2 - 150, 1e-3);
    EXPECT_GE(p.x, -W / 2);
    EXPECT_LE(p.x, W / 2);
  }
  // Launching directly still counts each sword, even past the number a cycle would send out.
  EXPECT_EQ(w->cur轩辕剑阵数量, 20);
  EXPECT_TRUE(w->无敌特效obj) << "the invincibility's model comes from the swords";
  b->Type = 战场类型::环形;
  hero->transform().set_rotation(30);
  for (int i = 0; i < 20; ++i) {
    w->触发轩辕剑阵发射一把剑();
    auto* s = Live<灵蝶轩辕剑>(w).back();
    const eng::Vec2 d = s->transform().position() - hero->transform().position();
    EXPECT_NEAR(d.x, 0, 1e-3);
    EXPECT_NEAR(d.y, 0, 1e-3);
    // The hero's own 30 degrees are taken off, and the loops bring the rest into -180 to 180: a
    // sword at 350 gives 320, then -40.
    float turn = s->transform().rotation() - 30;
    while (turn > 180) turn -= 360;
    while (turn < -180) turn += 360;
    EXPECT_LE(std::fabs(turn), 100.001f);
  }
}

TEST_F(SpiritButterflyTest, OnlyTheFirstSwordThatHitsInACycleKnocksBack) {
  龙头* h = Head(3);
  灵蝶* w = Butterflies();
  hero->发射子弹 = false;
  // 50 becomes a knockback of 0.5 s, and the 120 of the next affix a stun of 1.2 s after it.
  w->添加词条(Affix(1300000, 13000, 10, 50));
  w->添加词条(Affix(1300010, 13000, 120));
  w->触发轩辕剑阵发射一把剑();
  w->触发轩辕剑阵发射一把剑();
  auto swords = Live<灵蝶轩辕剑>(w);
  ASSERT_EQ(swords.size(), 2u);
  车厢* a = h->龙龙车厢.at(0);
  车厢* c = h->龙龙车厢.at(1);
  const int hp = a->cur生命;
  swords[0]->子弹打中我(a->All小怪.at(0), a);
  EXPECT_LT(a->cur生命, hp) << "the ordinary damage";
  auto backs = a->检查Buff<击退Buff>();
  ASSERT_EQ(backs.size(), 1u);
  EXPECT_EQ(backs[0]->buff名, "灵蝶击退");
  EXPECT_FLOAT_EQ(backs[0]->持续几秒, 0.5f);
  EXPECT_FLOAT_EQ(backs[0]->击退效果, swords[0]->击退效果);
  EXPECT_TRUE(backs[0]->击退后眩晕);
  EXPECT_FLOAT_EQ(backs[0]->眩晕时间, 1.2f);
  EXPECT_TRUE(w->一次一次后退);
  // The flag set by the first sword is on the weapon, so it also holds back a different sword on a
  // carriage that was never pushed.
  swords[1]->子弹打中我(c->All小怪.at(0), c);
  EXPECT_TRUE(c->检查Buff("灵蝶击退").empty()) << "one knockback a cycle";
  // A new cycle: a carriage still knocked back is skipped, another is not.
  w->一次一次后退 = false;
  w->触发轩辕剑阵发射一把剑();
  auto* third = Live<灵蝶轩辕剑>(w).back();
  // No frame has passed, so the 0.5 s knockback on this carriage is still running. The skipped hit
  // must leave the flag false, or the next carriage would lose its knockback.
  third->子弹打中我(a->All小怪.at(1), a);
  EXPECT_EQ(a->检查Buff("灵蝶击退").size(), 1u);
  EXPECT_FALSE(w->一次一次后退);
  third->子弹打中我(c->All小怪.at(0), c);
  EXPECT_EQ(c->检查Buff("灵蝶击退").size(), 1u) << "the sword that was skipped knocks the next one back";
  EXPECT_TRUE(w->一次一次后退);
}

TEST_F(SpiritButterflyTest, SwordsSeekSegmentsThatAreNotTheTailAndDropTheirTargetOnHittingIt) {
  龙头* h = Head(2);
  灵蝶* w = Butterflies();
  hero->发射子弹 = false;
  w->触发轩辕剑阵发射一把剑();
  auto* s = Live<灵蝶轩辕剑>(w).back();
  // The search is repeated so that a tail picked only now and then has thirty chances to show.
  for (int i = 0; i < 30; ++i) {
    s->寻找目标();
    ASSERT_TRUE(s->目标);
    EXPECT_EQ(dynamic_cast<龙尾*>(s->目标.Get()), nullptr);
  }
  // The hit clears the sword's target, so the pointer is taken out first.
  小怪列车* t = s->目标.Get();
  // A turning time other than zero makes the reset below visible.
  s->cur转弯时间 = 0.5f;
  s->子弹打中我(t, t->车厢归属);
  EXPECT_FALSE(s->目标);
  EXPECT_FLOAT_EQ(s->cur转弯时间, 0);
  (void)h;
}

TEST_F(SpiritButterflyTest, ACycleEndHealsAndGrantsInvincibilityUnlessFullOrInTheDungeon) {
  struct Case {
    const char* name;
    int weapon;
    float hp;        // share of the hero's hit points at the cycle's end
    bool learn;      // 1300000 and 1300009
    int healed;      // hit points gained
    bool invincible;
  };
  const Case cases[] = {
      {"hurt", 13000, 0.5f, true, 10, true},
      {"full", 13000, 1, true, 0, false},
      {"no affix", 13000, 0.5f, false, 0, false},
      {"dungeon", 51, 0.5f, true, 0, false},
  };
  for (const Case& c : cases) {
    // The dungeon weapon gets the same affixes as the hurt case, so the missing heal and
    // invincibility come from its own kind.
    灵蝶* w = c.weapon == 51 ? Butterflies<副本灵蝶>(51) : Butterflies();
    ASSERT_NE(w, nullptr) << c.name;
    hero->发射子弹 = false;
    hero->总血量 = 100;
    if (c.learn) {
      w->添加词条(Affix(1300000, 13000, 10, 50));
      w->添加词条(Affix(1300009, 13000, 0, 150));
    }
    w->轩辕剑阵数量 = 2;
    // Two swords need far fewer than 20 frames; the loop stops as soon as the launches are over.
    for (int f = 0; f < 20 && w->轩辕剑阵发射中 == 0; ++f) {
      w->发射子弹();
      Frames(1);
    }
    ASSERT_EQ(w->轩辕剑阵发射中, 1) << c.name;
    // Set only now, so that the gain is measured from the cycle's end: 50 of 100 plus a tenth of
    // 100 gives 60.
    hero->cur生命 = 100 * c.hp;
    const float before = hero->cur生命;
    w->发射子弹();
    EXPECT_EQ(w->轩辕剑阵发射中, 1) << c.name << ": the cooldown waits for the swords";
    EndSwords(w);
    // This one call closes the cycle and clears its counter and flags, but launches nothing yet.
    w->发射子弹();
    EXPECT_EQ(w->轩辕剑阵发射中, 0) << c.name << ": the cycle starts again";
    EXPECT_EQ(w->cur轩辕剑阵数量, 0) << c.name;
    EXPECT_FALSE(w->一次一次后退) << c.name;
    EXPECT_FLOAT_EQ(hero->cur生命 - before, static_cast<float>(c.healed)) << c.name;
    EXPECT_EQ(hero->检查Buff("灵蝶回血无敌").size(), c.invincible ? 1u : 0u) << c.name;
    // The next sword leaves on the next frame.
    w->发射子弹();
    EXPECT_EQ(w->cur轩辕剑阵数量, 1) << c.name;
    w->解除武器();
    // The hero is shared by the cases, so an effect left over from "hurt" would be counted in
    // "full".
    for (const auto& e : hero->检查Buff("灵蝶回血无敌")) e->回收buff(true);
  }
}

TEST_F(SpiritButterflyTest, ANewGrantOnlyLengthensTheRunningInvincibility) {
  灵蝶* w = Butterflies();
  // The hero ticks its effects while it fires; the cycle never ends here.
  w->轩辕剑阵数量 = 100000;
  hero->总血量 = 100;
  hero->cur生命 = 50;
  w->回血后无敌 = true;
  w->无敌时间 = 1;
  w->Copy回血方法(nullptr);
  auto held = hero->检查Buff<无敌buff>();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_FLOAT_EQ(held[0]->持续几秒, 1);
  Frames(42);  // 0.7 s: 0.3 s left
  // A grant of 1 s leaves 1 s from now on the same effect.
  w->Copy回血方法(nullptr);
  ASSERT_EQ(hero->检查Buff<无敌buff>().size(), 1u);
  // Without the second grant the effect would have ended after 0.3 s; now 0.2 s of it is left.
  Frames(48);  // 0.8 s later: past the first end
  EXPECT_TRUE(held[0]->激活) << "lengthened on the live effect";
  // A shorter grant never shortens it.
  w->无敌时间 = 0.05f;
  w->Copy回血方法(nullptr);
  // 0.1 s outlasts the 0.05 s grant, but only 0.9 s of the longer one has passed.
  Frames(6);
  EXPECT_TRUE(held[0]->激活);
  // That makes 1.1 s since the second grant, so the effect must be over.
  Frames(12);
  EXPECT_FALSE(held[0]->激活) << "ended a second after the second grant";
}

TEST_F(SpiritButterflyTest, EachAffixChangesWhatItSays) {
  灵蝶* w = Butterflies();
  EXPECT_EQ(w->轩辕剑阵数量, w->MyData()->参数3);
  EXPECT_GT(w->轩辕剑阵数量, 0);
  // Without the weapon's own affix the multipliers multiply nothing.
  w->添加词条(Affix(1300007, 13000, 50));
  w->添加词条(Affix(1300008, 13000, 50));
  EXPECT_FLOAT_EQ(w->击退时间, 0);
  EXPECT_FLOAT_EQ(w->血量回复, 0);
  // 10 and 40 are read as hundredths. The two multipliers added earlier are not kept for later, or
  // 0.4 would already be 0.6 here.
  w->添加词条(Affix(1300000, 13000, 10, 40));
  EXPECT_FLOAT_EQ(w->血量回复, 0.1f);
  EXPECT_FLOAT_EQ(w->击退时间, 0.4f);
  // 0.4 * 1.5 = 0.6 s of knockback, and the next line doubles the heal from 0.1 to 0.2.
  w->添加词条(Affix(1300007, 13000, 50));
  w->添加词条(Affix(1300008, 13000, 100));
  EXPECT_FLOAT_EQ(w->击退时间, 0.6f);
  EXPECT_FLOAT_EQ(w->血量回复, 0.2f);
  w->添加词条(Affix(1300009, 13000, 0, 150));
  EXPECT_TRUE(w->回血后无敌);
  EXPECT_FLOAT_EQ(w->无敌时间, 1.5f);
  w->添加词条(Affix(1300010, 13000, 80));
  EXPECT_TRUE(w->击退后眩晕);
  EXPECT_FLOAT_EQ(w->击退后眩晕时间, 0.8f);
  for (int id : {1300000, 1300007, 1300008, 1300009, 1300010}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 13000) << id;
  }
  auto* dungeon = Butterflies<副本灵蝶>(51);
  ASSERT_NE(dungeon, nullptr);
  EXPECT_EQ(dungeon->Get轩辕剑灵蝶_群攻(), "武器/灵蝶/副本灵蝶阵群攻子弹");
  dungeon->触发轩辕剑阵发射一把剑();
  ASSERT_EQ(Live<灵蝶轩辕剑>(dungeon).size(), 1u);
  EXPECT_TRUE(Live<灵蝶轩辕剑>(dungeon)[0]->副本子弹);
}

}  // namespace
