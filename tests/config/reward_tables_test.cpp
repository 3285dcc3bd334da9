#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/level_tables/关卡结算奖励.h"
#include "config/level_tables/关卡配置.h"
#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/主角资源配置.h"
#include "config/misc_tables/挑战玩法数据.h"
#include "config/neighbours/奖励模拟接口.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// (kind, item, count, chance) of each row.
using Grant = std::tuple<奖励类型, int, int, int>;

// Flattens the shared rows into tuples, because comparing the rows themselves would compare
// pointers. Order is kept, and the tuple's operator== lets EXPECT_EQ check a whole list at once.
// The rows must not be null.
std::vector<Grant> Grants(const std::vector<奖励配置::行>& rows) {
  std::vector<Grant> out;
  for (const auto& r : rows) out.emplace_back(r->奖励类型, r->item, r->Count, r->概率);
  return out;
}

主角资源配置::行 Hero(int id, int unlock) {
  auto h = std::make_shared<主角资源Data>();
  h->Id = id;
  h->解锁 = unlock;
  return h;
}

class RewardTableTest : public test::ConfigTest {
 protected:
  // Settlement rows by id; heroes 100 and 200 open from chapter 0, 300 from chapter 3.
  void UseSettlement(std::vector<关卡结算Data> rows) {
    // Each row is copied into its own shared object, so a test's later changes to its local row do
    // not reach the table.
    std::vector<关卡结算奖励::行> shared;
    for (auto& r : rows) shared.push_back(std::make_shared<关卡结算Data>(r));
    settlement = Table<关卡结算奖励>(shared);
    // Both tables go into one call because Use replaces what the registry held; a second call
    // would not add to the first.
    Use({settlement, Table<主角资源配置>({Hero(100, 0), Hero(200, 0), Hero(300, 3)})});
  }
  std::shared_ptr<关卡结算奖励> settlement;
};

TEST_F(RewardTableTest, SettlementContentInOrderWithTheChanceOnGoldAndRed) {
  auto row = [](int id) {
    关卡结算Data r;
    r.id = id;
    return r;
  };
  关卡结算Data coins = row(1);
  coins.金币 = 120;
  coins.钻石 = 5;
  关卡结算Data gold = row(2);
  gold.金碎片 = 2;
  gold.概率 = 30;
  关卡结算Data purple = row(3);
  purple.紫碎片 = 2;
  purple.概率 = 30;
  关卡结算Data all = row(4);
  // Each reward field gets a different number, so two swapped fields or a changed order show up in
  // the comparison.
  all.金币 = 1, all.绿碎片 = 2, all.蓝碎片 = 3, all.紫碎片 = 4, all.金碎片 = 5, all.红碎片 = 6, all.概率 = 40;
  all.角色经验 = 7, all.装备碎片 = 8, all.体力 = 9, all.钻石 = 10;
  UseSettlement({coins, gold, purple, all});

  using K = 奖励类型;
  struct Case {
    int id;
    std::vector<Grant> grants;
  };
  // Fields left at zero give no entry: row 1 sets only 金币 and 钻石 and yields two grants. Row 4
  // fixes the order, which differs from the order of assignment above: 体力 (9) comes before 钻石
  // (10), and the fragments run from 绿碎片 as item 0 to 红碎片 as item 4.
  const std::vector<Case> cases = {
      {1, {{K::货币, 0, 120, 0}, {K::货币, 1, 5, 0}}},
      {2, {{K::随机武器碎片, 3, 2, 30}}},
      {3, {{K::随机武器碎片, 2, 2, 0}}},  // only gold and red carry the chance
      {4,
       {{K::货币, 0, 1, 0}, {K::货币, 2, 9, 0}, {K::货币, 1, 10, 0}, {K::随机武器碎片, 0, 2, 0},
        {K::随机武器碎片, 1, 3, 0}, {K::随机武器碎片, 2, 4, 0}, {K::随机武器碎片, 3, 5, 40},
        {K::随机武器碎片, 4, 6, 40}, {K::经验, 0, 7, 0}, {K::装备碎片, 0, 8, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Grants(settlement->Get奖励内容(c.id, 0, false)), c.grants);
  }
  // The capture has to exist before the lookup of the unknown id, or the message naming 99 would
  // be missed.
  eng::LogCapture log;
  EXPECT_TRUE(settlement->Get奖励内容(99, 1, false).empty());
  EXPECT_TRUE(log.ContainsSubstring("99"));
}

TEST_F(RewardTableTest, HeroFragmentsAreDrawnByWeightOrPreviewed) {
  关卡结算Data r;
  r.id = 1;
  // Two numbers per hero, in table order: hero 100 gets 1 or 3 fragments, hero 200 gets 2 or 4.
  // 换形概率 is paired the same way. The preview below shows the second number of each pair.
  r.换形 = {1, 3, 2, 4};
  r.换形概率 = {7, 3, 5, 5};
  UseSettlement({r});
  using K = 奖励类型;

  // Chapter 1: heroes 100 and 200 are open, and there are pairs for both.
  EXPECT_EQ(Grants(settlement->Get奖励内容(1, 1, true)),
            (std::vector<Grant>{{K::主角碎片, 100, 3, 0}, {K::主角碎片, 200, 4, 0}}));
  // A fixed seed makes the 4000 draws the same on each run, so the tolerance checks cannot fail by
  // chance now and then.
  ctx().random().InitState(20260305);
  std::map<int, int> first, second;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    auto rows = settlement->Get奖励内容(1, 1, false);
    // An ASSERT, since the two lines below index rows[0] and rows[1].
    ASSERT_EQ(rows.size(), 2u);
    ++first[rows[0]->Count];
    ++second[rows[1]->Count];
  }
  // r from 0 to 9: r <= 7 gives the first option (8 in 10), r <= 5 (6 in 10).
  EXPECT_EQ(first.size(), 2u);
  // This must come after the size check, because operator[] on a map inserts a missing key. The
  // margin of 0.03 is narrow enough to tell 8 in 10 from 7 in 10.
  EXPECT_NEAR(first[1] / double(draws), 0.8, 0.03);
  EXPECT_NEAR(second[2] / double(draws), 0.6, 0.03);
  EXPECT_EQ(first[1] + first[3], draws);
  EXPECT_EQ(second[2] + second[4], draws);

  // Chapter 3 opens hero 300 too, but the row has pairs for two heroes.
  EXPECT_EQ(Grants(settlement->Get奖励内容(1, 3, true)),
            (std::vector<Grant>{{K::主角碎片, 100, 3, 0}, {K::主角碎片, 200, 4, 0}, {K::主角碎片, 300, 1, 0}}));
  EXPECT_EQ(settlement->Get奖励内容(1, 3, false).size(), 2u) << "the third hero gets nothing in a draw";
  EXPECT_TRUE(settlement->Get奖励内容(1, 0, false).empty()) << "no chapter: no hero fragments";
}

TEST_F(RewardTableTest, RewardsByIdAreTheTablesOwnRows) {
  auto row = [](int id, int rewardId, 奖励类型 kind, int item, int count) {
    auto r = std::make_shared<奖励Data>();
    r->Id = id, r->奖励ID = rewardId, r->奖励类型 = kind, r->item = item, r->Count = count;
    return r;
  };
  auto rewards = Table<奖励配置>({row(1, 7, 奖励类型::货币, 0, 100), row(2, 8, 奖励类型::货币, 1, 5),
                                  row(3, 7, 奖励类型::随机武器碎片, 2, 3), row(4, 7, 奖励类型::装备碎片, 0, 4)});
  auto got = rewards->Get奖励数据(7);
  ASSERT_EQ(got.size(), 3u);
  // Compares pointers: the lookup hands out the table's own rows. Row 2 has reward id 8 and is
  // skipped, so the matches for 7 sit at positions 0, 2 and 3.
  EXPECT_EQ(got[0], rewards->GetData()[0]);
  EXPECT_EQ(got[1], rewards->GetData()[2]);
  EXPECT_EQ(got[2], rewards->GetData()[3]);
  EXPECT_TRUE(rewards->Get奖励数据(9).empty());

  // A preview draws the random fragments at once and copies the rest.
  struct 抽取 : 奖励模拟接口 {
    std::map<int, int> 模拟一次随机武器(武器品质枚举 q, int n) override {
      // Answers only for 紫色 and 3, so the preview gets weapons only if the row's item 2 was passed
      // on as that quality together with its count. The two map entries then become two 选定武器碎片
      // rows.
      return q == 武器品质枚举::紫色 && n == 3 ? std::map<int, int>{{3000, 2}, {5000, 1}} : std::map<int, int>{};
    }
    std::map<int, int> 模拟一次随机装备(int n) override { return std::map<int, int>{{7, n}}; }
  };
  auto sim = eng::Seam<奖励模拟接口>::Install(std::make_unique<抽取>());
  auto preview = rewards->预设奖励(7);
  using K = 奖励类型;
  EXPECT_EQ(Grants(preview), (std::vector<Grant>{{K::货币, 0, 100, 0},
                                                 {K::选定武器碎片, 3000, 2, 0},
                                                 {K::选定武器碎片, 5000, 1, 0},
                                                 {K::装备碎片, 7, 4, 0}}));
  EXPECT_NE(preview[0], got[0]) << "copied, not shared";
}

TEST_F(RewardTableTest, SettlementRowKnowsItsLevel) {
  auto level = std::make_shared<关卡Data>();
  level->关卡序号 = 31;
  level->难度 = "困难";
  level->奖励s = {310, 311, 312};
  level->扫荡奖励 = {309, 319, 329};
  Use({Table<关卡配置>({level})});
  关卡结算Data r;
  // Being listed in 扫荡奖励 is not enough: 319 leads to level 31, while 309 from the same list gives
  // 0, as does the unknown id 5. Only the first element names std::pair; the others take their
  // type from it.
  for (auto [id, key] : {std::pair{311, 31}, {319, 31}, {309, 0}, {5, 0}}) {
    r.id = id;
    EXPECT_EQ(r.归属关卡(), key) << id;
  }
}

TEST_F(RewardTableTest, DungeonClearReward) {
  auto d = std::make_shared<挑战玩法Data>();
  d->副本关卡 = 10000;
  d->钻石 = 50;
  d->金色碎片 = 2;
  d->金色碎片概率 = 30;
  d->指定武器 = 3000;
  d->武器转碎片个数 = 20;
  auto dungeons = Table<挑战玩法数据>({d});
  using K = 奖励类型;
  // The last number of the 指定武器 grant is 120 here but 20 in the row's own list checked next, so
  // the table's method and the row's method are not interchangeable.
  EXPECT_EQ(Grants(dungeons->Get奖励内容(10000)),
            (std::vector<Grant>{{K::货币, 1, 50, 0}, {K::随机武器碎片, 3, 2, 30}, {K::指定武器, 3000, 1, 120}}));
  EXPECT_EQ(std::get<3>(Grants(d->Get奖励内容()).back()), 20) << "the row's own list keeps the fragment count as is";
  EXPECT_TRUE(dungeons->Get奖励内容(20000).empty());
}

}  // namespace
