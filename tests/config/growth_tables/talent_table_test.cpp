/*
 * Checks the talent table: which talents are lit up to an id, what they add, how they are worded
 * and which ones lie near a threshold. Rows are built by one helper and the queries are made on a
 * small table or on single rows. Plain and localised wording are compared side by side, as both
 * come from the same type, amount and quality.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "tests/config/support/ConfigTest.h"

namespace {

std::shared_ptr<天赋Data> Talent(int id, 天赋类型 type, float amount, int quality = 0, const std::string& title = "T",
                                int threshold = 0) {
  auto r = std::make_shared<天赋Data>();
  r->Id = id;
  r->Type = type;
  r->参数1 = amount;
  r->参数2 = quality;
  r->标题 = title;
  r->所需金币 = threshold;
  return r;
}

std::vector<int> Ids(const std::vector<天赋配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Id);
  return out;
}

class TalentTableTest : public test::ConfigTest {};

TEST_F(TalentTableTest, LitTalentsSumStatsAndKeepLatestTotals) {
  using T = 天赋类型;
  using S = 玩家常用属性;
  auto t = Table<天赋配置>({Talent(1, T::攻击力, 10), Talent(2, T::关卡产出金币, 0.05f), Talent(3, T::攻击力, 15),
                            Talent(4, T::关卡产出碎片, 0.1f, 0), Talent(5, T::关卡产出金币, 0.1f),
                            Talent(6, T::关卡产出碎片, 0.2f, 1), Talent(7, T::生命, 50)});
  auto [none, noRows] = t->GetAll天赋获得(0);
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(noRows.empty());
  // Ids up to 6 are lit, so attack is 10 + 15 = 25 and the health talent 7 stays out. Stat talents
  // go into the map, drop talents into the row list.
  auto [stats, rows] = t->GetAll天赋获得(6);
  EXPECT_EQ(stats, (std::map<S, float>{{S::攻击, 25}}));
  // The later gold talent replaces the earlier one in its place; fragment talents of two qualities both stay.
  EXPECT_EQ(Ids(rows), (std::vector<int>{5, 4, 6}));

  // The pair is the talent reached and the one after it; each end of the table leaves one side
  // null.
  EXPECT_EQ(t->GetNext天赋(7).first->Id, 7);
  EXPECT_EQ(t->GetNext天赋(7).second, nullptr);
  EXPECT_EQ(t->GetNext天赋(0).first, nullptr);
  EXPECT_EQ(t->GetNext天赋(0).second->Id, 1);
}

TEST_F(TalentTableTest, Texts) {
  using T = 天赋类型;
  struct Case {
    T type;
    float amount;
    int quality;
    std::string text;
    多语言文本 localised;
  };
  // The type decides sign, number format and whether the title is used: 0.05 of 技能CD becomes
  // "-5.0%", while 关卡产出碎片 ignores the title and names quality 2 as 紫色.
  const std::vector<Case> cases = {
      {T::攻击力, 10, 0, "攻击+10", {"攻击+{0}", {"10"}}},
      {T::词条刷新, 1, 0, "攻击+1", {"攻击+{0}", {"1"}}},
      {T::技能CD, 0.05f, 0, "攻击-5.0%", {"攻击-{0}", {"5.0%"}}},
      {T::关卡产出金币, 0.1f, 0, "攻击+10.0%", {"攻击+{0}", {"10.0%"}}},
      {T::关卡产出碎片, 0.1f, 2, "关卡产出紫色卡片数量+10.0%", {"关卡产出{0}卡片数量+{1}", {"紫色", "10.0%"}}},
      {T::复活词条, 1, 0, "攻击", {"攻击", {}}},
  };
  for (const auto& c : cases) {
    auto r = Talent(1, c.type, c.amount, c.quality, "攻击");
    EXPECT_EQ(r->Get内容(), c.text) << cfg::EnumText(c.type);
    EXPECT_EQ(r->Get多语言内容(), c.localised) << cfg::EnumText(c.type);
  }
  // Amounts are summed, 5% + 10%, and the title comes from the first row.
  EXPECT_EQ(天赋配置::Get内容合成({Talent(1, T::技能CD, 0.05f, 0, "冷却"), Talent(4, T::技能CD, 0.1f)}),
            (多语言文本{"冷却-{0}", {"15.0%"}}));
  // A copy does not keep the id of its source row.
  EXPECT_EQ(Talent(3, T::生命, 1)->Copy().Id, -1);
}

TEST_F(TalentTableTest, NearbyTalentByThreshold) {
  using T = 天赋类型;
  auto t = Table<天赋配置>({Talent(1, T::攻击力, 1, 0, "", 100), Talent(2, T::攻击力, 1, 0, "", 200),
                            Talent(3, T::攻击力, 1, 0, "", 300)});
  auto ids = [](const std::tuple<天赋配置::行, 天赋配置::行, int>& r) {
    // Null becomes 0, an id that no row here has.
    auto id = [](const 天赋配置::行& x) { return x ? x->Id : 0; };
    return std::vector<int>{id(std::get<0>(r)), id(std::get<1>(r)), std::get<2>(r)};
  };
  // The last number places the value against the pair: -1 below both thresholds, 0 between them, 1
  // when the upper one is reached, as 300 does with rows 2 and 3.
  EXPECT_EQ(ids(t->Get附近的天赋(50)), (std::vector<int>{1, 2, -1}));
  EXPECT_EQ(ids(t->Get附近的天赋(250)), (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(ids(t->Get附近的天赋(300)), (std::vector<int>{2, 3, 1}));
}

}  // namespace
