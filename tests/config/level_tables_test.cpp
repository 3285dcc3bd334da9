/*
 * Checks the level table: finding levels by chapter and difficulty, deciding whether a level is
 * open, wording what is still needed, and reading per-difficulty values from a row. Levels are
 * addressed by a key of chapter * 10 + difficulty, so 21 is chapter 2 hard. The fixture builds a
 * table with deliberate gaps and puts it in use, because rows look up other levels to judge their
 * own state. Tests then set cleared, the set of finished keys, and ask both row and table. Value
 * tests need no fixture and work on bare rows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/Seam.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// A 0 in the unlock list asks for nothing; other entries are level keys. The Id is separate from
// the key: 1021 goes with key 21.
关卡配置::行 Level(int id, int chapter, int difficulty, std::vector<int> unlock = {0, 0, 0}) {
  auto r = std::make_shared<关卡Data>();
  r->Id = id;
  r->章节 = chapter;
  r->难度 = cfg::EnumText(static_cast<难度枚举>(difficulty));
  r->关卡序号 = chapter * 10 + difficulty;
  r->解锁 = std::move(unlock);
  r->场景名 = "战斗";
  return r;
}

std::vector<int> Keys(const std::vector<关卡配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->关卡序号);
  return out;
}

// Chapters 1 to 4 complete; chapter 5 without its hard level; chapter 6
// with only a hard level; chapter 7, the highest, with only a normal one; a
// dungeon and the tutorial (chapter 1 normal's key, after the real row).
class LevelTableTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    std::vector<关卡配置::行> rows;
    for (int c = 1; c <= 4; ++c)
      for (int d = 0; d < 3; ++d) rows.push_back(Level(1000 + c * 10 + d, c, d));
    // Three rows per chapter put chapter 4 normal at index (4 - 1) * 3 = 9.
    rows[3 * 3]->解锁 = {22, 0, 0};  // chapter 4 normal also needs chapter 2 nightmare
    rows.push_back(Level(1050, 5, 0));
    rows.push_back(Level(1052, 5, 2));
    rows.push_back(Level(1061, 6, 1));
    rows.push_back(Level(1070, 7, 0));
    auto dungeon = Level(10000, 0, 0);
    // Chapter 0 and difficulty 0 would give key 0, so the dungeon gets a key of its own.
    dungeon->关卡序号 = 10000;
    rows.push_back(dungeon);
    auto tutorial = Level(0, 1, 0);
    rows.push_back(tutorial);
    table = Table<关卡配置>(rows);
    Use({table});
  }

  // Use keys the table holds, since the result is dereferenced unchecked. The reference leads to
  // the table's own row, so edits through it are seen by later lookups.
  关卡Data& Row(int key) { return *table->Find序号(key); }

  std::shared_ptr<关卡配置> table;
};

TEST_F(LevelTableTest, ChapterLookups) {
  struct Case {
    int chapter;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {1, {10, 11, 12}},  // the real chapter-1 rows, not the tutorial
      {5, {50}},          // normal and nightmare but no hard: the normal row alone
      {6, {70}},          // no normal row: the highest chapter's levels
      {9, {70}},          // beyond the table: likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    EXPECT_EQ(Keys(table->Get章节3关(c.chapter)), c.keys);
  }
  EXPECT_EQ(table->Get章节3关(1)[0]->Id, 1010);

  // The pair holds the normal-level keys of the chapters before and after, with -1 where there is
  // none.
  EXPECT_EQ(table->Get上下章节(1), std::make_pair(-1, 20)) << "the dungeon of chapter 0 is no neighbour";
  EXPECT_EQ(table->Get上下章节(4), std::make_pair(30, 50));
  EXPECT_EQ(table->Get上下章节(7), std::make_pair(-1, -1)) << "chapter 6 has no normal level";
  EXPECT_EQ(table->Get上下章节(8), std::make_pair(70, -1));

  EXPECT_EQ(table->Get关卡(1, 1)->关卡序号, 11);
  EXPECT_EQ(table->Get关卡(5, 1)->关卡序号, 70) << "no hard row: the first row of the highest chapter";
  EXPECT_EQ(table->Get关卡(99, 0)->关卡序号, 70);

  // The two lists are not mirror images. The first takes 20 from the chapter of 21 itself and ends
  // with the tutorial, which shares key 10; the second leaves out 52, of the same chapter as 50,
  // and the dungeon.
  EXPECT_EQ(Keys(table->Get之前解锁章节(21)), (std::vector<int>{10, 11, 12, 20, 10}));
  EXPECT_EQ(Keys(table->Get之后解锁章节(50)), (std::vector<int>{61, 70}));
}

// The retry with the highest chapter happens once: a highest chapter without
// a normal level gives nothing instead of looping.
TEST_F(LevelTableTest, ChapterLookupWithoutAnyNormalLevelEnds) {
  // Chapter 1 is absent and chapter 3, the highest, has just a hard level, so the retry fails as
  // well.
  auto only = Table<关卡配置>({Level(1021, 2, 1), Level(1031, 3, 1)});
  eng::LogCapture log;
  EXPECT_TRUE(only->Get章节3关(1).empty());
  EXPECT_TRUE(log.ContainsSubstring("没有章节 1")) << ::testing::PrintToString(log.Lines());
}

TEST_F(LevelTableTest, UnlockRulesAndTheirTexts) {
  struct Case {
    int key;
    std::set<int> cleared;
    bool open;
    std::string text;
    多语言文本 localised;
  };
  using T = 多语言文本;
  // The text names the first need still unmet, in a fixed order. For 22 that is level 110, then 20
  // and 21 of its own chapter, then 12, the same difficulty one chapter earlier. Openness is
  // listed separately because a level can be open and still have a text, as 11 is once 10 is
  // cleared.
  const std::vector<Case> cases = {
      {10, {}, true, "", {}},
      {11, {}, false, "通关第6关普通", T{"通关第{0}关{1}", {"6", "普通"}}},
      {11, {60}, false, "通关第1关普通", T{"通关第{0}关{1}", {"1", "普通"}}},
      // The unlock test does not ask for level 60; only the text does.
      {11, {10}, true, "通关第6关普通", T{"通关第{0}关{1}", {"6", "普通"}}},
      // Chapter 1 nightmare has no test of its own, but the text asks for 110.
      {12, {}, true, "通关第11关普通", T{"通关第{0}关{1}", {"11", "普通"}}},
      {22, {110}, false, "通关第2关普通", T{"通关第{0}关{1}", {"2", "普通"}}},
      {22, {110, 20}, false, "通关第2关困难", T{"通关第{0}关{1}", {"2", "困难"}}},
      {22, {110, 20, 21}, false, "通关第1关噩梦", T{"通关第{0}关{1}", {"1", "噩梦"}}},
      {22, {110, 20, 21, 12}, true, "", {}},
      {30, {}, false, "通关第2关普通", T{"通关第{0}关{1}", {"2", "普通"}}},
      // The 解锁 entry's text says normal, its localised form says hard.
      {40, {30}, false, "通关第2关普通", T{"通关第{0}关{1}", {"2", "困难"}}},
      {40, {30, 22}, true, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.key << " with " << ::testing::PrintToString(c.cleared));
    cleared = c.cleared;
    EXPECT_EQ(Row(c.key).bIs解锁(), c.open);
    EXPECT_EQ(table->Get是否解锁(c.key), c.open);
    EXPECT_EQ(Row(c.key).解锁条件(), c.text);
    EXPECT_EQ(Row(c.key).多语言解锁条件(), c.localised);
  }
  EXPECT_FALSE(table->Get是否解锁(99)) << "no such level";
}

TEST_F(LevelTableTest, LocalisedTextsTranslateTheDifficulty) {
  struct 英文 : 文本翻译接口 {
    // One word is translated and the rest comes back unchanged, so a test can tell which part went
    // through the translator.
    std::string 获取文本(const std::string& id) override { return id == "困难" ? std::string("Hard") : id; }
  };
  auto reg = eng::Seam<文本翻译接口>::Install(std::make_unique<英文>());
  cleared = {110, 20};
  // With 110 and 20 cleared, the next need is 21. Its difficulty is translated inside the
  // arguments, while the template stays a lookup text.
  EXPECT_EQ(Row(22).多语言解锁条件(), (多语言文本{"通关第{0}关{1}", {"2", "Hard"}}));
  EXPECT_EQ(table->Get多语言关卡简称(31), "Hard3");
  EXPECT_EQ(table->Get关卡简称(31), "困难3");
}

TEST_F(LevelTableTest, UnlockTargetFollowsTheChain) {
  struct Case {
    int key;
    std::set<int> cleared;
    int target;
  };
  // The target is found by stepping to the first unmet need until a level is open. Clearing 10, 20
  // and 30 leaves 40 waiting for 22, which waits for 21, which waits for 11.
  const Case cases[] = {
      {22, {}, 10},          // nightmare → normal 20 → normal 10
      {22, {10, 20}, 11},    // → hard 21 → hard 11, whose own needs are met
      {40, {10, 20, 30}, 11},  // 解锁 entry 22 → … → 11
      {11, {10}, 11},        // open: itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    cleared = c.cleared;
    EXPECT_EQ(Row(c.key).解锁目标()->关卡序号, c.target);
  }
  // A 解锁 entry naming no level leads to chapter 1 normal.
  auto lost = Level(1080, 8, 0, {99, 0, 0});
  // As chapter 8 it would first ask for 70, which is not cleared, and the walk would never get to
  // entry 99.
  lost->章节 = 1;  // no previous-chapter test
  EXPECT_EQ(lost->解锁目标()->Id, 1010);
}

TEST_F(LevelTableTest, UnlockTargetStopsAtALoop) {
  // Level 20 asks for 30 through its entry, and 30 asks for 20 as the previous chapter, so the
  // walk from b returns to b.
  auto a = Level(1020, 2, 0, {30, 0, 0});
  auto b = Level(1030, 3, 0);
  Use({Table<关卡配置>({a, b})});
  eng::LogCapture log;
  EXPECT_EQ(b->解锁目标(), b.get());
  EXPECT_TRUE(log.ContainsSubstring("解锁条件循环"));
}

TEST_F(LevelTableTest, WholeDifficultyGates) {
  struct Case {
    const char* difficulty;
    std::set<int> cleared;
    std::string text;
  };
  const Case cases[] = {
      {"困难", {}, "通关第6关普通"}, {"困难", {60}, ""}, {"噩梦", {60}, "通关第11关普通"},
      {"噩梦", {110}, ""},          {"普通", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    cleared = c.cleared;
    EXPECT_EQ(关卡配置::大解锁条件(c.difficulty), c.text);
    // The difficulty is the second argument, which exists only when there is a text; an open
    // difficulty gives an empty value.
    if (c.text.empty())
      EXPECT_EQ(关卡配置::大解锁条件多语言(c.difficulty), 多语言文本{});
    else
      EXPECT_EQ(关卡配置::大解锁条件多语言(c.difficulty).second[1], "普通");
  }
}

TEST(LevelRowTest, ValuesOfTheRowsDifficulty) {
  auto row = [](const char* difficulty) {
    关卡Data r;
    r.难度 = difficulty;
    return r;
  };
  关卡Data hard = row("困难");
  // Lists hold one entry per difficulty, in percent: hard reads the second, so 500 * 150 / 100 =
  // 750.
  hard.龙血倍率 = {100, 150};
  EXPECT_FLOAT_EQ(hard.攻击力加倍(500), 750.f);
  EXPECT_FLOAT_EQ(hard.cur龙血倍率(), 1.5f);
  hard.龙血倍率 = {100};
  EXPECT_FLOAT_EQ(hard.攻击力加倍(500), 500.f) << "a list too short leaves the attack unchanged";
  EXPECT_FLOAT_EQ(hard.cur龙血倍率(), 1.f);

  关卡Data nightmare = row("噩梦");
  // Ranges take two entries per difficulty, so nightmare reads the fifth and sixth.
  nightmare.出混沌区间 = {40, 90, 30, 80};
  EXPECT_EQ(nightmare.出混沌的概率(), std::make_pair(0, 0)) << "four entries hold no nightmare pair";
  nightmare.出金色宝箱区间 = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(nightmare.出金色的概率(), std::make_pair(5, 6));
  nightmare.开局词条 = {0, 1};
  EXPECT_FALSE(nightmare.开局有词条());
  hard.开局词条 = {0, 1, 0};
  EXPECT_TRUE(hard.开局有词条());
  EXPECT_EQ(nightmare.金色宝箱数量(), 0);
  EXPECT_EQ(nightmare.Get金色限制(), 0);

  关卡Data odd = row("简单");  // no member: no difficulty value
  // Two entries would be enough for normal; the zeros show that an unknown difficulty is not read
  // as normal.
  odd.出金色宝箱区间 = {1, 2};
  EXPECT_EQ(odd.出金色的概率(), std::make_pair(0, 0));
  EXPECT_FLOAT_EQ(odd.cur龙血倍率(), 1.f);
  EXPECT_TRUE(odd.bIs解锁()) << "no difficulty: only the 解锁 entry would count";

  struct Sweep {
    const char* difficulty;
    std::vector<int> list;
    int id;
    float ratio;
  };
  // Here an unknown difficulty does fall back to the first entry, 5, unlike the ranges above. An
  // empty list gives 0.
  const Sweep sweeps[] = {{"普通", {}, 0, 1.f}, {"困难", {5, 6, 7}, 6, 1.5f}, {"噩梦", {5, 6, 7}, 7, 2.25f},
                          {"简单", {5, 6, 7}, 5, 1.f}};
  for (const Sweep& s : sweeps) {
    SCOPED_TRACE(s.difficulty);
    关卡Data r = row(s.difficulty);
    r.扫荡奖励 = s.list;
    EXPECT_EQ(r.Get扫荡(), s.id);
    EXPECT_FLOAT_EQ(r.Get扫荡比例(), s.ratio);
  }

  关卡Data named = row("普通");
  // The name is cut at the first colon, later colons belong to it, and a name without one is kept
  // whole.
  named.关卡名字 = "第1章:东海:龙宫";
  EXPECT_EQ(named.真名(), "东海:龙宫");
  named.关卡名字 = "东海龙宫";
  EXPECT_EQ(named.真名(), "东海龙宫");
}

TEST_F(LevelTableTest, LookupsByUnknownKeysLog) {
  eng::LogCapture log;
  // Each lookup has its own answer for an unknown key: the normal difficulty, an empty name, or
  // key 0.
  EXPECT_EQ(table->Get对应难度(99), "普通");
  EXPECT_EQ(table->Get关卡简称(99), "");
  EXPECT_EQ(table->Id转序号(5), 0);
  EXPECT_TRUE(log.Contains("错误的关卡序号+99"));
  EXPECT_TRUE(log.Contains("错误的Id5"));
  EXPECT_EQ(table->Id转序号(1031), 31);
  EXPECT_EQ(table->Get对应难度(32), "噩梦");
}

// Both references are used after the wait, so row and out must outlive the task.
eng::Task<> LoadBackground(关卡Data& row, const eng::Sprite*& out) { out = co_await row.动态Get背景(); }

TEST_F(LevelTableTest, BackgroundsComeFromTheBundleOnceOrAreBuiltIn) {
  const eng::Sprite* bundled = eng::Sprites::RegisterPlaceholder("测试背景", eng::Color(0, 0, 1, 1), {72, 128});
  std::vector<std::string> loads;
  // The strings are taken by value so that the coroutine owns them across its one-frame wait.
  art.加载图片钩子 = [&](std::string bundle, std::string asset) -> eng::Task<const eng::Sprite*> {
    loads.push_back(bundle + "/" + asset);
    co_await eng::NextFrame();
    co_return bundled;
  };
  关卡Data& row = Row(10);
  row.bgBundle = "bg_chapter1";
  row.背景 = "bg_1";
  EXPECT_TRUE(row.BNeedLoadBg());
  const eng::Sprite* got = nullptr;
  auto t = LoadBackground(row, got);
  Frames(2);
  EXPECT_EQ(got, bundled);
  EXPECT_FALSE(row.BNeedLoadBg());
  // The result already equals the sprite from the first load, so the unchanged loads list is what
  // proves that nothing was fetched again.
  auto again = LoadBackground(row, got);
  Frames(1);
  EXPECT_EQ(loads, std::vector<std::string>{"bg_chapter1/bg_1"}) << "kept in the row after the first load";

  关卡Data& snow = Row(20);
  snow.bgBundle = 关卡Data::k内置背景;
  EXPECT_FALSE(snow.BNeedLoadBg()) << "the built-in background needs no load, even before one";
}

}  // namespace
