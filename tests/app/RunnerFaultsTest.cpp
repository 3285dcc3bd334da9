#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"

// The runner as a new user meets it: the README's won level settles, the
// weapons of the command line are held and fire, bad paths and values are
// refused with one line that names the flag.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

struct Outcome {
  int status = -1;
  std::string out, err;
  eng::Json result;
  std::vector<eng::Json> events;

  std::vector<eng::Json> Of(const std::string& type) const {
    std::vector<eng::Json> found;
    for (const auto& e : events)
      if (e.value("type", "") == type) found.push_back(e);
    return found;
  }
};

// The game with these arguments (no user directory or event log added).
Outcome Game(const test::TempDir& dir, const std::string& args) {
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " > " + Quote(dir / "out") + " 2> " + Quote(dir / "err");
  const int rc = std::system(cmd.c_str());
  Outcome r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::ReadFile(dir / "out");
  r.err = test::ReadFile(dir / "err");
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && line[0] == '{')
      if (auto j = eng::ParseJson(line)) r.result = *j;
  return r;
}

// A headless battle with its own user directory and event log.
Outcome Battle(const test::TempDir& dir, const std::string& args) {
  Outcome r = Game(dir, args + " --headless --log-level error --user-dir " + Quote(dir / "user") + " --event-log " +
                        Quote(dir / "events.jsonl"));
  std::istringstream events(test::ReadFile(dir / "events.jsonl"));
  std::string line;
  while (std::getline(events, line))
    if (auto j = eng::ParseJson(line)) r.events.push_back(*j);
  return r;
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// The README's example: chests on the way open panels that close unchosen
// (policy none). The win settles, is written to the record and ends the run
// long before --frames runs out.
TEST(RunnerFaultsTest, TheReadmesWonLevelSettlesAndIsRecorded) {
  test::TempDir dir;
  const Outcome r = Battle(dir, "--battle 1010 --frames 10800 --learn "
                            "100003,100003,100003,100003,100004,100005,100008,100002,100002");
  ASSERT_FALSE(r.result.is_null()) << r.err;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.result["result"], "win");
  EXPECT_EQ(r.result["progress"], 100);
  EXPECT_EQ(r.result["record"]["progress"], 100);
  EXPECT_EQ(r.result["record"]["first_clear"], true);
  EXPECT_EQ(test::UnexpectedRunnerErrors(r.err), std::vector<std::string>{});
  // The chests' panels closed unchosen on the way (a panel still open at the
  // win is the battle's own test), and the settlement came.
  long win = -1, lastPanel = -1;
  for (const auto& e : r.events) {
    if (e.value("type", "") == "win") win = e.value("frame", -1L);
    if (e.value("type", "") == "panel" && e.value("what", "") == "affix choice") lastPanel = e.value("frame", -1L);
  }
  EXPECT_GT(win, 0);
  EXPECT_GT(lastPanel, 0) << "chests opened their panels on the way";
  ASSERT_FALSE(r.Of("end").empty());
  EXPECT_LT(r.result["frames"].get<long>(), win + 200) << "the settlement follows the win after its delay";
}

// Every weapon the hero can hold (the classes of this build, in the weapon
// table), given to --weapons, is equipped at the start and fires.
TEST(RunnerFaultsTest, WeaponsOfTheCommandLineAreEquippedAndFire) {
  // The weapons that log their volleys ("shot"); the flying sword does not.
  const std::vector<int> firing = {1100,  3000,  5000,  6000,  7000,  13000, 18000, 19000, 20000, 27000,
                                   28000, 29000, 30000, 31000, 33000, 34000, 35000, 36000};
  std::string ids = "2000";
  for (int id : firing) ids += "," + std::to_string(id);
  test::TempDir dir;
  const Outcome r = Battle(dir, "--battle 1040 --seed 5 --frames 600 --weapons " + ids);
  ASSERT_FALSE(r.result.is_null()) << r.err;
  EXPECT_EQ(test::UnexpectedRunnerErrors(r.err), std::vector<std::string>{});
  std::set<int> equipped, fired;
  long lastEquip = -1;
  for (const auto& e : r.Of("weapon")) {
    equipped.insert(e.value("id", 0));
    lastEquip = std::max(lastEquip, e.value("frame", -1L));
  }
  for (const auto& e : r.Of("shot")) fired.insert(e.value("weapon", 0));
  EXPECT_TRUE(equipped.count(2000)) << "the flying sword";
  EXPECT_TRUE(equipped.count(1000)) << "the pistol the hero starts with stays";
  for (int id : firing) {
    EXPECT_TRUE(equipped.count(id)) << id << " not equipped";
    EXPECT_TRUE(fired.count(id)) << id << " never fired";
  }
  EXPECT_LT(lastEquip, 150) << "the weapons join at the start, as the intro ends";
  // Each joins as its new-weapon affix (the weapon's id times 100).
  std::set<int> affixes;
  for (const auto& e : r.Of("affix")) affixes.insert(e.value("id", 0));
  EXPECT_TRUE(affixes.count(200000));
  EXPECT_TRUE(affixes.count(110000));
}

// A weapon already held is not equipped twice; the deployment list is the
// one given.
TEST(RunnerFaultsTest, AWeaponAlreadyHeldStaysSingle) {
  test::TempDir dir;
  const Outcome r = Battle(dir, "--battle 1010 --frames 150 --weapons 1000");
  ASSERT_FALSE(r.result.is_null()) << r.err;
  EXPECT_EQ(r.Of("weapon").size(), 1u);
  EXPECT_EQ(r.result["weapons"], eng::Json::array({1000}));
}

// Each refusal is one line naming the flag and the problem, before anything
// is written to the user directory.
TEST(RunnerFaultsTest, BadValuesAreRefusedWithOneLineNamingTheFlag) {
  struct Case {
    std::string args;
    std::string says;
    int status;
  };
  test::TempDir scratch;
  fs::create_directories(scratch / "empty");
  const Case cases[] = {
      {"--path-preview path/nope", "dragon: --path-preview: no path set path/nope", 2},
      {"--path-preview path/第1章_1 --dragon 999999", "dragon: --dragon: no dragon 999999 in 龙配置", 2},
      {"--battle 1010 --weapons 1000,987654", "dragon: --weapons: no weapon 987654", 2},
      {"--battle 1010 --weapons 10", "dragon: --weapons: weapon 10 has no class in this build", 2},
      {"--battle 1010 --learn 31337", "dragon: --learn: no affix 31337", 2},
      {"--battle 424242", "dragon: --battle: no level 424242", 2},
      {"--battle 1010 --frames 99999999999", "dragon: --frames 99999999999 is out of range (0 to 2147483647)", 2},
      {"--battle 1010 --frames -3", "dragon: --frames -3 is out of range", 2},
      {"--battle 1010 --frames ten", "dragon: --frames needs a whole number from 0 to 2147483647, got \"ten\"", 2},
      {"--battle 1010 --seed 99999999999999999999999", "dragon: --seed 99999999999999999999999 is out of range", 2},
      {"--battle 1010 --user-dir ''", "dragon: --user-dir needs a folder, got an empty value", 2},
      {"--battle 1010 --data-dir ''", "dragon: --data-dir needs a folder, got an empty value", 2},
      {"--battle 1010 --data-dir " + Quote(scratch / "empty"), "the folder is empty", 2},
      {"--data-dir " + Quote(scratch / "empty"), "the folder is empty", 2},
      {"--data-dir " + Quote(scratch / "none"), "no such folder", 2},
      {"--battle 1010 --event-log ''", "dragon: --event-log needs a file, got an empty value", 2},
      {"--user-dir=", "dragon: --user-dir needs a folder", 2},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    // The user directory last, so an empty one earlier is what is refused.
    const Outcome r = Game(dir, c.args + " --headless --frames 1 --user-dir " + Quote(dir / "user"));
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(Lines(r.err), 1) << c.args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
    EXPECT_FALSE(fs::exists(dir / "user")) << c.args << ": the user directory stays untouched";
  }
}

// The event log's folder is made as the screenshot's is; a log that cannot
// be written stops the run with status 1 instead of passing for an empty one.
TEST(RunnerFaultsTest, TheEventLogsFolderIsMadeAndAnUnwritableLogFailsTheRun) {
  test::TempDir dir;
  const fs::path nested = dir / "new" / "deeper" / "events.jsonl";
  Outcome r = Game(dir, "--battle 1010 --frames 20 --headless --log-level error --user-dir " + Quote(dir / "user") +
                        " --event-log " + Quote(nested));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(test::ReadFile(nested).find("\"type\":\"end\""), std::string::npos);

  // Under a regular file no folder can be made.
  std::ofstream(dir / "plain") << "x";
  r = Game(dir, "--battle 1010 --frames 20 --headless --log-level error --user-dir " + Quote(dir / "user2") +
                    " --event-log " + Quote(dir / "plain" / "events.jsonl"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("dragon: --event-log: cannot write"), std::string::npos) << r.err;
  EXPECT_EQ(Lines(r.err), 1) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_FALSE(fs::exists(dir / "user2"));
}

}  // namespace
