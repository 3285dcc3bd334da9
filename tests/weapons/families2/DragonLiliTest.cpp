/*
 * Checks the flying dragons of two related weapons: how they pick targets, split, burn carriages,
 * trail their tails and end. Most tests keep the hero from firing, release a single dragon through
 * 发射一把剑 and call 子弹打中我 themselves, so a contact happens exactly when the test wants it. The volley
 * test lets the hero fire and reads the shot lines gathered by the fixture. The older weapon is
 * built directly and initialised on the hero instead of being added to him.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/buff/火焰Buff.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families2/龙之丽丽.h"
#include "weapons/families2/龙之丽丽子弹.h"
#include "weapons/families2/龙之力.h"
#include "weapons/families2/龙之力子弹.h"
#include "weapons/families2/龙之息跟随.h"

namespace {

class DragonLiliTest : public test::StrikeFamilyTest {
 protected:
  龙之丽丽* Lili(bool firing = true) {
    auto* w = Weapon<龙之丽丽>(8000, firing);
    EXPECT_NE(w, nullptr);
    // A neutral element, so that expected damage needs no element factor.
    if (w) w->属性 = 属性::普;
    return w;
  }
};

TEST_F(DragonLiliTest, TheAffixesChangeWhatTheySayAndBlackDragonsComeFromTheirOwnTemplate) {
  auto* w = Lili(false);
  // The table holds the flight time in hundredths of a second.
  EXPECT_FLOAT_EQ(w->龙飞行时间, w->MyData()->参数1 / 100.f);
  EXPECT_EQ(w->Get子弹路径(), "武器/龙之丽丽/龙之丽丽");
  w->添加词条(Row(800007));
  EXPECT_TRUE(w->黑龙);
  EXPECT_FLOAT_EQ(w->黑龙灼烧伤害, 0.5f);
  EXPECT_FLOAT_EQ(w->黑龙灼烧时间, 3.f);
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 20);
  EXPECT_EQ(w->Get子弹路径(), "武器/龙之丽丽/龙之力子弹黑龙");
  // 1.2 is the 20% damage just added and 0.5 the burn share, so an attack of 100 would burn for
  // 60. This has to be read before the next row, which lifts the damage entry to 40.
  EXPECT_EQ(w->Get黑龙灼烧伤害(), static_cast<int>(w->攻击力 * 1.2f * 0.5f));
  w->添加词条(Row(800009));
  EXPECT_EQ(w->词条(词条枚举::真气体积), 30);
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 40);
  龙之丽丽子弹* d = w->发射一把剑(0);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->黑龙);
  EXPECT_EQ(d->尾巴路径(), "武器/龙之丽丽/龙之丽丽黑尾巴");
}

TEST_F(DragonLiliTest, EachTailPieceStandsWhereTheTailPointWasTwentyFramesPerPieceAgo) {
  auto* w = Lili(false);
  龙之丽丽子弹* d = w->发射一把剑(0);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->子龙.size(), 5u);
  std::vector<eng::Vec2> path;
  // 130 frames cover the longest look back: the fifth piece trails by 80 frames, so it is compared
  // with path[49].
  for (int f = 0; f < 130 && !d->已经销毁; ++f) {
    Frames(1);
    path.push_back(d->尾巴点().position());
  }
  ASSERT_FALSE(d->已经销毁);
  // The dragon keeps only as much history as its pieces need, 20 points for each of the five plus
  // one.
  EXPECT_LE(d->V3s.size(), 20u * 5 + 1);
  for (size_t k = 0; k < d->子龙.size(); ++k) {
    const eng::Vec2 want = path[path.size() - 1 - 20 * k];
    EXPECT_LT((d->子龙[k]->transform().position() - want).Length(), 1e-3f) << k;
    EXPECT_TRUE(d->子龙[k]->gameObject()->activeSelf()) << k;
  }
  d->销毁();
  for (auto& p : d->子龙) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(DragonLiliTest, AfterHittingItsTargetsCarriageADragonNeverAimsAtThatCarriage) {
  龙头* head = Dragon({1000000, 1000000});
  车厢* a = head->龙龙车厢.at(0);
  auto* w = Lili(false);
  龙之丽丽子弹* d = w->发射一把剑(0);
  d->目标 = a->All小怪.at(0);
  d->子弹打中我(a->All小怪.at(0), a);
  EXPECT_EQ(d->禁止目标, a->唯一ID);
  EXPECT_EQ(d->目标.Get(), nullptr);
  // Repeated because a single pick could avoid the forbidden carriage by chance.
  for (int i = 0; i < 30; ++i) {
    d->寻找目标();
    ASSERT_NE(d->目标.Get(), nullptr);
    EXPECT_NE(d->目标->车厢归属, a);
  }
  // With only that carriage left it finds nothing on it to aim at.
  龙头* lone = Dragon({1000000});
  // Replaces the battle's list of heads, so that the two-carriage dragon offers no other target.
  battle->all龙头 = {lone};
  d->禁止目标 = lone->龙龙车厢.at(0)->唯一ID;
  for (int i = 0; i < 10; ++i) {
    d->寻找目标();
    const 小怪列车* t = d->目标.Get();
    EXPECT_TRUE(!t || t->车厢归属 != lone->龙龙车厢.at(0));
  }
}

TEST_F(DragonLiliTest, AFirstHitSplitsIntoSmallerDragonsThatEndWithTheirParent) {
  龙头* head = Dragon({1000000, 1000000});
  车厢* a = head->龙龙车厢.at(0);
  auto* w = Lili(false);
  龙之丽丽子弹* d = w->发射一把剑(0);
  d->分裂数量 = 3;
  d->攻击 = 100;
  d->子弹打中我(a->All小怪.at(0), a);
  ASSERT_EQ(d->子龙丽丽s.size(), 3u);
  for (auto& [ref, id] : d->子龙丽丽s) {
    ASSERT_TRUE(ref);
    // The parent's 100 is shared among three dragons in whole numbers, which leaves 33 each.
    EXPECT_EQ(ref->攻击, 33);
    EXPECT_TRUE(ref->小龙);
    EXPECT_NEAR(ref->transform().localScale().x, d->transform().localScale().x * 0.7f, 1e-4f);
  }
  // The second contact must not split again; the four live dragons below are the parent and its
  // three.
  d->子弹打中我(a->All小怪.at(1), a);
  EXPECT_EQ(d->子龙丽丽s.size(), 3u);
  EXPECT_EQ(Live<龙之丽丽子弹>(w).size(), 4u);
  // Small dragons keep no clock of their own.
  Frames(Sec(w->龙飞行时间) + 2);
  EXPECT_TRUE(Live<龙之丽丽子弹>(w).empty());
}

TEST_F(DragonLiliTest, BlackDragonsBurnOnceAndRefreshTheRunningBurn) {
  龙头* head = Dragon({1000000});
  车厢* a = head->龙龙车厢.at(0);
  auto* w = Lili(false);
  w->添加词条(Row(800007));
  龙之丽丽子弹* d = w->发射一把剑(0);
  d->子弹打中我(a->All小怪.at(0), a);
  auto burns = a->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->buff名, "龙之力黑炎");
  EXPECT_EQ(burns[0]->伤害, w->Get黑龙灼烧伤害());
  EXPECT_FLOAT_EQ(burns[0]->持续几秒, 3.f);
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, d->攻击间隔);
  Frames(Sec(1));
  d->子弹打中我(a->All小怪.at(1), a);
  burns = a->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  // Without the refresh the timer would stand near 1 s. The single buff in the list shows that the
  // second hit did not stack another one.
  EXPECT_LT(burns[0]->cur计时, 0.1f);
}

TEST_F(DragonLiliTest, AVolleyReleasesItsDragonsAQuarterSecondApartAndWaitsUntilTheyEnd) {
  auto* w = Lili();
  w->固定一次发射数量 = 3;
  w->龙飞行时间 = 1;
  Frames(2);
  EXPECT_EQ(Live<龙之丽丽子弹>(w).size(), 1u);
  // The releases fall at about 0, 0.25 and 0.5 s. The flight time of 1 s keeps the first dragon
  // alive until the third is out.
  Frames(Sec(0.5f));
  EXPECT_EQ(Live<龙之丽丽子弹>(w).size(), 3u);
  EXPECT_EQ(shots.size(), 1u);
  Frames(Sec(1.2f));
  EXPECT_TRUE(Live<龙之丽丽子弹>(w).empty());
  // One shot line stands for the whole volley, and no second volley has started while dragons were
  // out.
  EXPECT_EQ(shots.size(), 1u);
}

TEST_F(DragonLiliTest, TheOlderDragonFlipsItsPictureWithSlackAndEndsThroughItsWeapon) {
  龙之力 w;
  w.Init(hero, 8000);
  龙之力子弹* d = w.发射一把剑(0);
  ASSERT_NE(d, nullptr);
  d->转向偏移 = 10;
  eng::RectTransform* pic = d->动画形象.Get(d);
  ASSERT_NE(pic, nullptr);
  struct Step {
    float z;
    bool left;
  };
  // Facing right: turning past -10 (or past 190) faces left; back past 10
  // (or below -190) faces right again; within the slack nothing changes.
  for (const Step s : {Step{-5, false}, Step{-20, true}, Step{5, true}, Step{20, false}, Step{185, false},
                       Step{200, true}, Step{-200, false}}) {
    // The steps share the dragon's facing, so their order matters: 5 stays left because it follows
    // -20 and does not get past 10, and 185 stays right because it falls short of 190.
    d->检查动画形象方向(s.z);
    EXPECT_EQ(d->cur向左, s.left) << s.z;
    EXPECT_FLOAT_EQ(pic->localScale().x, s.left ? -1.f : 1.f) << s.z;
  }
  // Its flight ends through the weapon's callback.
  d->冷却时间 = 0.2f;
  Frames(Sec(0.2f) + 2);
  EXPECT_TRUE(d->已经销毁);
  EXPECT_TRUE(w.Get流落在外() == 0);
}

TEST_F(DragonLiliTest, TheOlderDragonBurnsWithoutTheElementCounter) {
  龙头* head = Dragon({1000000});
  车厢* a = head->龙龙车厢.at(0);
  龙之力 w;
  w.Init(hero, 8000);
  // A real element instead of the neutral one, so that the zero 克制 below cannot be explained by a
  // neutral weapon.
  w.属性 = 属性::水;
  w.添加词条(Row(800007));
  龙之力子弹* d = w.发射一把剑(0);
  ASSERT_NE(d->携带火焰特效.Get(d), nullptr);
  d->子弹打中我(a->All小怪.at(0), a);
  auto burns = a->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->伤害, w.Get黑龙灼烧伤害());
  EXPECT_EQ(burns[0]->克制, 0);
}

}  // namespace
