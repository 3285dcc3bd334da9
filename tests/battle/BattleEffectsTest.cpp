#include <gtest/gtest.h>

#include <memory>

#include "battle/dragon/龙头.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/Animator.h"
#include "engine/util/Random.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"

namespace {

class BattleEffectsTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    reg = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
    battle = Battle();
    battle->开始战场(1040).Forget();  // two dragons
  }
  eng::Seam<战场Ui接口>::Registration reg;
  战场管理* battle = nullptr;
};

TEST_F(BattleEffectsTest, ExplosionsOfOneKeyQueueAFifthOfASecondApart) {
  battle->大爆炸.Get(battle)->检查资源();
  ResourceHelp* pool = ResourceHelp::Instance();
  battle->排队大爆炸({0, 0}, 7).Forget();
  battle->排队大爆炸({1, 0}, 7).Forget();
  battle->排队大爆炸({2, 0}, 7).Forget();
  battle->排队大爆炸({3, 0}, 8).Forget();  // another key: at once
  EXPECT_EQ(pool->在外数量("专属大爆炸"), 2);
  EXPECT_EQ(battle->大爆炸排全队[7].size(), 2u);
  // 0.2 s is 12 frames, so 13 land just past it.
  Frames(13);
  EXPECT_EQ(battle->大爆炸排全队[7].size(), 1u) << "the second at 0.2 s";
  // A paused game holds the queue.
  Common::控制时间倍数(0);
  // Unpaused, 30 frames would be 0.5 s, enough to release the last one, so an unchanged count
  // shows that the queue waits on game time.
  Frames(30);
  EXPECT_EQ(battle->大爆炸排全队[7].size(), 1u);
  Common::控制时间倍数(1);
  Frames(13);
  EXPECT_TRUE(battle->大爆炸排全队[7].empty()) << "the third at 0.4 s";
  Frames(60);
  EXPECT_EQ(pool->在外数量("专属大爆炸"), 0) << "each copy goes back when its animation ends";
}

TEST_F(BattleEffectsTest, OverlappingSlowDownsEndWithTheFirst) {
  eng::Animator* overlay = battle->冰冻特效.Get(battle);
  ASSERT_NE(overlay, nullptr);
  battle->Set龙减速并还原(2).Forget();
  Frames(1);
  EXPECT_TRUE(battle->龙减速);
  EXPECT_TRUE(overlay->GetBool("冰冻"));
  Frames(59);
  battle->Set龙减速并还原(2).Forget();
  // 1 + 59 + 62 frames put this about 2.03 s after the first call but only 1.03 s after the
  // second; a timer restarted by the second call would still be running.
  Frames(62);
  EXPECT_FALSE(battle->龙减速) << "off 2 s after the first call";
  EXPECT_FALSE(overlay->GetBool("冰冻"));
}

TEST_F(BattleEffectsTest, TheRandomRageDrawsOncePerCall) {
  for (uint64_t seed = 1; seed < 30; ++seed) {
    ctx().random().InitState(seed);
    const int r = ctx().random().Range(0, 100);
    // Seeding again lets 随机加速 draw the number just read into r, and that one draw has to decide
    // for all the heads together.
    ctx().random().InitState(seed);
    for (龙头* h : battle->all龙头) h->龙头速度计算.clear();
    battle->随机加速();
    for (龙头* h : battle->all龙头) {
      ASSERT_EQ(h->龙头速度计算.size(), r >= 51 ? 1u : 0u) << r;
      if (r >= 51) {
        EXPECT_EQ(h->龙头速度计算[0].t1, "暴怒");
        EXPECT_FLOAT_EQ(h->龙头速度计算[0].t2, 1);
      }
    }
  }
}

TEST_F(BattleEffectsTest, AnElementChangeReachesEveryDragon) {
  battle->修改龙头属性(属性::水);
  for (龙头* h : battle->all龙头) EXPECT_EQ(h->龙配置->属性, 属性::水);
}

TEST_F(BattleEffectsTest, TheOverlayFollowsTheHeadsStates) {
  using S = 龙头::龙头状态;
  龙头* a = battle->all龙头[0];
  龙头* b = battle->all龙头[1];
  a->Set龙头状态(S::加速, 2);
  b->Set龙头状态(S::减速, 0.5f);
  battle->一头龙申请状态(static_cast<int>(S::减速), b->第n条龙);
  EXPECT_FALSE(battle->龙减速) << "another head is raging";
  a->Set龙头状态(S::正常, 1);
  battle->一头龙申请状态(static_cast<int>(S::正常), a->第n条龙);
  EXPECT_TRUE(battle->龙减速) << "none raging, one slowed";
}

}  // namespace
