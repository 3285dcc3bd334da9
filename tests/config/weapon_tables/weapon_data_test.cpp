/*
 * Runs the schema checks over the shipped weapon tables, read straight from their JSON files.
 * Shipped loads a fresh document and Problems returns the checker's messages for it. The tests
 * expect no message for the data as shipped, then change a cell or two in memory and expect
 * exactly one. The altered rows are mostly picked by position, so reordering a shipped table can
 * change what a case tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// A text that does not parse is recorded as a failure and an empty document is returned. EXPECT is
// used because gtest's ASSERT macros cannot return from a function with a result.
eng::Json Shipped(const std::string& name) {
  std::ifstream in(fs::path(DRAGON_TEST_DATA_DIR) / "tables" / (name + ".json"), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  auto doc = eng::ParseJson(ss.str());
  EXPECT_TRUE(doc) << name;
  return doc ? *doc : eng::Json();
}

template <class M, class Row>
std::vector<std::string> Problems(const cfg::TableSchema<M, Row>& schema, const eng::Json& doc) {
  cfg::TableReport report;
  // This label opens every message, followed by the zero-based row index, so a fault in Datas[3]
  // reads "t:3: ...".
  report.file = "t";
  cfg::ReadTable(schema, doc, "t", report);
  std::vector<std::string> out;
  for (const auto& e : report.errors) out.push_back(e.Text());
  return out;
}

class WeaponDataTest : public test::EngineTest {};

// Every weapon the battle creates has its row and a level-0 row, and the
// shipped tables read cleanly.
TEST_F(WeaponDataTest, ShippedTablesCoverEveryWeapon) {
  eng::Json singles = Shipped("武器单独配置"), levels = Shipped("武器配置");
  EXPECT_TRUE(Problems(武器单独配置::Schema(), singles).empty());
  EXPECT_TRUE(Problems(武器配置::Schema(), levels).empty());
  std::set<int> withRow, withLevel0;
  for (const auto& r : singles["Datas"]) withRow.insert(r["武器ID"].get<int>());
  for (const auto& r : levels["Datas"])
    if (r["等级"] == 0) withLevel0.insert(r["武器ID"].get<int>());
  for (const auto& [w, name] : cfg::EnumInfo<武器枚举>::members) {
    // 无 is left out, so neither table has to hold a row for it.
    if (w == 武器枚举::无) continue;
    EXPECT_TRUE(withRow.count(static_cast<int>(w))) << name;
    EXPECT_TRUE(withLevel0.count(static_cast<int>(w))) << name;
  }
}

// Every weapon has its base affix row, so every weapon has a quality; the
// first hero weapon's row is green like the rule that overrides it.
TEST_F(WeaponDataTest, ShippedAffixesGiveEveryWeaponAQuality) {
  eng::Json affixes = Shipped("武器词条配置");
  EXPECT_TRUE(Problems(武器词条配置::Schema(), affixes).empty());
  // Keys are weapon numbers: id 300000 gives 3000, while 300001 leaves a remainder of 1 and is
  // skipped.
  std::map<int, std::string> base;
  for (const auto& r : affixes["Datas"])
    if (r["Id"].get<int>() % 100 == 0) base[r["Id"].get<int>() / 100] = r["品质"].get<std::string>();
  for (const auto& [w, name] : cfg::EnumInfo<武器枚举>::members)
    if (w != 武器枚举::无) {
      EXPECT_TRUE(base.count(static_cast<int>(w))) << name;
    }
  // If the row were absent, the lookup would insert an empty string and the comparison would fail.
  EXPECT_EQ(base[1000], "绿色");
}

TEST_F(WeaponDataTest, BrokenRowsAreNamed) {
  struct Case {
    const char* table;
    std::function<void(eng::Json&)> breakIt;
    std::string problem;
  };
  // The level case writes 21 where 20 must follow, leaving a gap. The cost check reports a
  // negative 所需金钱 under 所需碎片, so the expected text names that column.
  const std::vector<Case> cases = {
      {"武器单独配置", [](eng::Json& d) { d["Datas"][3]["武器ID"] = 4242; }, "t:3: 武器ID: 4242 is no 武器枚举 value"},
      {"武器单独配置", [](eng::Json& d) { d["Datas"][3]["界面偏移"] = {1.0}; },
       "t:3: 界面偏移: expected 2 values (x, y) or none"},
      {"武器单独配置", [](eng::Json& d) { d["Datas"][4]["获得条件"] = 0; },
       "t:4: 获得条件: must be above 0 for 关卡获得"},
      {"武器单独配置", [](eng::Json& d) { d["Datas"][4]["套装"] = "刀"; }, "t:4: 套装: \"刀\" is no 套装类型 member"},
      {"武器配置", [](eng::Json& d) { d["Datas"][20]["等级"] = 21; },  // a gap before the top level
       "t:20: 等级: expected 20 after the weapon's previous row"},
      {"武器配置", [](eng::Json& d) { d["Datas"][1]["所需金钱"] = -1; }, "t:1: 所需碎片: costs must not be below 0"},
      {"武器词条配置", [](eng::Json& d) { d["Datas"][2]["品质"] = "五彩"; }, "t:2: 品质: \"五彩\" is no 武器品质枚举 member"},
      {"武器词条配置", [](eng::Json& d) { d["Datas"][2]["词条类型"] = "其他"; },
       "t:2: 词条类型: \"其他\" is no 词条类别 member"},
      {"武器词条配置",
       [](eng::Json& d) {
         // Both cells are needed: All is accepted as an element for 属性攻击 and 属性伤害, but not for
         // 属性抗性.
         d["Datas"][2]["词条类型"] = "属性抗性";
         d["Datas"][2]["参数2"] = static_cast<int>(属性::All);
       },
       "t:2: 参数2: 8 is no element this category converts"},
  };
  for (const auto& c : cases) {
    eng::Json doc = Shipped(c.table);
    std::string table = c.table;
    bool levelTable = table == "武器配置";
    // The rule that 获得条件 must be above 0 is reported for 关卡获得, so the case on row 4 means
    // something only while that row is activated this way.
    if (table == "武器单独配置") {
      ASSERT_EQ(doc["Datas"][4]["激活"], "关卡获得") << "row 4 must be a level weapon";
    }
    c.breakIt(doc);
    // The three schemas are different types, so the choice is made between calls of Problems,
    // which all return the same list.
    std::vector<std::string> got = levelTable                ? Problems(武器配置::Schema(), doc)
                                   : table == "武器词条配置" ? Problems(武器词条配置::Schema(), doc)
                                                             : Problems(武器单独配置::Schema(), doc);
    // Comparing the whole list also proves that one broken cell does not set off further messages.
    EXPECT_EQ(got, std::vector<std::string>{c.problem}) << c.problem;
  }
}

}  // namespace

namespace {

// A level asks one money: the shipped levels ask gold or jade (some jade
// only), and the checker names a row asking both.
TEST_F(WeaponDataTest, ALevelAsksGoldOrJadeNotBoth) {
  eng::Json levels = Shipped("武器配置");
  int jadeOnly = 0;
  for (const auto& r : levels["Datas"]) {
    const int gold = r["所需金钱"].get<int>(), jade = r["所需钻石"].get<int>();
    EXPECT_FALSE(gold > 0 && jade > 0) << "row " << r["Id"].get<int>();
    // Rows that ask neither money are allowed and are not counted.
    if (gold == 0 && jade > 0) ++jadeOnly;
  }
  EXPECT_GT(jadeOnly, 0);

  auto& rows = levels["Datas"];
  ASSERT_FALSE(rows.empty());
  for (auto& r : rows)
    if (r["所需金钱"].get<int>() > 0) {
      // Only the first row asking gold is changed. The shipped rows ask one money at most, so this
      // is the single row in conflict and exactly one message must come back.
      r["所需钻石"] = 5;
      break;
    }
  const auto problems = Problems(武器配置::Schema(), levels);
  // This must stop the test on a mismatch, because the next line reads the first element.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("not both"), std::string::npos) << problems[0];
}

}  // namespace
