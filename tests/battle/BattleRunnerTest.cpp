#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct RunResult {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
  std::string events;
};

RunResult Battle(const test::TempDir& dir, const std::string& name, const std::string& args) {
  RunResult r;
  const auto events = dir / (name + ".jsonl");
  const auto out = dir / (name + ".out");
  const auto err = dir / (name + ".err");
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level off --user-dir " +
                          Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > " + Quote(out) +
                          " 2> " + Quote(err);
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::ReadFile(out);
  r.err = test::ReadFile(err);
  r.events = test::ReadFile(events);
  return r;
}

// FNV-1a, 64 bits, as lower-case hex.
std::string Digest(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

constexpr const char* kGoldenArgs = "--battle 1040 --seed 7 --frames 300";
constexpr const char* kGoldenFile = "battle_1040_seed7_f300.fnv1a";

TEST(BattleRunnerTest, TheSameLevelSeedAndBuildGiveTheSameEventLog) {
  test::TempDir dir;
  RunResult a = Battle(dir, "a", kGoldenArgs);
  RunResult b = Battle(dir, "b", kGoldenArgs);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events, b.events);

  // One result line.
  auto j = eng::ParseJson(a.out);
  ASSERT_TRUE(j) << a.out;
  EXPECT_EQ((*j)["level"], 1040);
  EXPECT_EQ((*j)["seed"], 7);
  EXPECT_EQ((*j)["frames"], 300);
  EXPECT_EQ((*j)["result"], "running");
  EXPECT_EQ((*j)["heads"], 2);
  EXPECT_GT((*j)["segments"].get<int>(), 0);
  EXPECT_GT((*j)["event_counts"]["spawn"].get<int>(), 2);
  EXPECT_GT((*j)["event_counts"]["path_event"].get<int>(), 0);
  // The log ends with the end of the run.
  EXPECT_NE(a.events.find("{\"frame\":300,\"type\":\"end\",\"result\":\"running\""), std::string::npos);

  // The checked-in digest of this run: a change to battle behaviour shows
  // up here. When the change is intended, write the digest the failure
  // prints into tests/battle/golden/ and say why in the commit.
  const auto golden = std::filesystem::path(DRAGON_TEST_SOURCE_DIR) / "battle" / "golden" / kGoldenFile;
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  std::string want = test::ReadFile(golden);
  while (!want.empty() && (want.back() == '\n' || want.back() == ' ')) want.pop_back();
  EXPECT_EQ(Digest(a.events), want) << "event log of `dragon " << kGoldenArgs << " --headless` changed";
}

// A level whose art arrives from the built-in content while the battle
// runs (the dragon's bundle, the companion's): the frame at which it is
// there may not depend on how fast the disk answered, or two runs of the
// same seed part where the dragons start shooting at the hero.
TEST(BattleRunnerTest, ALevelWhoseArtArrivesMidBattlePlaysTheSameEveryTime) {
  test::TempDir dir;
  const std::string args = "--battle 1020 --seed 1 --frames 900 --hero-policy follow --affix-policy first";
  RunResult a = Battle(dir, "a", args);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_NE(a.events.find("\"type\":\"hero_hit\""), std::string::npos) << "the dragons reach the hero in these frames";
  RunResult b = Battle(dir, "b", args);
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(b.events, a.events);
}

TEST(BattleRunnerTest, ADifferentSeedMayChangeTheRunButNotItsShape) {
  test::TempDir dir;
  RunResult a = Battle(dir, "a", "--battle 1010 --seed 3 --frames 120");
  ASSERT_EQ(a.status, 0) << a.err;
  auto j = eng::ParseJson(a.out);
  ASSERT_TRUE(j) << a.out;
  EXPECT_EQ((*j)["seed"], 3);
  EXPECT_EQ((*j)["heads"], 1);
}

TEST(BattleRunnerTest, BadInputIsRefusedWithOneLineAndTouchesNothing) {
  struct Case {
    const char* args;
    const char* names;
  };
  const Case cases[] = {
      {"--battle 424242", "424242"},
      {"--battle 1010 --weapons 1000,987654", "987654"},
      {"--battle 1010 --learn 31337", "31337"},
      {"--battle 1O10", "1O10"},
      {"--weapons 1000", "--battle"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    RunResult r = Battle(dir, "bad", c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.names), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "bad-user")) << c.args << ": the user directory stays untouched";
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(BattleRunnerTest, ADragonRowWithoutARowIsRefused) {
  // A data directory whose level names a dragon that is not in the table.
  test::TempDir dir;
  std::filesystem::copy(DRAGON_TEST_DATA_DIR, dir / "data", std::filesystem::copy_options::recursive);
  const auto levels = dir / "data" / "tables" / "关卡配置.json";
  std::string text = test::ReadFile(levels);
  const std::string from = "\"Id\": 1010, \"龙Ids\": [11]";
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), "\"Id\": 1010, \"龙Ids\": [777]");
  {
    std::FILE* f = std::fopen(levels.string().c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  RunResult r = Battle(dir, "row", "--battle 1010 --data-dir " + Quote(dir / "data"));
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("777"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "row-user"));
}

// A level reads its own difficulty's row and entries: a data set whose hard
// and nightmare rows (and the hard and nightmare entries of every row's
// per-difficulty lists) differ plays a normal level the same, and the hard
// level differently.
TEST(BattleRunnerTest, ANormalLevelPlaysTheSameWhateverTheHarderRowsHold) {
  test::TempDir dir;
  for (const char* name : {"shipped", "harder"})
    std::filesystem::copy(DRAGON_TEST_DATA_DIR, dir / name, std::filesystem::copy_options::recursive);
  const auto levels = dir / "harder" / "tables" / "关卡配置.json";
  auto doc = eng::ParseJson(test::ReadFile(levels));
  ASSERT_TRUE(doc);
  for (auto& row : (*doc)["Datas"]) {
    for (const char* list : {"龙血倍率", "金词条宝箱数量", "金色词条上限"})
      for (size_t i = 1; i < row[list].size(); ++i) row[list][i] = row[list][i].get<int>() * 2 + 1;
    if (row["难度"] != "普通") row["升级金色概率"] = 50;
  }
  {
    const std::string text = doc->dump(1);
    std::FILE* f = std::fopen(levels.string().c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  const auto play = [&](const char* data, const std::string& level, int frames) {
    return Battle(dir, std::string(data) + level,
                  "--battle " + level + " --seed 1 --frames " + std::to_string(frames) +
                      " --hero-policy follow --affix-policy first --data-dir " + Quote(dir / data));
  };
  RunResult normal = play("shipped", "1020", 300), normalHarder = play("harder", "1020", 300);
  ASSERT_EQ(normal.status, 0) << normal.err;
  ASSERT_EQ(normalHarder.status, 0) << normalHarder.err;
  ASSERT_FALSE(normal.events.empty());
  EXPECT_EQ(normalHarder.events, normal.events);
  RunResult hard = play("shipped", "1021", 120), hardHarder = play("harder", "1021", 120);
  ASSERT_EQ(hard.status, 0) << hard.err;
  ASSERT_EQ(hardHarder.status, 0) << hardHarder.err;
  EXPECT_NE(hardHarder.events, hard.events) << "the changed rows reach the hard level";
}

}  // namespace
