/*
 * Exercises a weapon whose shells bounce towards a distance and leave craters, and whose bombs
 * take places in a row and explode as a group. The cases build the weapon through the fixture, set
 * affixes or fields by hand, and then either call a method directly or let frames pass. Results
 * are read from the live bullets, the recorded shots and the weapon's own lists. Two helpers are
 * tested apart from the weapon: the look ahead that sorts the carriages it met, and the handle
 * that ties a carriage to its id. The ring battlefield needs a different battle and so a fixture
 * of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/buff/紧固Buff.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families2/炸弹熊猫子弹.h"
#include "weapons/families2/熊猫.h"
#include "weapons/families2/熊猫坑子弹.h"
#include "weapons/families2/熊猫线检查.h"
#include "weapons/families2/车厢句柄.h"
#include "weapons/families2/熊猫子弹.h"

namespace {

class PandaTest : public test::StrikeFamilyTest {
 protected:
  // Cases that drive shells or bombs by hand pass false; the two that count the weapon's own shots
  // keep the default.
  熊猫* Panda(bool firing = true) {
    auto* w = Weapon<熊猫>(1200, firing);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // D is the comfortable length, which the default path is worked out from when a shell has
  // neither a target nor a recorded path.
  熊猫子弹* Shell(熊猫* w, float D = 10) {
    auto* s = w->创建并初始化子弹<熊猫子弹>(w->Get子弹路径());
    EXPECT_NE(s, nullptr);
    s->合适距离V3.y = D;
    return s;
  }
  static void Near(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    // A failed ASSERT leaves only this helper, before the loop could index past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " " << i;
  }
};

TEST_F(PandaTest, TheAffixesByNameAndByIdChangeWhatTheySay) {
  auto* w = Panda(false);
  for (int id : {120010, 120011, 120017, 120019, 120021, 120022}) w->添加词条(Row(id));
  EXPECT_TRUE(w->最后暴击);
  // 120011 is also the panda hero's first skill row: it grows the craters too.
  EXPECT_FLOAT_EQ(w->坑大小, 1 + Row(120011).参数1 / 100.f);
  EXPECT_TRUE(w->路径伤害);
  EXPECT_EQ(w->词条(词条枚举::真气连发数量), 1);
  EXPECT_FLOAT_EQ(w->飞行速度, 0.8f);
  武器词条Data skill = Row(120020);
  // The carriages are laid out first because adding the affix brings out its bombs at once, with
  // no frame run: two carriages, two bombs.
  Dragon({1000000, 1000000});
  w->添加词条(skill);
  EXPECT_FLOAT_EQ(w->炸弹熊猫伤害比例, 1.5f);
  EXPECT_EQ(w->all子弹.size(), 2u);
}

TEST_F(PandaTest, TheSolverSplitsADistanceIntoOneToThreeBounces) {
  auto* w = Panda(false);
  struct Case {
    float f;
    bool lead, path;
    std::vector<float> want;
  };
  // Below 10 there is one bounce, from 10 two with shares 9/16 and 7/16, from 20 three with shares
  // 9/20, 7/20 and 4/20. So 10 gives 5.625 and 4.375, and 20 gives 9, 7 and 4. With the path flag
  // a short list is carried on from its last entry, by 7/9 and then 4/7: 9 gives 9, 7, 4, and 15
  // gives 8.4375, 6.5625 and then 3.75.
  const Case cases[] = {
      {9, false, false, {9}},
      {10, false, false, {5.625f, 4.375f}},
      {19.9f, false, false, {19.9f * 0.5625f, 19.9f * 0.4375f}},
      {20, false, false, {9, 7, 4}},
      // Three bounces always: the shares go on from the last bounce.
      {9, false, true, {9, 7, 4}},
      {15, false, true, {8.4375f, 6.5625f, 3.75f}},
  };
  for (const Case& c : cases) {
    熊猫子弹* s = Shell(w);
    s->领头熊猫 = c.lead;
    s->路径伤害 = c.path;
    Near(s->合适的弹跳次数(c.f), c.want, std::to_string(c.f));
    s->销毁();
  }
  // No case had a leading shell, so nothing may have been recorded on the weapon.
  EXPECT_TRUE(w->Last路径.empty());
}

TEST_F(PandaTest, ALeadShellRecordsAFullPathThatTargetlessShellsThenFly) {
  auto* w = Panda(false);
  // This shell is made before anything is recorded and asked again later, which shows that the
  // path is read from the weapon at each call and not kept from the shell's creation.
  熊猫子弹* first = Shell(w);
  // Nothing recorded yet: the default path from the comfortable length.
  Near(first->合适的弹跳次数(-1), {10, 70.f / 9, 40.f / 9}, "default");
  熊猫子弹* lead = Shell(w);
  // The leader itself flies 15 in two bounces, but the record is filled up to three: 6.5625 * 4/7
  // = 3.75.
  lead->领头熊猫 = true;
  Near(lead->合适的弹跳次数(15), {8.4375f, 6.5625f}, "lead keeps two");
  Near(w->Last路径, {8.4375f, 6.5625f, 3.75f}, "recorded");
  Near(first->合适的弹跳次数(-1), {8.4375f, 6.5625f, 3.75f}, "kept path");
  // A lead shell of three bounces leaves the record alone.
  Near(lead->合适的弹跳次数(30), {13.5f, 10.5f, 6}, "three");
  // 30 splits into three bounces by itself, so nothing had to be filled up and the earlier record
  // stays.
  Near(w->Last路径, {8.4375f, 6.5625f, 3.75f}, "unchanged");
}

TEST_F(PandaTest, AVolleyOfFourStandsInARowAcrossTheHeroAndOnlyTheFirstLeads) {
  auto* w = Panda();
  w->固定一次发射数量 = 4;
  // The long cooldown keeps a second volley out of the two frames, while filling the current
  // cooldown makes the first one due at once.
  w->Self冷却 = 10;
  w->cur冷却 = w->冷却();
  Frames(2);
  auto shells = Live<熊猫子弹>(w);
  ASSERT_EQ(shells.size(), 4u);
  const float s = shells[0]->子弹间距;
  const eng::Vec2 p = hero->transform().position();
  // Shell k stands (k - 1.5) spacings from the hero, so the four are centred on him with no shell
  // at his own x.
  const float want[] = {-1.5f, -0.5f, 0.5f, 1.5f};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(shells[k]->transform().position().x - p.x, want[k] * s, 1e-3f) << k;
    EXPECT_EQ(shells[k]->领头熊猫, k == 0) << k;
  }
  // The whole row is recorded as one shot, not four.
  ASSERT_EQ(shots.size(), 1u);
}

TEST_F(PandaTest, AShellBouncesLeavingCratersAndTheLastIsBigAndCritical) {
  auto* w = Panda(false);
  w->最后暴击 = true;
  w->坑大小 = 1.5f;
  熊猫子弹* s = Shell(w, 3);
  s->飞行距离 = {1, 1};
  s->开始弹跳2(0, false);
  // A crater stays alive over many frames and is listed in each of them; remembering its id counts
  // it once.
  std::set<std::string> seen;
  int small = 0, big = 0;
  for (int f = 0; f < Sec(4); ++f) {
    Frames(1);
    for (熊猫坑子弹* k : Live<熊猫坑子弹>(w)) {
      if (!seen.insert(k->唯一ID).second) continue;
      // The crater size scales small and big craters alike; what sets the last one apart is its
      // animation and its certain critical hit.
      EXPECT_NEAR(k->transform().localScale().x, 1.5f, 1e-4f);
      const std::string anim = k->骨骼动画2D.Get(k)->AnimationName();
      if (anim == "keng_da") {
        ++big;
        EXPECT_FLOAT_EQ(k->暴击, 1);
      } else {
        ++small;
        EXPECT_LT(k->暴击, 1);
      }
    }
  }
  EXPECT_EQ(small, 1);
  EXPECT_EQ(big, 1);
  EXPECT_TRUE(s->已经销毁);
}

TEST_F(PandaTest, TheStunHoldsOneCarriageOfADragonAtATime) {
  龙头* head = Dragon({1000000, 1000000});
  auto* w = Panda(false);
  武器词条Data talent = Affix(120018, 100, 150);
  talent.词条名字 = "熊猫天赋2";
  w->添加词条(talent);
  EXPECT_TRUE(w->天赋2眩晕);
  // The 150 in the affix is in hundredths of a second.
  EXPECT_FLOAT_EQ(w->天赋2眩晕时间, 1.5f);
  熊猫子弹* s = Shell(w);
  车厢* a = head->龙龙车厢.at(0);
  车厢* b = head->龙龙车厢.at(1);
  s->子弹打中我(a->All小怪.at(0), a);
  auto stuns = a->检查Buff("熊猫眩晕");
  ASSERT_EQ(stuns.size(), 1u);
  // The buffs found by name come back as their base type, so the hold's own times need the cast.
  auto* hold = dynamic_cast<紧固Buff*>(stuns[0].get());
  ASSERT_NE(hold, nullptr);
  EXPECT_FLOAT_EQ(hold->击退时间, 1.5f);
  EXPECT_FLOAT_EQ(hold->紧固冷却时间, s->紧固冷却时间);
  // The second carriage is struck while the first is still held, so it must get no stun although
  // it belongs to the same dragon.
  s->子弹打中我(b->All小怪.at(0), b);
  EXPECT_TRUE(b->检查Buff("熊猫眩晕").empty());
}

TEST_F(PandaTest, ABurstBringsItsFollowUpsThenTheFullCooldown) {
  auto* w = Panda();
  w->Self冷却 = 3;
  w->cur冷却 = w->冷却();
  Common::字典添加或叠加(w->词条效果, 词条枚举::真气连发数量, 2);
  // Two seconds are less than the cooldown of three, so the shots counted here can only be the
  // first one and its two follow-ups.
  Frames(Sec(2));
  ASSERT_EQ(shots.size(), 3u);
  const auto f = ShotFrames();
  const int gap = Sec(w->连发冷却);
  EXPECT_NEAR(f[1] - f[0], gap, 2);
  EXPECT_NEAR(f[2] - f[1], gap, 2);
  EXPECT_EQ(w->cur连发, 0);  // the series is over
  // Then the full cooldown from the last follow-up.
  Frames(static_cast<int>(f[2] + Sec(3) - 10 - f[0] - Sec(2)));
  // The frames just run end about ten before the next shot is due, counted from the last
  // follow-up; a cooldown counted from the first shot would already have fired.
  EXPECT_EQ(shots.size(), 3u);
  // Twenty more frames go from about ten before the due moment to ten after it.
  Frames(20);
  EXPECT_EQ(shots.size(), 4u);
}

TEST_F(PandaTest, BombsFormARowWithTheMiddleLeftFreeOneForEachNearCarriage) {
  struct Case {
    int cars, asked;
    std::vector<float> slots;
  };
  // A row of n bombs has n + 1 places, one spacing apart and centred on zero, with a middle one
  // left empty. Three bombs use -1.5, -0.5 and 1.5 and skip 0.5; four use -2, -1, 1 and 2 and skip
  // 0. The first case asks for five but has three carriages, so three come.
  for (const Case& c : {Case{3, 5, {-1.5f, -0.5f, 1.5f}}, Case{4, 4, {-2, -1, 1, 2}}}) {
    // The weapon and the dragon of the previous case must go, or their carriages would count
    // towards this one.
    hero->移除全部武器();
    battle->all龙头.clear();
    Dragon(std::vector<int>(static_cast<size_t>(c.cars), 1000000));
    auto* w = Panda(false);
    w->炸弹熊猫6(c.asked);
    ASSERT_EQ(static_cast<int>(w->all子弹.size()), c.cars);
    Frames(Sec(1) + 2);
    for (size_t k = 0; k < w->all子弹.size(); ++k) {
      炸弹熊猫子弹* b = w->all子弹[k].Get();
      ASSERT_NE(b, nullptr);
      // Only a bomb still in state 0 is held to its slot; one that has moved on to a later state
      // may be elsewhere.
      if (b->state == 0) {
        EXPECT_NEAR(b->transform().localPosition().x, c.slots[k] * b->以下放上间距, 1) << k;
      }
    }
    Frames(Sec(0.5f));
    for (auto& r : w->all子弹) EXPECT_GE(r->state, 1);
  }
}

TEST_F(PandaTest, SkinsRepeatForAGroupLargerThanTwiceTheSkins) {
  Dragon(std::vector<int>(7, 1000000));
  auto* w = Panda(false);
  w->炸弹熊猫6(7);
  ASSERT_EQ(w->all子弹.size(), 7u);
  // Each of the seven must have its animation standing still after creation, including those whose
  // skin is a repeat.
  for (auto& r : w->all子弹) EXPECT_FLOAT_EQ(r->骨骼动画2D.Get(r.Get())->timeScale, 0);
}

TEST_F(PandaTest, TheGroupExplodesTogetherAlsoWhenABombIsLostAfterTheOthersArrived) {
  龙头* head = Dragon({1000000, 1000000, 1000000});
  auto* w = Panda(false);
  w->炸弹熊猫6(3);
  ASSERT_EQ(w->all子弹.size(), 3u);
  炸弹熊猫子弹* a = w->all子弹[0].Get();
  炸弹熊猫子弹* b = w->all子弹[1].Get();
  炸弹熊猫子弹* c = w->all子弹[2].Get();
  // With the movement tweens stopped, no bomb arrives by itself and the states change only as set
  // below.
  for (炸弹熊猫子弹* x : {a, b, c}) eng::DOKill(x->transform());
  a->state = 1;
  b->state = 1;
  c->state = 1;
  a->state = 3;
  w->通知到位();
  b->state = 3;
  w->通知到位();
  // Two of three have arrived and reported, which is not enough to set off the group.
  EXPECT_EQ(a->state, 3);
  // The third is lost on the way: the two that arrived do not wait for it.
  c->销毁();
  // Destroying the bomb also takes it off the list, so the two left are now the whole group, and
  // their wait runs without another report.
  EXPECT_EQ(w->all子弹.size(), 2u);
  Frames(Sec(w->就位等待) + 2);
  EXPECT_EQ(a->state, 4);
  EXPECT_EQ(b->state, 4);
  EXPECT_TRUE(w->all子弹.empty());
  (void)head;
}

// The look ahead hands over what it met nearest first, carriages at the
// same distance in the order they were met, and leaves out a carriage that
// died and came back as another one meanwhile.
TEST_F(PandaTest, TheLineCheckListsNearestFirstTiesInTheOrderMet) {
  龙头* head = Dragon(std::vector<int>(6, 1000000));
  ASSERT_EQ(head->龙龙车厢.size(), 6u);
  auto* check = eng::GameObject::Create("line")->AddComponent<熊猫线检查>();
  std::vector<车厢*> got;
  bool answered = false;
  check->Setup(3000, [&](std::vector<车厢*> cars) {
    got = std::move(cars);
    answered = true;
  });
  const auto& cars = head->龙龙车厢;
  // Met in this order, at these distances; the fourth is reused before the answer.
  const float at[] = {5, 2, 5, 1, 2, 5};
  // The entries are put straight into the list, so the order met and the distances are exact and
  // depend on no collision.
  for (size_t k = 0; k < 6; ++k) check->车s.emplace_back(车厢句柄(cars[k]), at[k]);
  cars[3]->唯一ID = "reused";
  Frames(Sec(0.2f));
  ASSERT_TRUE(answered);
  // Distance 2 gives carriages 1 and 4, distance 5 gives 0, 2 and 5, each group in the order met.
  // Carriage 3 was nearest at 1, but its new id no longer matches its handle.
  const std::vector<车厢*> want = {cars[1], cars[4], cars[0], cars[2], cars[5]};
  EXPECT_EQ(got, want);
}

// A held carriage answers while it is the same carriage: its id, kept in the
// handle (in place or, past the usual length, on the heap), must still match,
// through copies and assignments too.
TEST_F(PandaTest, ACarriageHandleHoldsWhileTheIdMatches) {
  龙头* head = Dragon({1000000, 1000000});
  车厢* a = head->龙龙车厢.at(0);
  车厢* b = head->龙龙车厢.at(1);
  struct Case {
    std::string id;
  };
  // The ids run from empty to 300 characters so that both ways of storing them are tried.
  const Case cases[] = {{a->唯一ID}, {""}, {std::string(40, 'x')}, {std::string(41, 'y')}, {std::string(300, 'z')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.size());
    a->唯一ID = c.id;
    b->唯一ID = "other";
    车厢句柄 h(a);
    EXPECT_EQ(h.id(), c.id);
    EXPECT_EQ(h.Get(), a);
    EXPECT_TRUE(h.Is(a));
    EXPECT_FALSE(h.Is(b));
    车厢句柄 copy = h;
    车厢句柄 assigned(b);
    assigned = h;
    // Assigning through a reference makes a self-assignment; a handle that gave up its stored id
    // before copying would lose it here.
    车厢句柄& same = assigned;
    assigned = same;
    for (const 车厢句柄* k : {&copy, &assigned}) {
      EXPECT_EQ(k->Get(), a);
      EXPECT_EQ(k->id(), c.id);
    }
    // The carriage comes back as another: no handle of its last life holds.
    a->唯一ID = c.id + "!";
    // The pointer is still the same object, so only the id can tell that the handle is out of
    // date.
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_FALSE(copy.Is(a));
    EXPECT_EQ(assigned.Get(), nullptr);
    // Shorter by one: the comparison is of the whole id, not a prefix.
    if (!c.id.empty()) {
      a->唯一ID = c.id.substr(0, c.id.size() - 1);
      EXPECT_EQ(h.Get(), nullptr);
    }
  }
  EXPECT_EQ(车厢句柄().Get(), nullptr);
  EXPECT_FALSE(车厢句柄().Is(a));
}

class PandaRingTest : public PandaTest {
 protected:
  void SetUp() override {
    // The base set-up is called directly, past the nearer fixtures, so that the battle can be made
    // here as a ring and the hero taken from it.
    BattleTest::SetUp();
    battle = Battle(战场类型::环形);
    ASSERT_NE(battle, nullptr);
    hero = battle->主角.Get(battle);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
  }
};

// 360 / 7 is about 51.4, and the step is the whole number 51. The bombs stand at 0, 51 and so on
// to 306, which leaves a gap of 54 before the first one.
TEST_F(PandaRingTest, OnTheRingSevenBombsStand51DegreesApart) {
  Dragon(std::vector<int>(7, 1000000));
  auto* w = Panda(false);
  w->炸弹熊猫6(7);
  ASSERT_EQ(w->all子弹.size(), 7u);
  Frames(Sec(1) - 2);
  for (size_t k = 0; k < 7; ++k) {
    炸弹熊猫子弹* b = w->all子弹[k].Get();
    float a = b->transform().localRotation();
    while (a < 0) a += 360;
    EXPECT_NEAR(std::fmod(a, 360.f), static_cast<float>(k * 51), 1) << k;
  }
}

}  // namespace
