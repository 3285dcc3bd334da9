/*
 * Checks what rides on a dragon's segments: how a chest text chooses the load, how the hit points
 * are shown, how a rider follows its segment, and what recycling resets. A rider comes from the
 * battle, is filled by Set宝箱Up or 血量SetUp, and is then tied to a segment, which moves it and takes
 * it back when recycled.
 */
#include <gtest/gtest.h>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙尾.h"
#include "battle/hero/小怪.h"
#include "battle/neighbours/battle_ui/Comp暴血.h"
#include "config/misc_tables/小怪配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/BattleTest.h"

namespace {

class RiderTest : public test::BattleTest {
 protected:
  // The base set-up has to come first, since the battle is created on top of it.
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
  }
  列车携带* Rider() { return battle->Get列车携带(battle->龙节点(0), nullptr); }
  战场管理* battle = nullptr;
};

TEST_F(RiderTest, TheChestTextDecidesWhatItCarries) {
  struct Case {
    std::string text;
    bool carries;
    宝箱类型 kind;
    bool picture;
    bool minion;
  };
  const Case cases[] = {
      {"", false, 宝箱类型::高级宝箱, false, false},
      {"初级宝箱", true, 宝箱类型::初级宝箱, true, false},
      {"同色宝箱", true, 宝箱类型::同色宝箱, true, false},
      {"5", true, 宝箱类型::混沌宝箱, false, false},         // a member's number
      {"大宝箱", true, 宝箱类型::高级宝箱, false, false},    // no member: 高级宝箱
      {"小怪1000", true, 宝箱类型::小怪, false, true},
      {"小怪12", true, 宝箱类型::小怪, false, false},  // no such minion row: no figure rides
  };
  eng::LogCapture log;
  for (const Case& c : cases) {
    列车携带* r = Rider();
    r->Set宝箱Up(c.text);
    EXPECT_EQ(r->有宝箱, c.carries) << c.text;
    // An empty text and an unknown one both leave 高级宝箱 here, so the kind alone does not tell
    // whether anything is carried; 有宝箱 does.
    EXPECT_EQ(r->宝箱类型, c.kind) << c.text;
    // The picture is hidden by its alpha, not by turning its object off.
    EXPECT_EQ(r->宝箱图片.Get(r)->color().a > 0, c.picture) << c.text;
    小怪* m = r->小怪.Get(r);
    EXPECT_EQ(m->gameObject()->activeSelf(), c.minion) << c.text;
    if (c.text == "小怪1000") {
      ASSERT_NE(m->配置, nullptr);
      EXPECT_EQ(m->配置->Id, 1000);
    }
    if (c.text == "小怪12") {
      EXPECT_TRUE(log.Contains("找不到改小怪12"));
    }
    r->回收();
  }
}

TEST_F(RiderTest, AMinionTextWithoutANumberKeepsTheKind) {
  列车携带* r = Rider();
  r->Set宝箱Up("初级宝箱");
  eng::LogCapture log;
  // With no number to read, the kind set before stays. This differs from 小怪12 above, where the
  // number is read and the kind becomes 小怪 although no row is found.
  r->小怪SetUp("小怪abc");
  EXPECT_TRUE(log.Contains("找不到改小怪abc"));
  EXPECT_EQ(r->宝箱类型, 宝箱类型::初级宝箱);
}

TEST_F(RiderTest, TheNumberShowsTheHitPointsFromZeroUp) {
  列车携带* r = Rider();
  r->血量SetUp(300);
  EXPECT_EQ(r->显示的生命(), 300);
  r->更新血量(120, true);
  EXPECT_EQ(r->显示的生命(), 120);
  // Values below zero are shown as 0, so a blow larger than the remaining hit points never gives a
  // negative number.
  r->更新血量(-5, false);
  EXPECT_EQ(r->显示的生命(), 0) << "shown as the miss picture";
  EXPECT_TRUE(r->生命显示.Get(r)->miss图.Get(r->生命显示.Get(r))->activeSelf());
  // An anchor scaled to nothing ignores updates.
  r->生命显示点.Get(r)->transform().set_localScale({0, 0});
  r->更新血量(77, false);
  // Still the 0 from the update before, not 77.
  EXPECT_EQ(r->显示的生命(), 0);
}

TEST_F(RiderTest, ARiderWaitsOffThePathWithItsSegment) {
  auto* seg = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", battle->列车模版.Get(battle), battle->龙节点(0), false);
  列车携带* r = Rider();
  seg->列车携带 = r;
  seg->curIndex = 0;
  seg->列车携带跟随();
  EXPECT_FALSE(r->是否有携带()) << "hidden while its segment has not entered the path";
  seg->curIndex = 3;
  // The segment is placed before the rider follows, because the rider takes over the position its
  // segment has at that moment.
  seg->列车跟上({40, 50}, 0, {0, 0});
  seg->列车携带跟随();
  EXPECT_TRUE(r->是否有携带());
  EXPECT_NEAR(r->transform().position().x, seg->transform().position().x, 1e-4f);
  EXPECT_NEAR(r->transform().position().y, seg->transform().position().y, 1e-4f);
  // Recycling the segment takes the rider back too.
  seg->回收();
  EXPECT_EQ(seg->列车携带, nullptr);
  // The only rider taken in this test is back, so none may be counted as out.
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("小怪携带"), 0);
}

TEST_F(RiderTest, RecyclingKeepsATailsLookAndResetsABodys) {
  auto* seg = ResourceHelp::Instance()->F创建<小怪列车>("小怪列车", battle->列车模版.Get(battle), battle->龙节点(0), false);
  auto* tail = ResourceHelp::Instance()->F创建<龙尾>("龙尾", battle->base车尾.Get(battle), battle->龙节点(0), false);
  // The tail is cast to its base so that one list can hold both, and both are recycled through the
  // same base pointer.
  for (小怪列车* s : {seg, static_cast<小怪列车*>(tail)}) {
    // Values other than the reset ones are set first; otherwise a reset and an untouched field
    // would look alike.
    s->bodyIndex = 3;
    s->curState = LoongState::生气;
    s->回收();
  }
  EXPECT_EQ(seg->bodyIndex, 0);
  EXPECT_EQ(seg->curState, LoongState::普通);
  EXPECT_EQ(tail->bodyIndex, 3);
  EXPECT_EQ(tail->curState, LoongState::生气);
}

}  // namespace
