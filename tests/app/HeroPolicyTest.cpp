#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct HeroRun {
  int status = -1;
  std::string err;
  eng::Json result;
  std::vector<eng::Json> events;
};

HeroRun Battle(const test::TempDir& dir, const std::string& name, const std::string& args) {
  HeroRun r;
  const auto events = dir / (name + ".jsonl");
  const auto out = dir / (name + ".out");
  const auto err = dir / (name + ".err");
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level error --user-dir " +
                          Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > " + Quote(out) +
                          " 2> " + Quote(err);
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.err = test::ReadFile(err);
  if (auto j = eng::ParseJson(test::ReadFile(out))) r.result = *j;
  std::istringstream in(test::ReadFile(events));
  for (std::string line; std::getline(in, line);)
    if (auto j = eng::ParseJson(line)) r.events.push_back(*j);
  return r;
}

std::vector<double> HeroXs(const HeroRun& r) {
  std::vector<double> xs;
  for (const eng::Json& e : r.events)
    if (e["type"] == "hero") xs.push_back(e["x"].get<double>());
  return xs;
}

TEST(HeroPolicyTest, FollowingDragsTheHeroAcrossTheArenaAfterTheDragonsStandingStillDoesNot) {
  test::TempDir dir;
  HeroRun follow = Battle(dir, "follow", "--battle 1010 --seed 7 --frames 900 --hero-policy follow");
  ASSERT_EQ(follow.status, 0) << follow.err;
  EXPECT_EQ(follow.result["hero_policy"], "follow");
  const std::vector<double> xs = HeroXs(follow);
  ASSERT_GE(xs.size(), 20u) << "the hero's place is recorded every half second while it is dragged";
  const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
  // The first dragon of this level sweeps the arena from one side to the
  // other within fifteen seconds: the hero goes most of the way with it.
  EXPECT_GT(*hi - *lo, 3.0) << "from " << *lo << " to " << *hi;
  // It moves as a finger drags: no jumps between two samples.
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(std::abs(xs[i] - xs[i - 1]), 2.0) << "sample " << i;

  // The same run standing still: the hero never moves and nothing of the
  // policy shows in the record or the result.
  HeroRun still = Battle(dir, "still", "--battle 1010 --seed 7 --frames 900");
  ASSERT_EQ(still.status, 0) << still.err;
  EXPECT_TRUE(HeroXs(still).empty());
  EXPECT_FALSE(still.result.contains("hero_policy"));

  // Deterministic: the same seed, the same places.
  HeroRun again = Battle(dir, "again", "--battle 1010 --seed 7 --frames 900 --hero-policy follow");
  EXPECT_EQ(HeroXs(again), xs);
}

int FirstHit(const HeroRun& r) {
  for (const eng::Json& e : r.events)
    if (e["type"] == "hit") return e["amount"].get<int>();
  return 0;
}

TEST(HeroPolicyTest, ABalanceRecordRaisesTheWeaponsAndGrowthForTheRun) {
  test::TempDir dir;
  // Following, the pistol's first bullets hit within ten seconds.
  const std::string run = "--battle 1010 --seed 7 --frames 600 --hero-policy follow";
  HeroRun fresh = Battle(dir, "fresh", run);
  HeroRun weapons = Battle(dir, "weapons", run + " --weapon-level 10");
  HeroRun top = Battle(dir, "top", run + " --weapon-level 1000");
  HeroRun both = Battle(dir, "both", run + " --weapon-level 10 --growth-level 10");
  for (const HeroRun* r : {&fresh, &weapons, &top, &both}) ASSERT_EQ(r->status, 0) << r->err;
  EXPECT_EQ(both.result["weapon_level"], 10);
  EXPECT_EQ(both.result["growth_level"], 10);
  EXPECT_FALSE(fresh.result.contains("weapon_level"));
  ASSERT_GT(FirstHit(fresh), 0);
  // The starting pistol of a fresh record hits harder at level 10, harder
  // still at its last level (a level past the table is the last row), and
  // the attack track adds on top.
  EXPECT_GT(FirstHit(weapons), FirstHit(fresh));
  EXPECT_GT(FirstHit(top), FirstHit(weapons));
  EXPECT_GT(FirstHit(both), FirstHit(weapons));
}

TEST(HeroPolicyTest, UnknownHeroPoliciesAndLevelsAreRefused) {
  test::TempDir dir;
  for (const char* args : {"--battle 1010 --hero-policy run", "--hero-policy follow", "--battle 1010 --weapon-level -1",
                           "--battle 1010 --growth-level x"}) {
    HeroRun r = Battle(dir, "bad", args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.result.is_null()) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

}  // namespace
