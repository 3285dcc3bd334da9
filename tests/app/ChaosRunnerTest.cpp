/*
 * Runs one level headless under three combinations of affix policy and seed and checks the exact
 * order in which its choice windows open, are pressed and close. Battle starts the executable,
 * waits for it and parses its event log; Steps reduces the events to short strings. The test
 * compares whole lists, so an extra, missing or reordered step fails the case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"

// The runner's affix policy in the opening choice and the slot machine it
// may bring, on a hard level with an opening pick.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct ChaosRun {
  int status = -1;
  std::string err;
  std::vector<eng::Json> events;
};

// Standard output is discarded, since the checks rest on the status, the error text and the event
// log.
ChaosRun Battle(const test::TempDir& dir, const std::string& name, const std::string& args) {
  ChaosRun r;
  const auto events = dir / (name + ".jsonl");
  const auto err = dir / (name + ".err");
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level error --user-dir " +
                          Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > /dev/null 2> " +
                          Quote(err);
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.err = test::ReadFile(err);
  std::istringstream in(test::ReadFile(events));
  // The log holds one JSON value per line. A line that does not parse is dropped, so it would show
  // up only as a step missing from Steps.
  for (std::string line; std::getline(in, line);)
    if (auto j = eng::ParseJson(line)) r.events.push_back(*j);
  return r;
}

// "press window button" and "window what name" lines, in order.
std::vector<std::string> Steps(const ChaosRun& r) {
  std::vector<std::string> out;
  for (const eng::Json& e : r.events) {
    if (e["type"] == "press") out.push_back("press " + e["window"].get<std::string>() + " " + e["button"].get<std::string>());
    // The 战场Ui window is left out, so the expected lists hold only the choice and slot machine
    // windows.
    if (e["type"] == "window" && e["name"] != "战场Ui")
      out.push_back(e["what"].get<std::string>() + " " + e["name"].get<std::string>());
    if (e["type"] == "panel" && e["what"] == "chaos choice") out.push_back("unchosen " + e["window"].get<std::string>());
  }
  return out;
}

TEST(ChaosRunnerTest, ThePolicyPressesTheOpeningCardAndTheSlotMachineOrClosesTheChoiceUnchosen) {
  struct Case {
    const char* args;
    std::vector<std::string> steps;
  };
  // Seed 5 offers the element-change pair first; seed 3 another.
  const Case cases[] = {
      {"--affix-policy first --seed 5",
       {"open 开局词条选择界面", "press 开局词条选择界面 紫色混沌", "close 开局词条选择界面", "open 老虎机变化界面",
        "press 老虎机变化界面 skip", "press 老虎机变化界面 apply", "close 老虎机变化界面"}},
      {"--affix-policy random --seed 3",
       {"open 开局词条选择界面", "press 开局词条选择界面 蓝色混沌", "close 开局词条选择界面"}},
      {"--affix-policy none --seed 5",
       {"open 开局词条选择界面", "unchosen 开局词条选择界面", "close 开局词条选择界面"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // A new directory for each case lets the name "run" be reused and keeps one case's stored
    // record from reaching the next.
    test::TempDir dir;
    const ChaosRun r = Battle(dir, "run", std::string("--battle 1051 --frames 240 ") + c.args);
    // A failure here leaves the whole test, so later cases do not run.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Steps(r), c.steps);
    EXPECT_EQ(test::UnexpectedRunnerErrors(r.err), std::vector<std::string>{});
  }
}

}  // namespace
