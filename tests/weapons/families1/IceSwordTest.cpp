/*
 * Drives the ice sword weapon on a hero and checks the life of its swords: held in a fan, released
 * together, hitting, splitting into small swords, shattering and returning to the pool. Some tests
 * let the weapon fire by itself after filling its cooldown. Others make one sword with 发射一把剑, set
 * 开始发射 by hand to skip the hold, and call 子弹打中我 directly, so no flight or collision is involved.
 * Chances are set to 0 or 100 so that a roll has one outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/buff/紧固Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/寒冰剑.h"
#include "weapons/families1/寒冰剑子弹.h"

namespace {

class IceSwordTest : public test::FamilyTest {
 protected:
  // The expectation only reports a null weapon and does not stop the test, so callers use the
  // result on the assumption that weapon 3000 could be built.
  寒冰剑* Ice() {
    auto* w = Weapon<寒冰剑>(3000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Gives the entry playing on track 0, or null when the skeleton or its state is absent. Fetch it
  // again after each change of clip, because an earlier pointer belongs to the earlier clip.
  static eng::TrackEntry* Clip(寒冰剑子弹* s) {
    eng::SkeletonGraphic* sk = s->骨骼动画2D.Get(s);
    eng::AnimationState* st = sk ? sk->AnimationState() : nullptr;
    return st ? st->GetCurrent(0).get() : nullptr;
  }
  // Frames until the sword is back in the pool.
  int FramesUntilGone(寒冰剑子弹* s, int limit = 300) {
    // The limit makes a sword that never ends come back as 300, which fails the caller's frame
    // check instead of hanging the run.
    int n = 0;
    while (!s->已经销毁 && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
  // A slow is recorded as a tagged entry in the head's speed calculation, not as a buff on the
  // carriage, so it is looked up by its tag here.
  static bool Slowed(龙头* h) {
    return std::any_of(h->龙头速度计算.begin(), h->龙头速度计算.end(),
                       [](const auto& e) { return e.t1 == "寒冰剑子弹寒冰之力"; });
  }
};

TEST_F(IceSwordTest, AVolleyFormsAFanHoldsItThenReleasesEverySword) {
  struct Case {
    int n;
    std::vector<float> angles;
    int holdFrames;  // about 基础发射速度 / n
  };
  // Neighbouring swords stand 15 degrees apart, centred on 0: four swords start at -1.5 * 15 =
  // -22.5. The hold shrinks with the count, so three swords wait 60 / 3 = 20 frames.
  const Case cases[] = {{1, {0}, 60}, {3, {-15, 0, 15}, 20}, {4, {-22.5f, -7.5f, 7.5f, 22.5f}, 15}};
  for (const Case& c : cases) {
    hero->移除全部武器();
    寒冰剑* w = Ice();
    ASSERT_FLOAT_EQ(w->基础发射速度, 1) << "the level rows hold a volley one second";
    w->固定一次发射数量 = c.n;
    // A full cooldown makes the volley fire on the next frame.
    w->cur冷却 = w->冷却();
    Frames(1);
    auto swords = Live<寒冰剑子弹>(w);
    ASSERT_EQ(swords.size(), static_cast<size_t>(c.n));
    EXPECT_FALSE(w->发射完毕);
    std::vector<float> got;
    for (auto* s : swords) {
      EXPECT_EQ(s->gameObject()->parent(), hero->gameObject()) << "held on the hero";
      EXPECT_FALSE(s->开始发射);
      got.push_back(s->transform().localRotation());
    }
    // The expected angles are listed in ascending order, so sorting keeps the check free of the
    // order in which the live swords are listed.
    std::sort(got.begin(), got.end());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 1e-3) << c.n;
    // Starts at 1 because the frame that created the volley already counts towards the hold.
    int frames = 1;
    while (!swords[0]->开始发射 && frames < 200) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.holdFrames, 2) << c.n << " swords";
    for (auto* s : swords) EXPECT_TRUE(s->开始发射);
    EXPECT_TRUE(w->发射完毕);
    EXPECT_NE(swords[0]->gameObject()->parent(), hero->gameObject()) << "released to the bullet layer";
  }
}

TEST_F(IceSwordTest, ASwordFormsFliesAndShattersOnItsClipsAndGoesWhenTheShatterEnds) {
  struct Case {
    float clipSpeed;  // of the shatter
    int frames;       // its 0.3 s at that speed
  };
  // The same shatter is run at two clip speeds: 0.3 s is 18 frames at 60 a second, and half speed
  // doubles it to 36. A fixed timer would pass only one of the cases.
  for (const Case& c : {Case{1, 18}, Case{0.5f, 36}}) {
    hero->移除全部武器();
    寒冰剑* w = Ice();
    w->固定一次发射数量 = 1;
    w->cur冷却 = w->冷却();
    Frames(1);
    auto swords = Live<寒冰剑子弹>(w);
    ASSERT_EQ(swords.size(), 1u);
    寒冰剑子弹* s = swords[0];
    eng::TrackEntry* e = Clip(s);
    ASSERT_NE(e, nullptr) << "the sword's template carries its skeleton";
    EXPECT_EQ(e->animationName(), "xingcheng");
    EXPECT_FALSE(e->loop());
    // A longer forming clip would still be playing when a lone sword is released and switches to
    // its flight clip.
    EXPECT_LE(e->duration(), w->基础发射速度) << "formed before the shortest hold of one sword ends";
    while (!s->开始发射) Frames(1);
    e = Clip(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "attack");
    EXPECT_TRUE(e->loop());
    // A destroy request shatters it; the pool takes it back when the clip ends.
    s->销毁();
    e = Clip(s);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "shouji");
    EXPECT_FALSE(s->开始发射) << "it stops where it shatters";
    // Slows only the shatter entry that is playing now, so the forming and flight clips keep their
    // own speed.
    e->set_timeScale(c.clipSpeed);
    const int gone = FramesUntilGone(s);
    EXPECT_TRUE(s->已经销毁);
    EXPECT_NEAR(gone, c.frames, 1) << "at clip speed " << c.clipSpeed;
  }
}

TEST_F(IceSwordTest, ASmallSwordFliesOnItsClipAndShattersLikeASword) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  寒冰剑* w = Ice();
  // With no chance to slow, the hit below has only the split to show.
  w->寒冰概率 = 0;
  auto* s = w->发射一把剑();
  ASSERT_NE(s, nullptr);
  s->开始发射 = true;
  // One split leaves exactly one live sword besides the original, so the search below can't pick
  // the wrong one.
  s->分裂数量 = 1;
  车厢* car = h->龙龙车厢.at(0);
  s->子弹打中我(car->All小怪.at(0), car);
  寒冰剑子弹* small = nullptr;
  for (auto* x : Live<寒冰剑子弹>(w))
    if (x != s) small = x;
  ASSERT_NE(small, nullptr);
  eng::TrackEntry* e = Clip(small);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->animationName(), "attack");
  EXPECT_TRUE(e->loop());
  small->销毁();
  ASSERT_NE(Clip(small), nullptr);
  EXPECT_EQ(Clip(small)->animationName(), "shouji");
  // The request only starts the shatter. The small sword stays out of the pool for the clip's 18
  // frames.
  EXPECT_FALSE(small->已经销毁);
  EXPECT_NEAR(FramesUntilGone(small), 18, 1);
}

TEST_F(IceSwordTest, AHitFreezesOrSlowsAndASwordThatFrozeNeverSlows) {
  struct Case {
    bool freeze;
    int freezeChance, slowChance;
    bool frozen, slowed;
  };
  // Each chance is 0 or 100, so the four rows give the same result on each run.
  const Case cases[] = {
      {false, 100, 100, false, true},  // without freezing only the slow
      {true, 100, 100, true, false},   // a sword that froze never slows
      {true, 0, 100, false, true},     // a failed freeze may still slow
      {false, 100, 0, false, false},
  };
  for (const Case& c : cases) {
    龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
    车厢* car = h->龙龙车厢.at(0);
    寒冰剑* w = Ice();
    w->触发冻结 = c.freeze;
    w->冻结概率 = c.freezeChance;
    w->寒冰概率 = c.slowChance;
    auto* s = w->发射一把剑();
    ASSERT_NE(s, nullptr);
    w->不可继承子子弹词条(s);
    s->开始发射 = true;
    // Without splits, the original sword is the only one that can touch the carriage or the head.
    s->分裂数量 = 0;
    s->子弹打中我(car->All小怪.at(0), car);
    SCOPED_TRACE(testing::Message() << c.freeze << " " << c.freezeChance << " " << c.slowChance);
    // The freeze sits on the carriage as a buff while the slow sits on the head, so the two
    // results are read from different objects.
    EXPECT_EQ(!car->检查Buff("寒冰剑子弹冻结之力").empty(), c.frozen);
    EXPECT_EQ(Slowed(h), c.slowed);
    if (c.frozen) {
      EXPECT_FLOAT_EQ(car->检查Buff<紧固Buff>().at(0)->击退时间, w->冻结时间);
      // Hits another segment of the same carriage with the slow chance still at 100, so only the
      // earlier freeze can be what keeps the slow away.
      s->子弹打中我(car->All小怪.at(1), car);
      EXPECT_FALSE(Slowed(h)) << "not later in its flight either";
    }
  }
}

TEST_F(IceSwordTest, AFirstHitSplitsIntoSmallSwordsThatPierceAndNeverFreezeSlowOrSplit) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000), test::CarRow(1000000)}, 3);
  寒冰剑* w = Ice();
  w->寒冰概率 = 0;
  auto* s = w->发射一把剑();
  ASSERT_NE(s, nullptr);
  s->开始发射 = true;
  EXPECT_EQ(s->分裂数量, 3);
  车厢* car = h->龙龙车厢.at(0);
  s->子弹打中我(car->All小怪.at(0), car);
  std::vector<寒冰剑子弹*> small;
  for (auto* x : Live<寒冰剑子弹>(w))
    if (x != s) small.push_back(x);
  ASSERT_EQ(small.size(), 3u);
  for (auto* x : small) {
    EXPECT_EQ(x->gameObject()->name(), "武器/寒冰小剑");
    EXPECT_EQ(x->攻击, w->Get剑气攻击力());
    EXPECT_EQ(x->穿透, 999999);
    EXPECT_EQ(x->分裂数量, 0);
    EXPECT_TRUE(x->开始发射) << "it flies at once";
    // Both marks for a power already used are set from the start, which is how a small sword is
    // kept from using either one.
    EXPECT_TRUE(x->触发寒冰之力 && x->触发了冻结之力) << "never freezes or slows";
  }
  // A second hit of the sword splits no more.
  s->子弹打中我(h->龙龙车厢.at(1)->All小怪.at(0), h->龙龙车厢.at(1));
  // The original and its three small swords. A second split would make seven.
  EXPECT_EQ(Live<寒冰剑子弹>(w).size(), 4u);
}

TEST_F(IceSwordTest, DisarmingWhileHeldReturnsTheSwordsAndTheVolleyNeverReleases) {
  寒冰剑* w = Ice();
  w->固定一次发射数量 = 2;
  w->cur冷却 = w->冷却();
  // Two swords are held for about 30 frames, so after two frames the volley is still on the hero.
  Frames(2);
  auto swords = Live<寒冰剑子弹>(w);
  ASSERT_EQ(swords.size(), 2u);
  // A held sword ignores destroy requests.
  swords[0]->销毁();
  EXPECT_FALSE(swords[0]->已经销毁);
  w->解除武器();
  for (auto* s : swords) EXPECT_TRUE(s->已经销毁) << "back to the pool at once";
  // Far longer than the 30 frames of hold that were due, so a release still pending after the
  // disarm would show up here.
  Frames(120);
  EXPECT_FALSE(w->发射完毕);
  for (auto* s : swords) EXPECT_FALSE(s->开始发射);
}

TEST_F(IceSwordTest, EachAffixChangesWhatItSays) {
  寒冰剑* w = Ice();
  w->添加词条(Affix(300000, 3000, 10));
  EXPECT_EQ(w->寒冰概率, 10);
  w->添加词条(Affix(300010, 3000, 50));
  // The 50 is a percentage of the current chance: 10 * 1.5 = 15.
  EXPECT_EQ(w->寒冰概率, 15);
  w->添加词条(Affix(300011, 3000, 20, 1));
  EXPECT_EQ(w->词条(词条枚举::飞行速度), 20);
  EXPECT_EQ(w->词条(词条枚举::真气穿透), 1);
  w->添加词条(Affix(300012, 3000, 20, 2));
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 20);
  // Piercing adds up across affixes: 1 from the one before and 2 from this one.
  EXPECT_EQ(w->词条(词条枚举::真气穿透), 3);
  w->添加词条(Affix(300013, 3000, 30, 25, 250));
  EXPECT_TRUE(w->触发冻结);
  EXPECT_EQ(w->寒冰概率, 30);
  EXPECT_EQ(w->冻结概率, 25);
  // The last parameter is in hundredths of a second, so 250 becomes 2.5.
  EXPECT_FLOAT_EQ(w->冻结时间, 2.5f);
  // The affixes above were built by hand, so this loop checks that the real table has the same ids
  // and ties them to weapon 3000.
  for (int id : {300000, 300010, 300011, 300012, 300013}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 3000) << id;
  }
}

}  // namespace
