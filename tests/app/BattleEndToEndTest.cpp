#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

// Whole levels through the headless runner: the hero with the pistol, the
// chests' panels taking their first candidate, the defeat window reviving
// while it may. Every level ends in the settlement, won or lost.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct Whole {
  int status = -1;
  std::string err, events;
  eng::Json result;
};

// A whole level: 20 minutes of game time at most.
constexpr int kFrameLimit = 72000;

struct Job {
  int level;
  int seed;
  std::string extra;  // more runner arguments
  std::string name;
};

// Whole levels, run side by side.
std::vector<Whole> Play(const test::TempDir& dir, std::vector<Job> jobs) {
  std::string cmd;
  for (size_t k = 0; k < jobs.size(); ++k) {
    Job& j = jobs[k];
    j.name = std::to_string(j.level) + "-" + std::to_string(j.seed) + "-" + std::to_string(k);
    cmd += "( " + Quote(DRAGON_GAME_EXE) + " --battle " + std::to_string(j.level) + " --seed " + std::to_string(j.seed) +
           " " + j.extra + " --frames " + std::to_string(kFrameLimit) +
           " --weapons 1000 --affix-policy first --defeat-policy revive --headless --log-level error --user-dir " +
           Quote(dir / (j.name + "-user")) + " --event-log " + Quote(dir / (j.name + ".jsonl")) + " > " +
           Quote(dir / (j.name + ".out")) + " 2> " + Quote(dir / (j.name + ".err")) + "; echo $? > " +
           Quote(dir / (j.name + ".rc")) + " ) & ";
  }
  cmd += "wait";
  std::system(cmd.c_str());
  std::vector<Whole> out;
  for (const Job& j : jobs) {
    Whole w;
    w.status = std::atoi(test::ReadFile(dir / (j.name + ".rc")).c_str());
    w.err = test::ReadFile(dir / (j.name + ".err"));
    w.events = test::ReadFile(dir / (j.name + ".jsonl"));
    if (auto r = eng::ParseJson(test::ReadFile(dir / (j.name + ".out")))) w.result = *r;
    out.push_back(std::move(w));
  }
  return out;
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

TEST(BattleEndToEndTest, ChaptersFirstLevelsEndInTheSettlementWithinTheirTime) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  // One dragon, two on the ring, three; each difficulty.
  const std::vector<int> levels = {1010, 1052, 1111};
  std::vector<Job> runs;
  for (int level : levels) runs.push_back({level, 1, "", ""});
  const std::vector<Whole> played = Play(dir, runs);
  for (size_t k = 0; k < levels.size(); ++k) {
    SCOPED_TRACE(levels[k]);
    const Whole& w = played[k];
    ASSERT_FALSE(w.result.is_null()) << w.err;
    const std::string result = w.result["result"];
    EXPECT_TRUE(result == "win" || result == "loss") << result;
    EXPECT_LT(w.result["frames"].get<int>(), kFrameLimit);
    EXPECT_EQ(w.status, result == "loss" ? 3 : 0);
    EXPECT_EQ(test::UnexpectedRunnerErrors(w.err), std::vector<std::string>{});
    // The log ends with the settlement and the end of the run.
    EXPECT_NE(w.events.find("\"what\":\"settlement\",\"won\":" + std::string(result == "win" ? "true" : "false")),
              std::string::npos);
    EXPECT_NE(w.events.find("\"type\":\"end\",\"result\":\"" + result + "\""), std::string::npos);
    EXPECT_EQ(w.result["record"]["progress"].get<int>(), result == "win" ? 100 : w.result["progress"].get<int>());
  }
}

// The checked-in digest of one whole won level: the pistol with the
// affixes of the command line, then the chests' first candidates, up to the
// settlement, the record and the next level's preparation. When battle
// behaviour changes on purpose, write the digest the failure prints into
// tests/battle/golden/ and say why in the commit.
constexpr const char* kWonArgs = "--learn 100003,100003,100003,100003,100004,100005,100008,100002,100002";

TEST(BattleEndToEndTest, AWholeWonLevelGivesTheCheckedInEventLog) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  const std::vector<Whole> twice = Play(dir, {{1010, 7, kWonArgs, ""}, {1010, 7, kWonArgs, ""}});
  const Whole& a = twice[0];
  const Whole& b = twice[1];
  ASSERT_FALSE(a.result.is_null()) << a.err;
  ASSERT_EQ(a.result["result"], "win") << a.err;
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.events, b.events);
  EXPECT_EQ(test::UnexpectedRunnerErrors(a.err), std::vector<std::string>{});
  // The chests opened panels and their first candidates were learned.
  EXPECT_GT(a.result["panels"].get<int>(), 0);
  EXPECT_EQ(a.result["chosen"].size(), static_cast<size_t>(a.result["panels"].get<int>()));
  // The record: first clear of key 10, the current chapter moves to 2.
  EXPECT_EQ(a.result["record"]["progress"], 100);
  EXPECT_EQ(a.result["record"]["first_clear"], true);
  EXPECT_EQ(a.result["record"]["chapter"], 2);
  const auto golden = std::filesystem::path(DRAGON_TEST_SOURCE_DIR) / "battle" / "golden" / "battle_1010_seed7_won.fnv1a";
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  std::string want = test::ReadFile(golden);
  while (!want.empty() && (want.back() == '\n' || want.back() == ' ')) want.pop_back();
  EXPECT_EQ(Digest(a.events), want) << "the won level 1010 (seed 7, pistol, " << kWonArgs << ", first affix) changed";
}

}  // namespace
