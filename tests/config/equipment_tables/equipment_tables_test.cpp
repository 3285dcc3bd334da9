/*
 * Checks equipment items, their upgrade lines and their set bonuses, first on small tables and
 * then on the shipped ones. An item names its set and its upgrade line; the line's rows give
 * stats, costs and affixes per level, and the set's rows give an affix for each number of worn
 * pieces. Questions about the player start from the worn list of id and level pairs, which the
 * fixture hands out through the player record. Those lookups go from one table to another, so the
 * tests put all the tables involved in place before calling them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/equipment_tables/装备套装配置.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/neighbours/美术资源接口.h"
#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/render/Sprites.h"
#include "tests/config/support/ConfigTest.h"

namespace {

using S = 玩家常用属性;
using K = 装备加成类型;

std::shared_ptr<装备配置Data> Item(int id, const std::string& set, int line, 武器品质枚举 q = 武器品质枚举::紫色) {
  auto r = std::make_shared<装备配置Data>();
  r->Id = id;
  r->套装 = set;
  r->养成 = line;
  r->品质 = q;
  // The icon name comes from the id, so the loading test can tell which item was asked for.
  r->IconGui = "图" + std::to_string(id);
  return r;
}

std::shared_ptr<装备养成Data> Level(int line, int level, int shown = 0, int unlock = 0, K kind = K::基础攻击,
                                   float value = 0, int pieces = 0) {
  auto r = std::make_shared<装备养成Data>();
  r->装备 = line;
  r->level = level;
  // The two numbers differ: level counts from 0, and 等级 is one higher unless a test passes its own
  // value.
  r->等级 = shown ? shown : level + 1;
  r->解锁词条 = unlock;
  r->加成类型 = kind;
  r->加成数值 = value;
  r->所需碎片 = pieces;
  return r;
}

std::shared_ptr<武器词条Data> Affix(int id, int owner, const std::string& kind = "类别攻击") {
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = owner;
  r->词条类型 = kind;
  r->品质 = "紫色";
  return r;
}

std::shared_ptr<套装Data> Bonus(const std::string& set, int pieces, int affix) {
  auto r = std::make_shared<套装Data>();
  r->装备套装 = set;
  r->套装数量 = pieces;
  r->套装词条 = affix;
  return r;
}

template <class Rows>
std::vector<int> Ids(const Rows& rows) {
  std::vector<int> out;
  // A null row shows as -1, so a gap in a list can be expected and checked by position.
  for (const auto& r : rows) out.push_back(r ? r->Id : -1);
  return out;
}

// The player wears `worn` (id, level), holds `pieces` fragments and the two currencies.
class EquipmentTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    auto& record = 玩家();
    record.已装备 = [this] { return worn; };
    // Pieces are counted per item id; the other two arguments do not matter to these tests.
    record.Get拥有装备数量 = [this](int id, int, bool) { return pieces.count(id) ? pieces.at(id) : 0; };
    // Any currency other than gold is answered with the jade amount.
    玩家().货币 = [this](货币枚举 c) { return c == 货币枚举::金币 ? gold : jade; };
  }
  // Six slots, where id -1 marks an empty one.
  std::vector<std::pair<int, int>> worn = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
  std::map<int, int> pieces;
  int gold = 0, jade = 0;
};

TEST_F(EquipmentTest, ItemLookupsSetsAndIconNames) {
  auto items = Table<装备配置>({Item(100, "A", 190, 武器品质枚举::金色), Item(200, "B", 290), Item(101, "A", 191)});
  Use({items});
  EXPECT_EQ(items->Get装备(200)->套装, "B");
  EXPECT_EQ(items->Get装备(5), nullptr);
  EXPECT_EQ(items->Get装备品质(100), 武器品质枚举::金色);
  eng::LogCapture log;
  // An unknown item falls back to green and is logged, so callers still get a valid quality.
  EXPECT_EQ(items->Get装备品质(5), 武器品质枚举::绿色);
  EXPECT_TRUE(log.Contains("错误的装备Id5"));

  // Sets in the order first met; a set's rows in table order even when apart.
  auto sets = items->Get分类的装备();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].first, "A");
  EXPECT_EQ(Ids(sets[0].second), (std::vector<int>{100, 101}));
  EXPECT_EQ(sets[1].first, "B");

  // Three characters, not three bytes.
  EXPECT_EQ(装备配置::图标名("Icons/装备/青锋宝剑"), "青锋宝");
  // The part after the last slash is the name, and one shorter than three characters stays whole.
  // Cutting by bytes would leave a single character of 青锋宝剑, as each takes three bytes in UTF-8.
  EXPECT_EQ(装备配置::图标名("装备/ab"), "ab");
  EXPECT_EQ(装备配置::图标名("abcd"), "abc");
}

TEST_F(EquipmentTest, IconsLoadFromTheBundleOnlyWhenEmpty) {
  auto items = Table<装备配置>({Item(100, "A", 190), Item(101, "A", 191)});
  eng::Sprite held;
  // One item already has its icon, so that the load below should ask for the other one alone.
  items->GetData()[1]->icon = &held;
  std::vector<std::string> loads;
  eng::Sprite loaded;
  // The hook notes each request and finishes without waiting for anything, so the whole load can
  // be complete as soon as the call returns.
  art.加载图片钩子 = [&](std::string bundle, std::string asset) -> eng::Task<const eng::Sprite*> {
    loads.push_back(bundle + "/" + asset);
    co_return &loaded;
  };
  auto all = items->等待加载装备();
  EXPECT_TRUE(all.IsDone());
  EXPECT_EQ(loads, (std::vector<std::string>{"zhuanbei/图100"}));
  EXPECT_EQ(items->GetData()[0]->icon, &loaded);
  EXPECT_EQ(items->GetData()[1]->icon, &held);
  auto one = items->GetData()[0]->等待加载装备();
  EXPECT_EQ(loads.size(), 1u) << "an icon already there is not loaded again";
}

TEST_F(EquipmentTest, UpgradeLineLookups) {
  auto affixes = Table<武器词条配置>({Affix(19001, 190), Affix(19002, 190, "类别专属")});
  // Line 190 out of order in 等级; line 290 has no affixes; 77777 is no affix.
  auto lines = Table<装备养成配置>({Level(190, 0, 1, 19001, K::剑类伤害, 0.05f, 2), Level(190, 1, 9, 0, K::剑类伤害, 0.1f, 3),
                                     Level(190, 2, 3, 19002, K::剑类伤害, 0.15f, 4), Level(290, 0, 1, 77777),
                                     Level(190, 3, 4, 0, K::剑类伤害, 0.2f, 0)});
  Use({affixes, lines, Table<装备配置>({Item(100, "A", 190), Item(200, "B", 290)})});
  EXPECT_EQ(lines->Get当前装备等级(190, 2)->等级, 3);
  EXPECT_EQ(lines->Get当前装备等级(190, 7), nullptr);
  // The highest 等级 counts, not that of the last row: level 1 carries 9 while level 3 carries 4.
  EXPECT_EQ(lines->Max等级(190), 9);
  EXPECT_EQ(lines->Max等级(555), 0);
  EXPECT_EQ(lines->到此级需要碎片(190, 0), 1);
  // The first 1 is the item itself; then come the pieces of levels 0 and 1. The 4 pieces on the
  // row of level 2 are the price of going further and are not included.
  EXPECT_EQ(lines->到此级需要碎片(190, 2), 1 + 2 + 3);
  EXPECT_EQ(lines->Get装备培养数据(190).size(), 4u);
  // Rows up to and including the given level count, here levels 0 and 1.
  EXPECT_EQ(lines->装备有效养成(190, 1).size(), 2u);
  EXPECT_EQ(Ids(lines->Get装备养成词条(190, 0)), (std::vector<int>{19001}));
  EXPECT_EQ(Ids(lines->Get装备养成词条(190, 3)), (std::vector<int>{19001, 19002}));
  EXPECT_TRUE(lines->Get装备养成词条(290, 5).empty()) << "a missing affix is skipped";

  // An affix of a line unlocks at its row's level; one no row unlocks is always unlocked.
  const 武器词条Data* special = affixes->GetOne词条(19002);
  // Affix 19002 sits on the row of level 2, so level 1 is still short of it. No item is needed to
  // answer, hence the null.
  EXPECT_FALSE(special->is装备解锁(nullptr, 1));
  EXPECT_TRUE(special->is装备解锁(nullptr, 2));
  EXPECT_TRUE(Affix(19009, 190)->is装备解锁(nullptr, 0));

  // Worn items in slot order: empty slots and unknown items skipped, a level without a row null.
  worn = {{100, 2}, {-1, 0}, {999, 1}, {200, 4}, {-1, 0}, {100, 0}};
  // The test rows have no id of their own and read as 0. Item 200 is known but its line has no
  // level 4, hence -1 in the middle; the levels checked below tell the two zeros apart.
  EXPECT_EQ(Ids(lines->Get玩家上阵装备数据()), (std::vector<int>{0, -1, 0}));
  auto current = lines->Get玩家上阵装备数据();
  EXPECT_EQ(current[0]->level, 2);
  EXPECT_EQ(current[2]->level, 0);
}

// Needs no fixture, since the conversion depends on nothing but the row itself.
TEST(EquipmentLevel, StatConversionAndFamilyBonus) {
  struct Case {
    K kind;
    std::map<S, float> stats;
    bool family;
  };
  const float v = 5;
  // The all-element kinds give the full value to each of the five elements and do not split it.
  // The experience kind gives neither a stat nor a family bonus.
  const std::vector<Case> cases = {
      {K::暴击率, {{S::暴击率, v}}, false},
      {K::暴击伤害, {{S::暴击伤害, v}}, false},
      {K::技能cd, {{S::技能CD, v}}, false},
      {K::基础攻击, {{S::攻击, v}}, false},
      {K::全属性抗性, {{S::金系防御, v}, {S::木系防御, v}, {S::水系防御, v}, {S::火系防御, v}, {S::土系防御, v}}, false},
      {K::全属性攻击, {{S::金系攻击, v}, {S::木系攻击, v}, {S::水系攻击, v}, {S::火系攻击, v}, {S::土系攻击, v}}, false},
      {K::经验加成, {}, false},
      {K::剑类伤害, {}, true},
      {K::阵类伤害, {}, true},
      {K::名器类伤害, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(cfg::EnumText(c.kind));
    auto row = Level(190, 0, 1, 0, c.kind, v);
    EXPECT_EQ(row->转常用属性(), c.stats);
    // For a family kind the row returns itself, so identity is what tells the two groups apart.
    EXPECT_EQ(row->Get特殊养成() == row.get(), c.family);
  }
}

TEST_F(EquipmentTest, PaymentReadsGoldJadeAndPieces) {
  auto row = Level(190, 0);
  row->所需金币 = 100, row->所需钻石 = 10, row->所需碎片 = 3;
  struct Case {
    int gold, jade, pieces;
    bool ok;
  };
  // Exact amounts are enough, and each of the three following cases lacks a single unit of one
  // resource.
  for (const Case& c : {Case{100, 10, 3, true}, Case{99, 10, 3, false}, Case{100, 9, 3, false}, Case{100, 10, 2, false},
                        Case{500, 500, 9, true}}) {
    gold = c.gold, jade = c.jade, pieces = {{100, c.pieces}};
    EXPECT_EQ(row->资源充足(100, true), c.ok) << c.gold << " " << c.jade << " " << c.pieces;
  }
  // Gold and jade are still at 500 from the last case, so a refusal can come from the pieces
  // alone.
  pieces = {{101, 9}};
  EXPECT_FALSE(row->资源充足(100, false)) << "the pieces of another item do not pay";
}

TEST_F(EquipmentTest, SetBonusesAtTheWornCounts) {
  auto items = Table<装备配置>({Item(100, "A", 190), Item(101, "A", 191), Item(102, "A", 192), Item(103, "A", 193),
                                Item(104, "A", 194), Item(105, "A", 195), Item(200, "B", 290), Item(201, "B", 291)});
  // The rows of set A are split by one of set B, so an order taken from the table would differ
  // from an order taken from what is worn.
  auto sets = Table<装备套装配置>({Bonus("A", 2, 1), Bonus("B", 2, 21), Bonus("A", 4, 2), Bonus("A", 6, 3)});
  Use({items, sets});
  EXPECT_TRUE(sets->Get已激活的套装().empty());
  EXPECT_TRUE(sets->Get已触发套装效果().empty());
  EXPECT_TRUE(sets->Get已触发套装Type().empty());
  EXPECT_EQ(sets->Get某装备套装效果(100), (std::vector<int>{1, 2, 3})) << "reached or not";
  EXPECT_TRUE(sets->Get某装备套装效果(555).empty());

  struct Case {
    std::vector<std::pair<int, int>> worn;
    std::vector<std::pair<std::string, int>> counts;
    std::vector<int> affixes;
    std::vector<std::string> names;
  };
  // Three pieces of A reach the bonus for 2 but not the one for 4. Higher bonuses add to lower
  // ones, so four pieces give affixes 1 and 2 and name the set twice. In the second case B is worn
  // first and leads in all three lists, and the unknown item 999 counts for no set.
  const std::vector<Case> cases = {
      {{{100, 0}, {-1, 0}, {101, 3}, {200, 0}, {-1, 0}, {-1, 0}}, {{"A", 2}, {"B", 1}}, {1}, {"A"}},
      {{{200, 0}, {101, 0}, {102, 0}, {103, 0}, {201, 0}, {999, 0}}, {{"B", 2}, {"A", 3}}, {21, 1}, {"B", "A"}},
      {{{100, 0}, {101, 0}, {102, 0}, {103, 0}, {200, 0}, {-1, 0}}, {{"A", 4}, {"B", 1}}, {1, 2}, {"A", "A"}},
      {{{100, 0}, {101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0}}, {{"A", 6}}, {1, 2, 3}, {"A", "A", "A"}},
  };
  for (const auto& c : cases) {
    worn = c.worn;
    EXPECT_EQ(sets->Get已激活的套装(), c.counts);
    EXPECT_EQ(sets->Get已触发套装效果(), c.affixes);
    EXPECT_EQ(sets->Get已触发套装Type(), c.names);
  }
}

// The shipped equipment: six slots per set, every line's levels, and what
// the player-data service reads of them reachable.
class ShippedEquipmentTest : public test::ConfigTest {
 protected:
  std::vector<std::pair<int, int>> worn;
};

TEST_F(ShippedEquipmentTest, EverySetEveryLineAndEveryGrowthKindIsThere) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* items = 装备配置::Instance();
  auto* lines = 装备养成配置::Instance();
  auto* sets = 装备套装配置::Instance();
  ASSERT_TRUE(items && lines && sets);
  // The loop gathers what it meets in sets, so their sizes afterwards tell whether anything is
  // missing from the shipped tables.
  std::set<装备位置> slots;
  std::set<装备加成类型> kinds;
  std::set<词条类别> growth;
  for (const auto& item : items->GetData()) {
    slots.insert(item->位置);
    // Holds both ways: ids ending in 00 are treasures, and no other item takes that slot.
    EXPECT_EQ(item->位置 == 装备位置::法宝, item->Id % 100 == 0) << item->Id;
    // An item is worn from level 0, so its line needs a row there.
    ASSERT_NE(lines->Get当前装备等级(item->养成, 0), nullptr) << item->Id;
    EXPECT_FALSE(sets->Get某装备套装效果(item->Id).empty()) << item->Id;
    for (const auto& row : lines->Get装备培养数据(item->养成)) kinds.insert(row->加成类型);
    // Asking at the line's highest level brings in all the affixes the line unlocks on the way.
    for (const auto& a : lines->Get装备养成词条(item->养成, lines->Max等级(item->养成))) growth.insert(a->Get词条类型());
  }
  EXPECT_EQ(slots.size(), 6u);
  EXPECT_EQ(kinds.size(), 12u) << "every 装备加成类型 is given by some line";
  for (int id : {19002, 29002, 39002, 49002, 59002}) {
    const 武器词条Data* a = 武器词条配置::Instance()->GetOne词条(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_EQ(a->Get词条类型(), 词条类别::类别专属);
  }
  // Walks the enum by number, so a new value placed between these two is checked as well.
  for (int k = static_cast<int>(词条类别::类别飞行速度); k <= static_cast<int>(词条类别::类别cd); ++k)
    EXPECT_TRUE(growth.count(static_cast<词条类别>(k))) << k;
  EXPECT_TRUE(growth.count(词条类别::经验加成));
  EXPECT_TRUE(growth.count(词条类别::金币加成));

  // The sword treasure's family effect unlocks at level 5 of its line.
  const 武器词条Data* special = 武器词条配置::Instance()->GetOne词条(19002);
  EXPECT_FALSE(special->is装备解锁(items->Get装备(100), 4));
  EXPECT_TRUE(special->is装备解锁(items->Get装备(100), 5));
  // The list of affixes and the unlock check must agree on the step from level 4 to 5.
  EXPECT_EQ(lines->Get装备养成词条(190, 4).size(), 1u);
  EXPECT_EQ(lines->Get装备养成词条(190, 5).size(), 2u);

  // A whole set worn reaches every bonus of its set.
  worn = {{100, 0}, {101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0}};
  // This fixture does not connect its worn list to the player record by itself, so the test does
  // it before asking for the bonuses.
  玩家().已装备 = [this] { return worn; };
  EXPECT_EQ(sets->Get已触发套装效果(), sets->Get某装备套装效果(100));
}

}  // namespace
