/*
 * Plays level 1040 to its win and checks that the carriages all died, that both dragons are gone
 * and that the pool got back what the battle took. The fixture is built inside a plain TEST, so
 * Run calls SetUp and TearDown itself. Kills are checked twice, by the battle's counter and by the
 * death lines in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "core/object_pool/ResourceHelp.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

// A headless battle in which the test deals the blows: every carriage on
// the path takes 250 a frame until the level is won.
TEST(KillEveryDragonTest, EveryCarriageDiesEveryDragonIsRecycledAndThePoolIsWhole) {
  struct World : test::BattleTest {
    void TestBody() override {}
    void Run() {
      SetUp();
      auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
      auto settle = std::make_unique<test::SettlementStandIn>();
      test::SettlementStandIn* settled = settle.get();
      auto reg = eng::Seam<结算界面接口>::Install(std::move(settle));
      long hits = 0, deaths = 0;
      // hits and deaths are captured by reference, so the listener has to be stopped before Run
      // returns.
      战斗日志::监听([&](const std::string& l) {
        hits += l.find("\"type\":\"hit\"") != std::string::npos;
        deaths += l.find("\"type\":\"death\",\"what\":\"carriage\"") != std::string::npos;
      });
      战场管理* b = Battle();
      ResourceHelp* pool = ResourceHelp::Instance();
      const std::vector<std::string> keys = {"龙头",       "车厢",          "小怪列车",     "小怪携带", "龙尾",
                                             "透明龙尾",   "专属爆炸",      "专属大爆炸",   "path/第4章_1",
                                             "path/第4章_2"};
      std::vector<int> before;
      // The end is compared with these counts, not with zero, so objects already out before the
      // battle do no harm.
      for (const auto& k : keys) before.push_back(pool->在外数量(k));
      b->开始战场(1040).Forget();
      ASSERT_EQ(b->all龙头.size(), 2u);
      const int carriages = b->all车厢总数;
      int frames = 0;
      // An empty list of heads is not enough to stop, because the settlement comes only after its
      // delay.
      for (; frames < 20000 && (!b->all龙头.empty() || settled->normal.empty()); ++frames) {
        Frames(1);
        // Both loops run over copies, because a deadly blow can take carriages and heads out of
        // the battle's own lists.
        for (龙头* h : std::vector<龙头*>(b->all龙头))
          for (车厢* c : std::vector<车厢*>(h->龙龙车厢))
            if (c->携带车()) c->受伤(nullptr, 250, false, true, false, 0);
      }
      ASSERT_LT(frames, 20000);
      EXPECT_TRUE(b->all龙头.empty());
      EXPECT_EQ(b->车厢击杀数量, carriages);
      EXPECT_EQ(deaths, carriages);
      EXPECT_GT(hits, carriages);
      EXPECT_EQ(b->get进度().second, 100);
      EXPECT_EQ(settled->normal, (std::vector<bool>{true}));
      Frames(60);  // the last explosions end
      for (size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(pool->在外数量(keys[k]), before[k]) << keys[k];
      战斗日志::停止();
      TearDown();
    }
  };
  World w;
  w.Run();
}

}  // namespace
