/*
 * Checks how weapon 36000 creates its whips and how each whip strikes, from affix values and
 * animation styles to hit areas. The weapon tests fire through 发射一根毛 or 发射大量毛 and inspect the live
 * whips, while the last two build a whip by hand, set its 攻击方式 and start it with 出生. The style has
 * to be set before 出生, because the animation and the strikes follow from it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/打神鞭.h"
#include "weapons/families1/打神鞭子弹.h"

namespace {

class DivineWhipTest : public test::StrikeFamilyTest {
 protected:
  // A carriage's segment whose hit area is on.
  static 小怪列车* Hittable(车厢* car) {
    // Returns the first segment whose area is active along with all its parents, or null if the
    // carriage has none.
    for (小怪列车* s : car->All小怪)
      if (eng::GameObject* a = s->范围.Get(s); a && a->activeInHierarchy()) return s;
    return nullptr;
  }
};

TEST_F(DivineWhipTest, TheAffixesChangeWhatTheySay) {
  auto* w = Weapon<打神鞭>(36000, false);
  ASSERT_NE(w, nullptr);
  w->添加词条(Row(3600008));
  EXPECT_TRUE(w->一圈毛);
  w->添加词条(Row(3600009));
  EXPECT_TRUE(w->大量毛);
  EXPECT_FLOAT_EQ(w->大量毛伤害, 0.8f);
  EXPECT_FLOAT_EQ(w->大量毛冷却, 5);
  EXPECT_EQ(w->大量毛数量, 3);
}

TEST_F(DivineWhipTest, EachKindOfWhipTakesItsStyleAndItsDamage) {
  struct Case {
    bool round, big;
    const char* style;
  };
  // The two flags combine freely: round selects the number in the style, and big appends
  // "-sanlian".
  const Case cases[] = {{false, false, "attack1"},
                        {true, false, "attack2"},
                        {false, true, "attack1-sanlian"},
                        {true, true, "attack2-sanlian"}};
  Dragon({100000, 100000, 100000});
  for (const Case& c : cases) {
    hero->移除全部武器();
    auto* w = Weapon<打神鞭>(36000, false);
    w->一圈毛 = c.round;
    // Differs from the 4 ordinary whips below, so the number of live whips also tells which of the
    // two ways of firing was used.
    w->大量毛数量 = 2;
    w->大量毛伤害 = 0.5f;
    if (c.big) {
      w->发射大量毛();
    } else {
      w->固定一次发射数量 = 4;
      w->发射一根毛();
    }
    auto whips = Live<打神鞭子弹>(w);
    ASSERT_EQ(whips.size(), c.big ? 2u : 4u) << c.style;
    for (auto* x : whips) {
      EXPECT_EQ(x->攻击方式, c.style);
      if (c.big) {
        // The product is cut to a whole number: an attack of 101 at half damage gives 50.
        EXPECT_EQ(x->攻击, static_cast<int>(w->攻击力 * 0.5f));
      }
    }
  }
}

TEST_F(DivineWhipTest, ANormalWhipStandsOnALinkedSegmentSeenOnScreen) {
  龙头* head = Dragon({100000, 100000});
  auto* w = Weapon<打神鞭>(36000, false);
  w->固定一次发射数量 = 6;
  w->发射一根毛();
  auto whips = Live<打神鞭子弹>(w);
  ASSERT_EQ(whips.size(), 6u) << "more whips than segments may share a segment";
  for (auto* x : whips) {
    bool onSegment = false;
    // Segments are picked at random or shared, so each whip may match any segment that has a
    // neighbour on at least one side; its place is compared with the segment's picture and not
    // with the segment itself.
    for (车厢* car : head->龙龙车厢)
      for (小怪列车* s : car->All小怪)
        if ((s->上辆车 || s->下辆车) && (s->动画形象.Get(s)->transform().position() - x->transform().position()).Length() < 1e-3f)
          onSegment = true;
    EXPECT_TRUE(onSegment);
  }
}

// Between two strikes the hit area goes off and on again: the next trigger
// step reports a fresh contact, so a carriage standing in it is hit again.
TEST_F(DivineWhipTest, EveryStrikeOfABigWhipHitsACarriageStandingInItAgain) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  小怪列车* seg = Hittable(car);
  ASSERT_NE(seg, nullptr);
  auto* w = Weapon<打神鞭>(36000, false);
  w->大量毛数量 = 1;
  w->大量毛伤害 = 1;
  w->发射大量毛();
  auto whips = Live<打神鞭子弹>(w);
  ASSERT_EQ(whips.size(), 1u);
  打神鞭子弹* x = whips[0];
  ASSERT_EQ(x->攻击次数, 3);
  // Moved by hand onto the known segment, so that the contact does not depend on where the weapon
  // placed the whip.
  x->transform().set_position(seg->transform().position());
  std::vector<int> drops;
  int last = car->cur生命;
  // Health is compared after every single frame, so each strike leaves its own entry. The loop
  // stops when the whip goes, or after two seconds.
  for (int i = 0; i < Sec(2) && !x->已经销毁; ++i) {
    Frames(1);
    if (car->cur生命 != last) drops.push_back(last - car->cur生命);
    last = car->cur生命;
  }
  ASSERT_EQ(drops.size(), 3u) << "one blow per strike";
  // A lower bound, because the damage dealt may be higher than the whip's plain attack.
  for (int d : drops) EXPECT_GE(d, x->攻击);
  EXPECT_TRUE(x->已经销毁) << "removed when its attack range ended";
}

TEST_F(DivineWhipTest, ASingleStrikeStyleThatIsNotExactlyAttack1Or2SwitchesNoArea) {
  auto* w = Weapon<打神鞭>(36000, false);
  auto* x = w->创建并初始化子弹<打神鞭子弹>(打神鞭::一根毛路径());
  ASSERT_NE(x, nullptr);
  x->攻击方式 = "attack1";
  x->出生();
  // Runs to shortly after the strike begins, with three frames to spare, while the area is still
  // on.
  Frames(Sec(0.3f) + Sec(0.15f) + 3);
  EXPECT_TRUE(x->触发范围1.Get(x)->activeSelf()) << "attack1 strikes with area 1";
  EXPECT_FALSE(x->触发范围2.Get(x)->activeSelf());
  auto* y = w->创建并初始化子弹<打神鞭子弹>(打神鞭::一根毛路径());
  // The clip is added to the duration list so that it can be found and played; the areas then stay
  // off because of the style's name and not because the clip is absent.
  y->动画时长.push_back({"attack1_tx", 0.3f, 0.5f});
  y->攻击方式 = "attack1_tx";  // a real clip, but not exactly a style
  y->出生();
  Frames(Sec(0.3f) + Sec(0.15f) + 3);
  EXPECT_FALSE(y->触发范围1.Get(y)->activeSelf());
  EXPECT_FALSE(y->触发范围2.Get(y)->activeSelf());
}

TEST_F(DivineWhipTest, AWhipWhoseAnimationIsMissingNeverStrikes) {
  auto* w = Weapon<打神鞭>(36000, false);
  auto* x = w->创建并初始化子弹<打神鞭子弹>(打神鞭::一根毛路径());
  x->攻击方式 = "nothing";
  x->出生();
  Frames(Sec(1));
  EXPECT_FALSE(x->监听结束帧);
  EXPECT_FALSE(x->触发范围1.Get(x)->activeSelf());
  // With no such clip there is no track to follow, so the end-frame watch is never started and the
  // areas stay off.
  EXPECT_EQ(x->trackEntry, nullptr);
}

}  // namespace
