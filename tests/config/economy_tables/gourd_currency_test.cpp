/*
 * Checks the gourd cycle and the currency table on small hand-made rows, then on the shipped
 * tables. A gourd lookup gets the total spirit and the number of gourds taken, strips the cost of
 * the full cycles and of the gourds taken since, and writes the rest into one state object. Taking
 * a gourd moves that same object on and reports id and cost to the player record, whose callbacks
 * the fixtures replace with lambdas that work on their own fields. The shipped tables have to be
 * loaded before their instances are read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/economy_tables/葫芦配置.h"
#include "config/economy_tables/货币配置.h"
#include "config/level_tables/奖励配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/table_format/全部表格.h"
#include "tests/config/support/ConfigTest.h"

namespace {

std::shared_ptr<葫芦Data> Gourd(int id, int cost) {
  auto r = std::make_shared<葫芦Data>();
  r->Id = id;
  r->获取条件值 = cost;
  return r;
}

// Costs 10, 20 and 30 (a cycle of 60), then a gourd outside the cycle.
class GourdTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    玩家().消耗灵气获得宝箱 = [this](int id, int cost) { taken.emplace_back(id, cost); };
  }
  // A member initializer, so this table is built before SetUp runs. The cost of 0 is what keeps
  // gourd 4 out of the cycle.
  std::shared_ptr<葫芦配置> gourds = Table<葫芦配置>({Gourd(1, 10), Gourd(2, 20), Gourd(3, 30), Gourd(4, 0)});
  std::vector<std::pair<int, int>> taken;
};

TEST_F(GourdTest, CycleStateFromSpiritAndGourdsTaken) {
  struct Case {
    int spirit, count;
    int next, gathered, need;
    const char* error;  // the log line, or ""
  };
  // Take 95 spirit and 5 gourds: 5 / 3 is one full cycle, 95 - 60 = 35, and less 10 and 20 for
  // gourds 1 and 2 that leaves 5 toward gourd 3.
  const std::vector<Case> cases = {
      {0, 0, 1, 0, 10, ""},
      {35, 0, 1, 35, 10, ""},
      {75, 4, 2, 5, 20, ""},    // one full cycle (60), then gourd 1 (10): 5 toward gourd 2
      {60, 3, 1, 0, 10, ""},
      {95, 5, 3, 5, 30, ""},
      {50, 3, 1, 50, 10, "灵气总值不对经50<3"},  // less than the full cycles taken: 50 mod 60
      // 5 left after the full cycle pays neither gourd 1 nor gourd 2: each logged ("2", then s and n), s clamped to 0.
      {65, 5, 3, 0, 30, "灵气总值不对经20<5"},
      {7, -2, 1, 7, 10, ""},    // a negative count reads as none taken
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.spirit) + " " + std::to_string(c.count));
    // A fresh capture per row, so a line logged for one case cannot satisfy or spoil the next.
    eng::LogCapture log;
    下个葫芦情况* s = gourds->Get下一个葫芦(c.spirit, c.count);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->next->Id, c.next);
    EXPECT_EQ(s->灵气, c.gathered);
    EXPECT_EQ(s->need灵气, c.need);
    if (*c.error) EXPECT_TRUE(log.ContainsSubstring(c.error)) << ::testing::PrintToString(log.Lines());
    else EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
  }
}

TEST_F(GourdTest, TakingAGourdRecordsItAndMovesTheSharedState) {
  下个葫芦情况* kept = gourds->Get下一个葫芦(45, 1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->next->Id, 2);
  EXPECT_EQ(kept->灵气, 35);
  // The call gets a count but no spirit: 35 - 20 = 15 builds on the state that the lookup above
  // left behind.
  gourds->获取葫芦宝箱奖励(1);
  EXPECT_EQ(taken, (std::vector<std::pair<int, int>>{{2, 20}}));
  EXPECT_EQ(kept->next->Id, 3) << "every call works on the one state object";
  EXPECT_EQ(kept->灵气, 15);
  EXPECT_EQ(kept->need灵气, 30);
  gourds->获取葫芦宝箱奖励(2);
  EXPECT_EQ(taken.back(), (std::pair<int, int>{3, 30}));
  EXPECT_EQ(kept->next->Id, 1) << "after the last gourd of the cycle the first comes again";
  EXPECT_EQ(gourds->Get下一个葫芦(0, 0), kept);

  // Without a cost above 0 the cycle has no gourds: the lookup logs and returns null, the take
  // logs and skips the callback, so taken keeps its two earlier entries.
  auto broken = Table<葫芦配置>({Gourd(1, 0), Gourd(2, -5)});
  eng::LogCapture log;
  EXPECT_EQ(broken->Get下一个葫芦(100, 0), nullptr);
  broken->获取葫芦宝箱奖励(0);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"配置不对", "配置不对"}));
  EXPECT_EQ(taken.size(), 2u);
}

class CurrencyTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    auto& record = 玩家();
    record.有货币条目 = [this](int key) { return entries.count(key) > 0; };
    // The counter reveals a write even where the map would look the same afterwards.
    record.追加货币条目 = [this](int key, int amount) { entries[key] = amount, ++appended; };
  }
  std::map<int, int> entries;
  int appended = 0;
};

TEST_F(CurrencyTest, StaminaEntryIsGivenOnlyWhenMissing) {
  auto row = std::make_shared<货币Data>();
  row->Id = 2, row->名字 = "体力", row->上限 = 30;
  auto currencies = Table<货币配置>({row});
  EXPECT_EQ(currencies->Get上限(货币枚举::体力), 30);
  EXPECT_EQ(currencies->Get上限(货币枚举::金币), 0);

  entries = {{2, 0}};
  currencies->检查体力();
  EXPECT_EQ(entries.at(2), 0) << "an existing entry stays, even at 0";
  // Another currency's entry does not stand in for stamina: key 2 is missing, so the cap of 30 is
  // given.
  entries = {{0, 100}};
  currencies->检查体力();
  EXPECT_EQ(entries.at(2), 30);
  EXPECT_EQ(appended, 1);

  entries = {};
  Table<货币配置>({})->检查体力();
  EXPECT_TRUE(entries.empty()) << "no stamina row, nothing given";
}

class ShippedGourdCurrencyTest : public test::ConfigTest {};

TEST_F(ShippedGourdCurrencyTest, GreenGourdStaminaCapAndGourdRewards) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* gourds = 葫芦配置::Instance();
  auto* currencies = 货币配置::Instance();
  auto* rewards = 奖励配置::Instance();
  ASSERT_TRUE(gourds && currencies && rewards);
  EXPECT_EQ(currencies->Get上限(货币枚举::体力), 30) << "new players start with a full bar of 30";
  for (const auto& [value, name] : cfg::EnumInfo<货币枚举>::members) EXPECT_NE(currencies->Get货币(value), nullptr) << name;
  auto rows = gourds->GetData();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0]->名字, "绿葫芦");
  EXPECT_EQ(rows[0]->数量上限, 66) << "the green-gourd timer's cap";
  for (const auto& g : rows) EXPECT_FALSE(rewards->Get奖励数据(g->奖励).empty()) << g->Id;
  // A full cycle of spirit brings the cycle back to its first gourd.
  int k = gourds->循环数量();
  ASSERT_GT(k, 0);
  // Same situation as 60 spirit and 3 gourds in the small table: the price of the cycle is used up
  // exactly.
  EXPECT_EQ(gourds->Get下一个葫芦(gourds->循环总价(), k)->next->Id, 1);
  EXPECT_EQ(gourds->Get下一个葫芦(gourds->循环总价(), k)->灵气, 0);
}

}  // namespace
