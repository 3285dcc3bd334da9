/*
 * Breaks copies of the shipped design tables and compares the checker's complete list of error
 * lines with the expected one, then tests the start-up reader and the game's --check-data command.
 * ShippedDocs() hands out the copies, Doc() reaches into one to change it, cfg::CheckDocuments
 * judges it and Lines() turns the result into text. Many cases address rows by position and name
 * exact row numbers, so reordering or renumbering rows in the shipped tables can make them fail
 * with the checker unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "config/table_format/data_check.h"
#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

using Docs = std::vector<std::pair<std::string, eng::Json>>;

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an empty
// string, not an exception, so the failure shows up later, at the parse.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every shipped table document, by table name (read once, copied per use).
Docs ShippedDocs() {
  // The static is filled on the first call, so a parse failure below is reported in whichever test
  // of the process gets here first.
  static const Docs docs = [] {
    Docs out;
    for (const auto& t : cfg::TableCatalog::Tables()) {
      auto doc = eng::ParseJson(ReadText(fs::path(DRAGON_TEST_DATA_DIR) / "tables" / (t.name + ".json")));
      EXPECT_TRUE(doc) << t.name;
      // A table that does not parse still gets an entry, a null document, so the list keeps one
      // entry per catalog table, in catalog order.
      out.emplace_back(t.name, doc ? *doc : eng::Json());
    }
    return out;
  }();
  return docs;
}

// Returns a reference into the caller's list, so an edit through it changes what is later passed
// to the checker. An unknown name throws, which fails the test instead of quietly breaking
// nothing.
eng::Json& Doc(Docs& docs, const std::string& name) {
  for (auto& [n, d] : docs)
    if (n == name) return d;
  throw std::runtime_error("no table " + name);
}
// Chosen for const lists and temporaries such as the result of ShippedDocs(). It returns a copy,
// which outlives the temporary; the cast serves the shared lookup and nothing is written through
// it.
eng::Json Doc(const Docs& docs, const std::string& name) { return Doc(const_cast<Docs&>(docs), name); }

// Keeps the checker's order, so comparing the result with a list also checks the order and the
// number of the errors.
std::vector<std::string> Lines(const cfg::CheckResult& r) {
  std::vector<std::string> out;
  for (const auto& e : r.errors) out.push_back(e.Text());
  return out;
}

class DataCheckTest : public test::EngineTest {};

// The cases below are shared out over a few tests, so they check side by
// side and each stays far inside the time limit of the slower builds.
constexpr size_t kBreakShards = 4;
// The parameter is the shard number, which is also the index of the first case that the shard
// runs.
class DataCheckBreakTest : public test::EngineTest, public testing::WithParamInterface<size_t> {};

// One broken spot in otherwise shipped data gives exactly its own errors.
TEST_P(DataCheckBreakTest, EachBreakIsReportedWithFileRowAndField) {
  // The text in what labels a failure, breakIt edits a private copy of the tables, and errors is
  // the whole expected output, so an extra follow-on error fails the case too.
  struct Case {
    const char* what;
    std::function<void(Docs&)> breakIt;
    std::vector<std::string> errors;
  };
  // In the expected lines the number after the file name is the row's zero-based place in Datas,
  // and "-" marks an error about the table as a whole. Some lines name a key derived from the
  // broken value: 小怪9999 is looked up as Id 9999, and bodyIndex 3 as body 青龙#13.
  const std::vector<Case> cases = {
      {"a level names no dragon", [](Docs& d) { Doc(d, "关卡配置")["Datas"][0]["龙Ids"][0] = 999; },
       {"tables/关卡配置.json:0: 龙Ids[0]: no 龙配置 row with Id 999"}},
      {"a level names no settlement reward", [](Docs& d) { Doc(d, "关卡配置")["Datas"][0]["奖励s"][1] = 77777; },
       {"tables/关卡配置.json:0: 奖励s[1]: no 关卡结算奖励 row with id 77777"}},
      {"a task names no reward", [](Docs& d) { Doc(d, "任务数据")["Datas"][0]["reward"] = 4242; },
       {"tables/任务数据.json:0: reward: no 奖励配置 row with 奖励ID 4242"}},
      {"a fruit's icon key has no icon row",
       [](Docs& d) {
         // One erased row gives three errors: the icon table no longer covers its enum, and rows 0
         // and 1 of the fruit table refer to the lost name.
         auto& icons = Doc(d, "Icon数据")["Datas"];
         for (size_t i = 0; i < icons.size(); ++i)
           if (icons[i]["name"] == "基础攻击") icons.erase(i);
       },
       {"tables/Icon数据.json:-: name: no row for Icon枚举 基础攻击",
        "tables/果实配置.json:0: Icon: no Icon数据 row with name 基础攻击",
        "tables/果实配置.json:1: Icon: no Icon数据 row with name 基础攻击"}},
      {"a carriage carries a minion that does not exist",
       [](Docs& d) { Doc(d, "龙车厢配置")["Datas"][0]["宝箱ID"] = "小怪9999"; },
       {"tables/龙车厢配置.json:0: 宝箱ID: no 小怪配置 row with Id 9999"}},
      {"a carriage carries no chest kind", [](Docs& d) { Doc(d, "龙车厢配置")["Datas"][0]["宝箱ID"] = "大宝箱"; },
       {"tables/龙车厢配置.json:0: 宝箱ID: \"大宝箱\" is no 宝箱类型 member"}},
      {"an unknown field", [](Docs& d) { Doc(d, "小师妹配置")["Datas"][1]["座位"] = 2; },
       {"tables/小师妹配置.json:1: 座位: unknown field"}},
      {"a value of the wrong kind", [](Docs& d) { Doc(d, "音效配置")["Datas"][0]["音量"] = "大"; },
       {"tables/音效配置.json:0: 音量: expected number, got string \"大\""}},
      {"a missing field leaves the row out, and with it a step the game shows",
       [](Docs& d) { Doc(d, "引导配置")["Datas"][0].erase("说话的人"); },
       {"tables/引导配置.json:-: 引导步骤: no line for step \"步骤二\", which the game shows",
        "tables/引导配置.json:0: 说话的人: missing"}},
      // Row 2 is one of the two rows of skill 120, so no dragon loses its skill with it.
      {"an enum by a name it does not have", [](Docs& d) { Doc(d, "龙技能")["Datas"][2]["武器名"] = "龙喷火"; },
       {"tables/龙技能.json:2: 武器名: \"龙喷火\" is no 武器枚举 member"}},
      {"a level in a scene that does not exist", [](Docs& d) { Doc(d, "关卡配置")["Datas"][4]["场景名"] = "战斗3"; },
       {"tables/关卡配置.json:4: 场景名: \"战斗3\" is no battle scene"}},
      {"a per-difficulty list too short", [](Docs& d) { Doc(d, "关卡配置")["Datas"][2]["龙血倍率"] = {100, 150}; },
       {"tables/关卡配置.json:2: 龙血倍率: expected 3 entries (普通, 困难, 噩梦), got 2"}},
      {"unlock requirements in a loop",
       [](Docs& d) { Doc(d, "关卡配置")["Datas"][3]["解锁"] = {30, 0, 0}; },  // chapter 2 normal needs 30, which needs 20
       {"tables/关卡配置.json:3: 解锁: the unlock requirements of level 20 lead back to it"}},
      {"a picture with no art", [](Docs& d) { Doc(d, "小怪配置")["Datas"][0]["Icon"] = "小怪/不存在"; },
       {"tables/小怪配置.json:0: Icon: no sprite 小怪/不存在"}},
      {"a duplicate key", [](Docs& d) { Doc(d, "保安技能配置")["Datas"][1]["Id"] = 1; },
       {"tables/保安技能配置.json:1: Id: duplicate key 1 (also row 0)"}},
      {"an angry look that no body has", [](Docs& d) { Doc(d, "ChangeColorConfig")["Datas"][0]["bodyIndex"] = 3; },
       {"tables/ChangeColorConfig.json:0: bodyIndex: no LoongBodyModel row with name#Index 青龙#13"}},
      {"a dragon without carriages",
       [](Docs& d) {
         // The carriages are moved to dragon 11, not erased. The one expected line is about dragon
         // 1, so the moved rows must raise no error of their own.
         for (auto& c : Doc(d, "龙车厢配置")["Datas"])
           if (c["龙ID"] == 1) c["龙ID"] = 11;
       },
       {"tables/龙配置.json:0: Id: no 龙车厢配置 row with 龙ID 1"}},
      {"a dragon on a path set that does not exist",
       [](Docs& d) { Doc(d, "龙配置")["Datas"][0]["路径详情"] = "path/不存在"; },
       {"tables/龙配置.json:0: 路径详情: no path set path/不存在"}},
      {"a dragon on a template that is no path set",
       [](Docs& d) { Doc(d, "龙配置")["Datas"][0]["路径详情"] = "裂缝"; },
       {"tables/龙配置.json:0: 路径详情: no path set 裂缝"}},
      {"a dragon that cannot move", [](Docs& d) { Doc(d, "龙配置")["Datas"][0]["龙移速"] = 0; },
       {"tables/龙配置.json:0: 龙移速: must be above 0"}},
      {"a dragon whose carriages have no places", [](Docs& d) { Doc(d, "龙配置")["Datas"][0]["小怪容量"] = 0; },
       {"tables/龙配置.json:0: 小怪容量: must be above 0"}},
      {"an unlock requirement naming no level", [](Docs& d) { Doc(d, "关卡配置")["Datas"][2]["解锁"][2] = 99; },
       {"tables/关卡配置.json:2: 解锁[2]: no 关卡配置 row with 关卡序号 99"}},
      {"a table without its class", [](Docs& d) { Doc(d, "LevelBgModel").erase("类型"); },
       {"tables/LevelBgModel.json:-: 类型: missing"}},
  };
  // With four shards, shard 1 runs cases 1, 5, 9 and so on. Cases added to the list are shared out
  // without further changes.
  for (size_t k = GetParam(); k < cases.size(); k += kBreakShards) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so the breaks do not add up.
    Docs docs = ShippedDocs();
    c.breakIt(docs);
    // The data directory goes along with the documents because some errors concern things outside
    // the tables, such as a missing sprite or path set.
    cfg::CheckResult r = cfg::CheckDocuments(docs, DRAGON_TEST_DATA_DIR);
    EXPECT_EQ(Lines(r), c.errors);
  }
}

// Range leaves out its end, giving shards 0 to 3. The number of shards and the stride of the loop
// must stay the same constant: fewer shards than the stride would leave cases unrun.
INSTANTIATE_TEST_SUITE_P(Shards, DataCheckBreakTest, testing::Range<size_t>(0, kBreakShards));

// The rules of the equipment, chaos, hero, shop, chest, gourd and currency
// tables, one broken spot at a time.
TEST_F(DataCheckTest, EquipmentAndEconomyBreaksAreReported) {
  struct Case {
    const char* what;
    std::function<void(Docs&)> breakIt;
    std::vector<std::string> errors;
  };
  // Gives the index of the first row whose field equals the value, and throws if there is none, so
  // a case can follow a row by its key when its position may change.
  auto rowOf = [](eng::Json& rows, const char* field, const eng::Json& value) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i][field] == value) return i;
    throw std::runtime_error("no row");
  };
  const std::vector<Case> cases = {
      {"a chaos pair names no affix", [](Docs& d) { Doc(d, "混沌词条配置")["Datas"][0]["词条1"] = 999; },
       {"tables/混沌词条配置.json:0: 词条1: no 武器词条配置 row with Id 999"}},
      {"an item names no set", [](Docs& d) { Doc(d, "装备配置")["Datas"][1]["套装"] = "无名套"; },
       {"tables/装备配置.json:1: 套装: no 装备套装配置 row with 装备套装 无名套"}},
      {"a treasure off a multiple of 100", [](Docs& d) { Doc(d, "装备配置")["Datas"][0]["Id"] = 150; },
       {"tables/装备配置.json:0: 位置: a treasure's Id must be a multiple of 100"}},
      {"an upgrade line skips a level", [](Docs& d) { Doc(d, "装备养成配置")["Datas"][9]["level"] = 11; },
       {"tables/装备养成配置.json:9: level: expected 9 after the line's previous row"}},
      {"a growth affix names no family",
       [&](Docs& d) {
         // The row is found by Id 19001, and the expected line works out the same row number from
         // an untouched copy, so rows inserted before it do not upset this case.
         auto& rows = Doc(d, "武器词条配置")["Datas"];
         rows[rowOf(rows, "Id", 19001)]["参数2"] = 0;
       },
       {"tables/武器词条配置.json:" + std::to_string(rowOf(Doc(ShippedDocs(), "武器词条配置")["Datas"], "Id", 19001)) +
        ": 参数2: 0 is no weapon family (套装类型) for a growth affix"}},
      {"a set names no affix", [](Docs& d) { Doc(d, "装备套装配置")["Datas"][0]["套装词条"] = 4343; },
       {"tables/装备套装配置.json:0: 套装词条: no 武器词条配置 row with Id 4343"}},
      {"a hero skill of no hero", [](Docs& d) { Doc(d, "角色主角技能")["Datas"][0]["角色"] = 400; },
       {"tables/角色主角技能.json:0: 角色: 400 is no 主角Enum value"}},
      {"an empty daily shelf",
       [](Docs& d) {
         auto& rows = Doc(d, "商店配置")["Datas"];
         // Goes from the last row to the first, because an erase shifts the rows behind it and a
         // forward loop would skip one. The test-then-decrement form also suits an unsigned index:
         // with 3 rows it visits 2, 1, 0 and stops.
         for (size_t i = rows.size(); i-- > 0;)
           if (rows[i]["商店类型"] == "每日商店" && rows[i]["货架位置"] == 1) rows.erase(i);
       },
       {"tables/商店配置.json:-: 货架位置: no daily good on shelf 1"}},
      {"the chest goods not first",
       [](Docs& d) {
         // Rows 0 and 1 have fixed goods. Swapping row 0 with row 2 leaves row 1 in its place, so
         // a single error is expected.
         auto& rows = Doc(d, "商店配置")["Datas"];
         std::swap(rows[0], rows[2]);
       },
       {"tables/商店配置.json:0: 奖励类型: row 0 must be the chest shop's 低级宝箱 good"}},
      {"a chest good names no chest", [](Docs& d) { Doc(d, "商店配置")["Datas"][1]["奖励类型"] = "中级宝箱"; },
       {"tables/商店配置.json:1: 奖励类型: row 1 must be the chest shop's 高级宝箱 good",
        "tables/商店配置.json:1: 奖励类型: no 商店宝箱数据 row with 宝箱id 中级宝箱"}},
      {"chest experience that is not cumulative", [](Docs& d) { Doc(d, "商店宝箱数据")["Datas"][3]["升级经验"] = 50; },
       {"tables/商店宝箱数据.json:3: 升级经验: must be above the previous level's (it is cumulative)"}},
      {"a gourd of the cycle after one outside it", [](Docs& d) { Doc(d, "葫芦配置")["Datas"][7]["获取条件值"] = 100; },
       {"tables/葫芦配置.json:7: 获取条件值: a gourd of the cycle after one outside it: the cycle rows stand first"}},
      {"a currency without its row", [](Docs& d) { Doc(d, "货币配置")["Datas"].erase(2); },
       {"tables/货币配置.json:-: Id: no row for 货币枚举 体力"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Docs docs = ShippedDocs();
    c.breakIt(docs);
    EXPECT_EQ(Lines(cfg::CheckDocuments(docs, DRAGON_TEST_DATA_DIR)), c.errors);
  }
}

// Weapon ids are checked against the weapon table: every table's weapon
// field names a row of 武器单独配置, and a weapon taken out of that table
// makes every reference to it an error.
TEST_F(DataCheckTest, WeaponReferencesAreCheckedOncePluggedIn) {
  // Finds the first row that meets the condition. Callers must pass a condition that some row of
  // the shipped table meets, since a match is what ends the search.
  auto rowWhere = [](eng::Json& rows, const std::function<bool(const eng::Json&)>& pick) {
    size_t i = 0;
    while (!pick(rows[i])) ++i;
    return i;
  };
  struct Case {
    const char* table;
    std::function<bool(const eng::Json&)> pick;
    const char* field;
  };
  // The conditions choose rows where the field really holds a weapon: a reward of type 选定武器碎片, a
  // list with entries, or an id other than 0.
  const std::vector<Case> cases = {
      {"奖励配置", [](const eng::Json& r) { return r["奖励类型"] == "选定武器碎片"; }, "item"},
      {"关卡配置", [](const eng::Json& r) { return r["推荐武器"].size() > 0; }, "推荐武器"},
      {"商店宝箱数据", [](const eng::Json& r) { return r["直接获得武器"] != 0; }, "直接获得武器"},
      {"挑战玩法数据", [](const eng::Json& r) { return r["指定武器"] != 0; }, "指定武器"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Docs docs = ShippedDocs();
    auto& rows = Doc(docs, c.table)["Datas"];
    size_t row = rowWhere(rows, c.pick);
    std::string field = c.field;
    // Some fields hold a list of weapons. There the first entry is replaced, and the expected
    // field path gains its index, as in 推荐武器[0].
    if (rows[row][field].is_array()) {
      rows[row][field][0] = 4242;
      field += "[0]";
    } else {
      rows[row][field] = 4242;
    }
    EXPECT_EQ(Lines(cfg::CheckDocuments(docs, DRAGON_TEST_DATA_DIR)),
              std::vector<std::string>{"tables/" + std::string(c.table) + ".json:" + std::to_string(row) + ": " +
                                       field + ": no 武器单独配置 row with 武器ID 4242"});
  }

  // A weapon-shop good names its weapon by text.
  Docs docs = ShippedDocs();
  auto& goods = Doc(docs, "商店配置")["Datas"];
  // The row number is looked up and goes into the expected line, so the case does not depend on
  // where the weapon shop's goods stand in the table.
  size_t good = rowWhere(goods, [](const eng::Json& r) { return r["商店类型"] == "武器商店"; });
  goods[good]["奖励类型"] = "4242";
  EXPECT_EQ(Lines(cfg::CheckDocuments(docs, DRAGON_TEST_DATA_DIR)),
            std::vector<std::string>{"tables/商店配置.json:" + std::to_string(good) +
                                     ": 奖励类型: no 武器单独配置 row with 武器ID 4242"});

  // Taking a weapon out of the weapon table leaves its references dangling.
  docs = ShippedDocs();
  // Fetched anew because docs was just assigned a new list; a reference taken before that, such as
  // goods, must not be used from here on.
  auto& singles = Doc(docs, "武器单独配置")["Datas"];
  singles.erase(rowWhere(singles, [](const eng::Json& r) { return r["武器ID"] == 36000; }));
  cfg::CheckResult r = cfg::CheckDocuments(docs, DRAGON_TEST_DATA_DIR);
  // Needed before the loop, which would pass on an empty error list. The number of errors is left
  // open, so references to this weapon can be added to or removed from the shipped tables.
  EXPECT_FALSE(r.ok());
  for (const auto& e : r.errors) EXPECT_NE(e.problem.find("武器ID 36000"), std::string::npos) << e.Text();
}

// The registry builds every table from its file with the same strict reader:
// a table with any error is refused whole, each error logged on its own line.
TEST_F(DataCheckTest, StartUpLoadIsStrictPerTable) {
  ASSERT_TRUE(cfg::加载全部表格());
  ASSERT_NE(关卡配置::Instance(), nullptr);
  // Equal row counts show that the load dropped no row of the file.
  EXPECT_EQ(关卡配置::Instance()->GetData().size(), Doc(ShippedDocs(), "关卡配置")["Datas"].size());
  EXPECT_EQ(M1::Model管理器::Instance()->当前表格().size(), cfg::TableCatalog::Tables().size());

  Docs docs = ShippedDocs();
  eng::Json& levels = Doc(docs, "关卡配置");
  // Two edits lead to three errors. The wrong kind of value in row 2 is one, the level missing
  // because that row is left out is another, and the short list in row 5 is the third.
  levels["Datas"][2]["难度"] = 2;
  levels["Datas"][5]["龙血倍率"] = {100};
  // Must exist before the read below, so that it captures the lines logged there.
  eng::LogCapture log;
  std::string why;
  // Two broken rows are enough for the whole table to be refused: the result is null, and why
  // holds the error count and the first error. The lines here have no tables/ prefix, unlike those
  // of CheckDocuments.
  EXPECT_EQ(cfg::读取表格(levels, "关卡配置", why), nullptr);
  // The row left out is chapter 1 nightmare, which the game names.
  EXPECT_EQ(why, "3 errors in 关卡配置.json, first: 关卡配置.json:2: 难度: expected string, got integer 2");
  EXPECT_TRUE(log.Contains("关卡配置.json:-: 关卡序号: no level 12, which the game names"));
  EXPECT_TRUE(log.Contains("关卡配置.json:5: 龙血倍率: expected 3 entries (普通, 困难, 噩梦), got 1"));
  // The untouched document is accepted straight after the refusal, so the null above came from the
  // edits.
  EXPECT_NE(cfg::读取表格(Doc(ShippedDocs(), "关卡配置"), "关卡配置", why), nullptr);
}

// The game executable's --check-data: one line per error, a summary, and the exit status.
class CheckDataCommandTest : public DataCheckTest {
 protected:
  // A status of -1 means that the command could not be started or did not end by a normal exit,
  // which keeps it apart from the exit codes 0 and 1 that the tests expect.
  struct Run {
    int status = -1;
    std::vector<std::string> lines;
  };
  Run RunGame(const fs::path& dataDir) {
    // The paths are quoted so that spaces in them do not split the arguments. The user directory
    // lies inside this test's temporary directory.
    std::string cmd = std::string("\"") + DRAGON_GAME_EXE + "\" --check-data --log-level off --data-dir \"" +
                      dataDir.string() + "\" --user-dir \"" + (user_ / "u").string() + "\"";
    Run run;
    // popen reads standard output only, so text the game writes to standard error is not among the
    // lines.
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf;
    std::string out;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    // Called after the output has been read to its end; it waits for the process and gives the
    // wait status, from which the exit code is extracted below.
    int st = pclose(p);
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream lines(out);
    // getline yields no extra empty line for a final line break, so the line counts in the tests
    // are exact.
    for (std::string l; std::getline(lines, l);) run.lines.push_back(l);
    return run;
  }
  test::TempDir user_;
};

TEST_F(CheckDataCommandTest, CleanDataExitsZeroWithOneSummaryLine) {
  Run run = RunGame(DRAGON_TEST_DATA_DIR);
  EXPECT_EQ(run.status, 0);
  // An ASSERT, because the checks below index into the lines and need the test to stop here if
  // there are none.
  ASSERT_EQ(run.lines.size(), 1u) << ::testing::PrintToString(run.lines);
  EXPECT_TRUE(run.lines[0].starts_with("design data: ")) << run.lines[0];
  EXPECT_TRUE(run.lines[0].ends_with(", no errors")) << run.lines[0];
}

TEST_F(CheckDataCommandTest, BrokenFilesArePrintedAndFail) {
  test::TempDir data;
  // The breaks are made in a temporary copy, so the shipped data that the other tests read stays
  // as it is.
  fs::copy(fs::path(DRAGON_TEST_DATA_DIR) / "tables", data / "tables", fs::copy_options::recursive);
  fs::copy(fs::path(DRAGON_TEST_DATA_DIR) / "sprites", data / "sprites", fs::copy_options::recursive);
  // The dragons' path sets are templates.
  fs::copy(fs::path(DRAGON_TEST_DATA_DIR) / "templates", data / "templates", fs::copy_options::recursive);
  // Three separate breaks follow, one error each: a table file removed, a file added that belongs
  // to no table, and a file cut off in the middle of its object.
  fs::remove(data / "tables" / "推粪大作战配置.json");
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the game starts.
  std::ofstream(data / "tables" / "旧表格.json") << "{}";
  std::ofstream(data / "tables" / "音效配置.json", std::ios::trunc) << "{\"类型\": \"音效配置\",";

  Run run = RunGame(data.path());
  EXPECT_EQ(run.status, 1);
  // Three error lines and the summary. The checks below also fix their order.
  ASSERT_EQ(run.lines.size(), 4u) << ::testing::PrintToString(run.lines);
  EXPECT_EQ(run.lines[0], "tables/推粪大作战配置.json:-: missing table file");
  EXPECT_EQ(run.lines[1], "tables/旧表格.json:-: no table of this name");
  EXPECT_TRUE(run.lines[2].starts_with("tables/音效配置.json:-: not valid JSON: ")) << run.lines[2];
  EXPECT_TRUE(run.lines[3].ends_with(", 3 errors")) << run.lines[3];
}

}  // namespace
