/*
 * Watches the peerless sword weapon frame by frame: a sword held on the hero swings back and
 * forth, throws sword-qi as it swings, and lets the cooldown run again only when it ends. Watch
 * records a whole volley, and the tests compare its counts and angles with tables. Other tests
 * make sword-qi directly with 产生剑气 to check damage, range, colour and clip. Swords and sword-qi
 * are pooled, so flights are told apart by 唯一ID and not by pointer. A last fixture repeats the
 * watch on the ring battlefield.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/无双剑.h"
#include "weapons/families1/无双剑子弹.h"
#include "weapons/families1/无双剑气.h"

namespace {

class PeerlessSwordTest : public test::FamilyTest {
 protected:
  // One volley watched frame by frame: the sword-qi thrown in each swing,
  // the pivot's angle at the start and end of each swing, and the frame the
  // sword went.
  struct Volley {
    std::vector<int> qiPerSwing;
    std::vector<std::pair<float, float>> swingAngles;  // first and last pivot angle
    std::vector<无双剑气*> qi;
    int swordGoneFrame = -1;
    int swingsAtGone = 0;
    int qiLeftAtGone = 0;
  };
  // Follows the first live sword until it returns to the pool or the frames run out. In the second
  // case swordGoneFrame stays -1, which callers check before they trust the rest.
  Volley Watch(无双剑* w, int frames = 400) {
    Volley v;
    std::set<std::string> seen;  // one id per flight (pooled objects come back)
    无双剑子弹* sword = nullptr;
    int lastSwing = 0;
    for (int f = 0; f < frames; ++f) {
      Frames(1);
      if (!sword) {
        auto s = Live<无双剑子弹>(w);
        if (s.empty()) continue;
        sword = s[0];
      }
      // Sword-qi thrown in the frame the sword went still count.
      for (无双剑气* q : Live<无双剑气>(w))
        if (seen.insert(q->唯一ID).second) {
          // Sword-qi are collected before a new swing is noticed further down, so one first seen
          // in the frame a swing begins is counted for the swing before it. One seen before the
          // first swing is listed but not counted.
          v.qi.push_back(q);
          if (!v.qiPerSwing.empty()) ++v.qiPerSwing.back();
        }
      // Has to come before the reads below: once the sword is back in the pool, its angle and
      // counters no longer describe this volley.
      if (sword->已经销毁) {
        v.swordGoneFrame = f;
        break;
      }
      const float z = sword->碰撞器.Get(sword)->transform().localRotation();
      // 已挥剑 grows as swings begin, so a higher value opens a new entry with the current angle as
      // both its first and its last.
      if (sword->已挥剑 > lastSwing) {
        lastSwing = sword->已挥剑;
        v.qiPerSwing.push_back(0);
        v.swingAngles.push_back({z, z});
      }
      // Overwritten on each frame, so it ends up as the last angle seen in that swing.
      if (!v.swingAngles.empty()) v.swingAngles.back().second = z;
      // Also overwritten on each frame. After the loop, these two hold the values from the last
      // frame in which the sword was still out.
      v.swingsAtGone = sword->攻击次数;
      v.qiLeftAtGone = sword->cur剑气Count;
    }
    return v;
  }
  static float Norm(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs a full turn added to become
    // 270.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
  }
};

TEST_F(PeerlessSwordTest, AVolleySpreadsItsSwordQiOverAlternatingSwingsThenTheSwordGoes) {
  struct Case {
    int swings;
    int qi;
    std::vector<int> perSwing;
  };
  // The rows are swings, sword-qi and the split over the swings. In the row with 2 and 9 only 5 +
  // 3 = 8 are thrown and one is lost with the sword.
  const Case cases[] = {
      {1, 1, {1}},
      {2, 5, {3, 2}},
      {3, 2, {2, 0, 0}},
      {2, 2, {1, 1}},
      // A swing lasts 24 frames and sword-qi come 9 frames apart: with two or
      // more swings the sword goes when its last swing ends, qi left or not;
      // with one swing it waits for its last sword-qi.
      {2, 9, {5, 3}},
      {1, 4, {4}},
  };
  for (const Case& c : cases) {
    // Clears the weapon of the previous case, so its sword and sword-qi can't mix with this one's.
    hero->移除全部武器();
    auto* w = Weapon<无双剑>(7000);
    ASSERT_NE(w, nullptr);
    w->攻击次数 = c.swings;
    w->剑刃数量 = c.qi;
    w->cur冷却 = w->冷却();  // the first volley at once
    const Volley v = Watch(w);
    SCOPED_TRACE(testing::Message() << c.swings << " swings, " << c.qi << " qi");
    EXPECT_EQ(v.qiPerSwing, c.perSwing);
    ASSERT_GE(v.swordGoneFrame, 0) << "the sword ends";
    ASSERT_EQ(v.swingAngles.size(), static_cast<size_t>(c.swings));
    // No target: centred on 0, the first swing from +90 to -90, the next back.
    for (size_t i = 0; i < v.swingAngles.size(); ++i) {
      // The end at -90 appears as 270 because both sides are compared after Norm.
      const float from = i % 2 == 0 ? 90.f : 270.f, to = i % 2 == 0 ? 270.f : 90.f;
      // The first angle is read after the swing may already have moved by a frame or so, at 180 /
      // 24 = 7.5 degrees each, hence the margin of 12.
      EXPECT_NEAR(Norm(v.swingAngles[i].first), from, 12) << "swing " << i;
      // The sword goes in the frame its last swing ends: that swing is seen
      // up to one frame's step (180 degrees over 24 frames) short of its end.
      const float slack = i + 1 == v.swingAngles.size() ? 8.f : 1.f;
      EXPECT_NEAR(Norm(v.swingAngles[i].second), to, slack) << "swing " << i;
    }
    EXPECT_TRUE(w->同意再次发射) << "the sword's end lets the cooldown run";
    // The cooldown was filled by hand before the volley, so a lower value shows that it was
    // started over.
    EXPECT_LT(w->cur冷却, w->冷却());
  }
}

TEST_F(PeerlessSwordTest, TheCooldownCountsOnlyFromTheEndOfTheSword) {
  auto* w = Weapon<无双剑>(7000);
  w->攻击次数 = 2;
  w->cur冷却 = w->冷却();
  Frames(1);
  ASSERT_EQ(Live<无双剑子弹>(w).size(), 1u);
  EXPECT_FALSE(w->同意再次发射);
  const float before = w->cur冷却;
  // Two swings of 24 frames last 48, so the sword is still swinging after these 20.
  Frames(20);
  EXPECT_EQ(w->cur冷却, before) << "nothing ticks while the sword swings";
  const Volley v = Watch(w);
  ASSERT_GE(v.swordGoneFrame, 0);
  // The cooldown is in seconds and the battle runs 60 frames a second.
  const int cooldown = static_cast<int>(std::lround(w->冷却() * 60));
  // Stops three frames short of the cooldown and then runs five more, which pins the next sword to
  // a window from three frames early to two frames late.
  Frames(cooldown - 3);
  EXPECT_TRUE(Live<无双剑子弹>(w).empty());
  Frames(5);
  EXPECT_EQ(Live<无双剑子弹>(w).size(), 1u) << "the next sword a cooldown after the last one went";
}

TEST_F(PeerlessSwordTest, SwordQiDamageRangeAndRedColour) {
  auto* w = Weapon<无双剑>(7000);
  const int p1 = w->MyData()->参数1;
  ASSERT_GT(p1, 0) << "the level rows carry the sword-qi damage";
  w->词条效果[词条枚举::真气伤害] = 50;
  // Sword-qi damage comes from 参数1 of the weapon's row, raised by the 50 percent set above and cut
  // to a whole number.
  EXPECT_EQ(w->Get剑气攻击力(), static_cast<int>(p1 * 1.5f));
  // The first argument picks the red template and the second tells a forward swing from a back
  // swing.
  无双剑气* plain = w->产生剑气(false, true);
  ASSERT_NE(plain, nullptr);
  const float base = plain->基础射程();
  EXPECT_GT(base, 0);
  EXPECT_FLOAT_EQ(plain->剑气攻击射程, base);
  EXPECT_EQ(plain->攻击, w->Get剑气攻击力());
  EXPECT_EQ(plain->穿透, 9999) << "it passes through every carriage";
  EXPECT_EQ(plain->gameObject()->name(), "武器/无双重剑/无双剑气");
  w->添加词条(Affix(700011, 7000, 20));
  无双剑气* longer = w->产生剑气(false, false);
  // The affix adds 20 percent of the base range, which is a fifth of it.
  EXPECT_NEAR(longer->剑气攻击射程 - base, base / 5, 1e-3);
  EXPECT_LT(longer->transform().localScale().x, 0) << "a back swing mirrors it";
  w->添加词条(Affix(700008, 7000, 0));
  无双剑气* red = w->产生剑气(w->红色路径, true);
  EXPECT_EQ(red->gameObject()->name(), "武器/无双重剑/无双剑气红");
  EXPECT_FLOAT_EQ(red->暴击, 1) << "red sword-qi always hit critically";
  // It flies straight and goes once its range is used up.
  plain->transform().set_localRotation(0);
  plain->transform().set_position({0, -6});
  int frames = 0;
  while (!plain->已经销毁 && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(plain->已经销毁);
  EXPECT_GT(plain->累计射程, base);
  // The range is compared as the sword-qi moves, so it may overshoot, but by less than twice its
  // 速度.
  EXPECT_LT(plain->累计射程, base + plain->速度 * 2);
}

TEST_F(PeerlessSwordTest, EachAffixChangesWhatItSays) {
  auto* w = Weapon<无双剑>(7000);
  const float cd = w->Self冷却;
  w->添加词条(Affix(700003, 7000, 1));
  w->添加词条(Affix(700007, 7000, 2));
  w->添加词条(Affix(700009, 7000, 1));
  // The three affixes add 1 + 2 + 1 to the single sword-qi the weapon starts with.
  EXPECT_EQ(w->剑刃数量, 5);
  w->添加词条(Affix(700004, 7000, 2));
  EXPECT_EQ(w->攻击次数, 3);
  w->添加词条(Affix(700006, 7000, 30));
  EXPECT_EQ(w->词条效果[词条枚举::真气体积], 30);
  w->添加词条(Affix(700010, 7000, 20, 50, 10));
  EXPECT_EQ(w->词条效果[词条枚举::真气伤害], 20);
  EXPECT_EQ(w->词条效果[词条枚举::真气暴击伤害], 50);
  // The third parameter, 10, takes 10 percent off the cooldown.
  EXPECT_FLOAT_EQ(w->Self冷却, cd * 0.9f);
  w->武器攻击距离(0.1f);
  EXPECT_FLOAT_EQ(w->剑气射程百分比, 1.1f);
  EXPECT_FALSE(w->红色路径);
  w->添加词条(Affix(700008, 7000, 0));
  EXPECT_TRUE(w->红色路径);
  // The shipped rows: every id the weapon switches on is there and learnable.
  for (int id : {700003, 700004, 700006, 700007, 700008, 700009, 700010, 700011}) {
    auto row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->专属武器ID, 7000) << id;
  }
  hero->学习词条(Row(700004));
  // Learning through the hero has to reach the same weapon: the real row's first parameter is
  // added to the 3 swings it already has.
  EXPECT_EQ(w->攻击次数, 3 + Row(700004)->参数1);
}

TEST_F(PeerlessSwordTest, TheSwordHoldsOnTheHeroWithTheWeaponsDamageTimesItsFactor) {
  auto* w = Weapon<无双剑>(7000);
  w->剑刃伤害加成 = 2;
  w->cur冷却 = w->冷却();
  Frames(1);
  auto swords = Live<无双剑子弹>(w);
  ASSERT_EQ(swords.size(), 1u);
  EXPECT_EQ(swords[0]->gameObject()->parent(), hero->gameObject());
  // The factor is applied when the sword is made, so it has to be set before the frame that fires
  // it.
  EXPECT_EQ(swords[0]->攻击, w->攻击力 * 2);
  EXPECT_EQ(swords[0]->穿透, 9999);
  // Removing the weapon takes its sword.
  w->解除武器();
  EXPECT_TRUE(swords[0]->已经销毁);
}

TEST_F(PeerlessSwordTest, EachSwingPlaysItsClipAndTheClipEndsWithTheSwing) {
  auto* w = Weapon<无双剑>(7000);
  w->攻击次数 = 3;
  w->剑刃数量 = 3;
  w->cur冷却 = w->冷却();
  Frames(1);
  auto swords = Live<无双剑子弹>(w);
  ASSERT_EQ(swords.size(), 1u);
  无双剑子弹* sword = swords[0];
  eng::SkeletonGraphic* sk = sword->骨骼动画2D.Get(sword);
  ASSERT_NE(sk, nullptr) << "the blade carries its skeleton";
  ASSERT_NE(sk->AnimationState(), nullptr);
  EXPECT_EQ(sk->gameObject()->parent(), sword->碰撞器.Get(sword)) << "it swings with the blade";
  struct Seen {
    std::string clip;
    int frame;
  };
  std::vector<Seen> started, completed;
  // Holds the frame in which each swing ended, on the same count as the clip events, so the two
  // can be compared directly.
  std::vector<int> swingEnds;
  int frame = 0;
  // Adding a handler returns an id, which is kept so that the handler can be removed at the end.
  // The handlers write to local variables of this test.
  const int startHandler = sk->AnimationState()->Start += [&](eng::TrackEntry* e) {
    started.push_back({e->animationName(), frame});
    EXPECT_FLOAT_EQ(e->duration(), sword->攻击速度) << "the clip lasts the swing";
  };
  const int completeHandler = sk->AnimationState()->Complete += [&](eng::TrackEntry* e) {
    completed.push_back({e->animationName(), frame});
  };
  // The first swing may have begun in the sword's own frame.
  if (sword->已挥剑 > 0) started.push_back({sk->AnimationState()->GetCurrent(0)->animationName(), 0});
  // The sword's own 攻击次数 counts down as swings finish, so a drop marks the end of one.
  int swingsLeft = sword->攻击次数;
  // The frame number moves on only after the frame has run, so clip events and swing ends from the
  // same frame carry the same number.
  for (; frame < 400 && !sword->已经销毁; ++frame) {
    Frames(1);
    if (sword->攻击次数 < swingsLeft) {
      swingsLeft = sword->攻击次数;
      swingEnds.push_back(frame);
    }
  }
  ASSERT_TRUE(sword->已经销毁);
  ASSERT_EQ(swingEnds.size(), 3u);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].clip, "animation2");
  EXPECT_EQ(started[1].clip, "animation3") << "the swing back";
  EXPECT_EQ(started[2].clip, "animation2");
  // The last swing's clip may be cut short when the sword goes with it.
  ASSERT_GE(completed.size(), 2u);
  for (size_t i = 0; i < completed.size(); ++i) {
    EXPECT_EQ(completed[i].clip, started[i].clip);
    EXPECT_NEAR(completed[i].frame, swingEnds[i], 1) << "swing " << i;
  }
  // The state is fetched again because the sword has gone back to the pool by now. Handlers left
  // on it would write to variables that no longer exist after the test.
  if (eng::AnimationState* st = sk->AnimationState()) {
    st->Start.Remove(startHandler);
    st->Complete.Remove(completeHandler);
  }
}

TEST_F(PeerlessSwordTest, ASwordQiPlaysItsClipAndFreezesItAfterItsStopTime) {
  auto* w = Weapon<无双剑>(7000);
  // Stops the hero's own fire, so only the sword-qi made by hand below are in play.
  hero->发射子弹 = false;
  struct Case {
    bool red;
    const char* skin;
  };
  for (const Case& c : {Case{false, "default"}, Case{true, "红"}}) {
    无双剑气* qi = w->产生剑气(c.red, true);
    ASSERT_NE(qi, nullptr);
    // A huge range keeps the sword-qi from running out and returning to the pool before the freeze
    // has been observed.
    qi->剑气攻击射程 = 1e6f;
    qi->transform().set_localRotation(0);
    qi->transform().set_position({0, -6});
    eng::SkeletonGraphic* sk = qi->骨骼动画2D.Get(qi);
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->skinName(), c.skin);
    eng::TrackEntry* e = sk->AnimationState()->GetCurrent(0).get();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->animationName(), "animation");
    EXPECT_GT(e->duration(), qi->时间停止) << "the freeze holds a pose of the clip";
    const int stop = static_cast<int>(std::lround(qi->时间停止 * 60));
    Frames(stop + 2);
    ASSERT_FALSE(qi->已经销毁);
    const float held = e->trackTime();
    // Allows two frames of difference, since the clip time moves in whole frames and can stop a
    // little to either side of the set time.
    EXPECT_NEAR(held, qi->时间停止, 2.f / 60);
    Frames(20);
    EXPECT_FLOAT_EQ(e->trackTime(), held) << "frozen";
    // Together with the unchanged time, this shows that the clip was stopped partway and did not
    // simply reach its end.
    EXPECT_FALSE(e->IsComplete());
    qi->销毁();
  }
}

// Inherits Watch and Norm and changes only the battlefield type, which the base fixture asks for
// through Kind.
class PeerlessSwordRingTest : public PeerlessSwordTest {
 protected:
  战场类型 Kind() const override { return 战场类型::环形; }
};

TEST_F(PeerlessSwordRingTest, OnTheRingTheSwordQiLeaveInTheHerosFacing) {
  auto* w = Weapon<无双剑>(7000);
  // Turned before the volley is fired. An angle other than 0 is needed to tell the hero's facing
  // from the default centre.
  hero->transform().set_localRotation(-30);
  w->cur冷却 = w->冷却();
  const Volley v = Watch(w);
  ASSERT_EQ(v.qi.size(), 1u);
  EXPECT_NEAR(Norm(v.qi[0]->transform().localRotation()), Norm(-30), 1e-3);
}

}  // namespace
