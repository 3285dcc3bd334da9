/*
 * Drives weapon 22000 through the shared fixture, which supplies the battle, the hero and the
 * affix rows. Bullets come either from running frames or from calling the weapon's firing methods
 * directly; the hits are then delivered by hand and the bullets still out are counted through
 * Live. Tests that fire by hand first turn off hero->发射子弹, so the hero's own volleys don't disturb
 * those counts. Frames are taken as sixtieths of a second wherever a wait is worked out from
 * seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/雷霆之力子弹.h"
#include "weapons/families2/龙卷风.h"
#include "weapons/families2/龙卷风子弹.h"
#include "weapons/families2/龙卷风黑子弹.h"

namespace {

class TornadoTest : public test::FamilyTest {
 protected:
  龙卷风* Tornado() {
    auto* w = Weapon<龙卷风>(22000);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Each carriage gets 1000000 health, so the few hits a test deals don't finish it off.
  龙头* Head(int cars = 2) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int i = 0; i < cars; ++i) rows.push_back(test::CarRow(1000000));
    return test::LaidOutHead(b, rows, 3);
  }
  // A hit takes a segment together with its carriage, so pass the same k here and to 龙龙车厢; k must
  // be below the number of cars.
  static 小怪列车* Seg(龙头* h, int k) { return h->龙龙车厢[static_cast<size_t>(k)]->All小怪.front(); }
};

TEST_F(TornadoTest, WithNoDragonAVolleySendsNothing) {
  龙卷风* w = Tornado();
  Frames(30);
  EXPECT_TRUE(Live<子弹>(w).empty());
}

TEST_F(TornadoTest, AVolleyAimsEachWhirlwindAtASegmentAndPassesOverSegmentsGoneMeanwhile) {
  龙头* h = Head();
  龙卷风* w = Tornado();
  // Three are due but only one is out after the first frame, which leaves two that still have to
  // look for a target.
  w->固定一次发射数量 = 3;
  Frames(1);
  auto first = Live<龙卷风子弹>(w);
  ASSERT_EQ(first.size(), 1u);
  龙卷风子弹* a = first.front();
  ASSERT_TRUE(a->目标);
  const float want = Common::朝向目标的角度(a->目标->transform().position(), hero->transform().position());
  EXPECT_NEAR(a->transform().localRotation(), want, 0.01f);
  EXPECT_EQ(a->穿透, 999999);
  // Every segment leaves the field before the next whirlwind: the rest of
  // the volley finds nothing to aim at.
  for (小怪列车* s : h->all列车s) s->gameObject()->SetActive(false);
  Frames(60);
  EXPECT_EQ(Live<龙卷风子弹>(w).size(), 1u);
}

TEST_F(TornadoTest, AHitSplitsIntoSmallWhirlwindsThatDoNotSplitAgain) {
  龙头* h = Head();
  龙卷风* w = Tornado();
  hero->发射子弹 = false;
  w->词条效果[词条枚举::真气分裂] = 3;
  w->添加词条(Affix(2200007, 22000, 50));
  龙卷风子弹* a = w->发射一把剑();
  ASSERT_NE(a, nullptr);
  w->不可继承子子弹词条(a);
  EXPECT_EQ(a->分裂数量, 3);
  a->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  auto all = Live<龙卷风子弹>(w);
  // The whirlwind that hit stays in the list beside its three children: 1 + 3 = 4.
  ASSERT_EQ(all.size(), 4u);
  for (龙卷风子弹* s : all) {
    if (s == a) continue;
    EXPECT_EQ(s->攻击, static_cast<int>(0.5f * static_cast<float>(w->攻击力)));
    EXPECT_EQ(s->分裂数量, 0);
    EXPECT_EQ(s->gameObject()->name(), 龙卷风::Get反射子弹路径());
    s->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  }
  // Once split, a whirlwind does not split again.
  a->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  EXPECT_EQ(Live<龙卷风子弹>(w).size(), 4u);
}

TEST_F(TornadoTest, BlackWhirlwindsCallOneLightningAnIntervalAndCountTheDamageBonusTwice) {
  龙头* h = Head();
  龙卷风* w = Tornado();
  hero->发射子弹 = false;
  w->添加词条(Affix(2200010, 22000, 150, 100, 200));
  w->词条效果[词条枚举::真气伤害] = 20;
  EXPECT_TRUE(w->发动黑色龙卷风);
  龙卷风黑子弹* black = w->发射龙卷风黑子弹();
  ASSERT_NE(black, nullptr);
  // Its creation raised the attack by 真气伤害 once; the black factor raises it again.
  const int made = static_cast<int>(static_cast<float>(w->攻击力) * 1.2f);
  // The first raise is cut to an int before the second. With an attack of 101, made is 121 and the
  // result is 217; without that cut it would be 218.
  EXPECT_EQ(black->攻击, static_cast<int>(1.5f * static_cast<float>(made) * 1.2f));
  black->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  black->子弹打中我(Seg(h, 1), h->龙龙车厢[1]);
  auto strikes = Live<雷霆之力子弹>(w);
  ASSERT_EQ(strikes.size(), 1u);
  // Lightning counts the bonus once: an attack of 100 gives 2.0 × 100 × 1.2 = 240.
  EXPECT_EQ(strikes[0]->攻击, static_cast<int>(2.0f * static_cast<float>(w->攻击力) * 1.2f));
  EXPECT_EQ(strikes[0]->gameObject()->name(), 龙卷风::Get雷霆之力子弹路径());
  // After the interval the next hit calls another.
  black->呆多久 = 100;
  Frames(static_cast<int>(black->出现雷霆间隔 * 60) + 2);
  black->子弹打中我(Seg(h, 0), h->龙龙车厢[0]);
  EXPECT_GE(Live<雷霆之力子弹>(w).size(), 1u);
  EXPECT_TRUE(black->雷电冷却);
}

TEST_F(TornadoTest, ABlackWhirlwindRetargetsOnArrivalWithEvenOddsAndLivesItsTime) {
  Head();
  龙卷风* w = Tornado();
  hero->发射子弹 = false;
  龙卷风黑子弹* black = w->发射龙卷风黑子弹();
  ASSERT_NE(black, nullptr);
  int segments = 0, points = 0;
  for (int i = 0; i < 400; ++i) {
    black->更换目标();
    if (black->目标) ++segments;
    if (black->空地目标) ++points;
  }
  EXPECT_EQ(segments + points, 400);
  // Even odds over 400 draws give about 200 each with a standard deviation of 10, so 140 lies six
  // deviations below and chance alone practically never fails this.
  EXPECT_GT(segments, 140);
  EXPECT_GT(points, 140);
  // A goal within one step: it lands on it and takes a new one at once.
  black->目标 = nullptr;
  black->空地目标 = black->transform().position() + eng::Vec2{0.01f, 0};
  // Copied by value, because the step below may overwrite the point.
  const eng::Vec2 old = *black->空地目标;
  black->子弹运行();
  EXPECT_TRUE(black->目标 || (black->空地目标 && *black->空地目标 != old));
  Frames(static_cast<int>(black->呆多久 * 60) + 2);
  EXPECT_TRUE(black->已经销毁);
}

TEST_F(TornadoTest, AffixesSetTheSmallWhirlwindsAndTheBonuses) {
  龙卷风* w = Tornado();
  w->添加词条(Affix(2200008, 22000, 30, 20));
  EXPECT_EQ(w->词条(词条枚举::真气体积), 30);
  EXPECT_EQ(w->词条(词条枚举::真气伤害), 20);
  w->添加词条(Affix(2200009, 22000, 20));
  EXPECT_FLOAT_EQ(w->龙卷风伤害间隔, 0.8f);
  // The affix numbers are percentages: 150, 100 and 200 become 1.5, 1.0 and 2.0.
  w->添加词条(Affix(2200010, 22000, 150, 100, 200));
  EXPECT_FLOAT_EQ(w->雷霆巨力攻击力, 1.5f);
  EXPECT_FLOAT_EQ(w->落雷间隔, 1.0f);
  EXPECT_FLOAT_EQ(w->落雷伤害, 2.0f);
  for (int id : {2200007, 2200008, 2200009, 2200010}) {
    auto row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->词条类型, "专属") << id;
  }
}

}  // namespace
