/*
 * Runs the game headless four times on one level and seed, varying the affix policy, and checks
 * what each run left on disk. Play starts the runs together through one shell command, waits for
 * them, then loads exit code, error text, result and event log into each PolicyRun. The test walks
 * each log in order, tying every affix panel to the open window, the press and the learned affix,
 * and last compares the two random runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"

// --affix-policy in the real affix window: the runner presses a card at its
// screen centre once the cards are in, or closes the window unchosen.
namespace {

namespace fs = std::filesystem;

// Single quotes make the shell take spaces and $ in a path literally.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

struct PolicyRun {
  PolicyRun(std::string n, std::string a) : name(std::move(n)), args(std::move(a)) {}
  std::string name;
  std::string args;
  int status = -1;
  std::string err;
  eng::Json result;
  std::vector<eng::Json> events;
};

// The README's won level (the pistol with affixes) with each run's extra
// arguments, side by side.
void Play(const test::TempDir& dir, std::vector<PolicyRun>& runs) {
  // Each run becomes a background subshell that writes its own exit code to a file, because the
  // final wait does not report it. The run "first" uses first.out, first.err, first.jsonl,
  // first.rc and the directory first-user, so names must differ or runs would overwrite each
  // other.
  std::string cmd;
  for (const PolicyRun& r : runs)
    cmd += "( " + Quote(DRAGON_GAME_EXE) +
           " --battle 1010 --seed 7 --frames 10800 --weapons 1000 --learn "
           "100003,100003,100003,100003,100004,100005,100008,100002,100002 " +
           r.args + " --headless --log-level error --user-dir " + Quote(dir / (r.name + "-user")) + " --event-log " +
           Quote(dir / (r.name + ".jsonl")) + " > " + Quote(dir / (r.name + ".out")) + " 2> " +
           Quote(dir / (r.name + ".err")) + "; echo $? > " + Quote(dir / (r.name + ".rc")) + " ) & ";
  // Holds the shell until all the runs have ended; the files read below would otherwise be
  // incomplete.
  cmd += "wait";
  std::system(cmd.c_str());
  for (PolicyRun& r : runs) {
    r.status = std::atoi(test::ReadFile(dir / (r.name + ".rc")).c_str());
    r.err = test::ReadFile(dir / (r.name + ".err"));
    // Output that does not parse leaves the result null, which the test asserts on.
    if (auto j = eng::ParseJson(test::ReadFile(dir / (r.name + ".out")))) r.result = *j;
    std::istringstream lines(test::ReadFile(dir / (r.name + ".jsonl")));
    for (std::string line; std::getline(lines, line);)
      if (auto j = eng::ParseJson(line)) r.events.push_back(*j);
  }
}

// The empty defaults turn an absent key into a mismatch instead of an exception; a null what
// accepts any.
bool Is(const eng::Json& e, const char* type, const char* what = nullptr) {
  return e.value("type", "") == type && (!what || e.value("what", "") == what);
}

TEST(AffixPolicyRunTest, ThePoliciesPressACardOfTheRealWindowOrCloseItUnchosen) {
  test::TempDir dir;
  std::vector<PolicyRun> runs = {{"first", "--affix-policy first"},
                           {"random", "--affix-policy random"},
                           {"random2", "--affix-policy random"},
                           {"none", "--affix-policy none"}};
  Play(dir, runs);
  for (const PolicyRun& r : runs) {
    SCOPED_TRACE(r.name);
    // Stops the test with the run's error text, since the lookups below need a JSON object.
    ASSERT_FALSE(r.result.is_null()) << r.err;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.result["result"], "win");
    EXPECT_EQ(test::UnexpectedRunnerErrors(r.err), std::vector<std::string>{});
    EXPECT_GT(r.result["panels"].get<int>(), 0);
    // Every panel line follows the window's opening; a choice follows a
    // press of a card of that window and is learned, not as a top card.
    std::vector<int> chosen;
    bool open = false;
    // Frame of the latest press in the affix window; like open, it carries over from earlier log
    // lines to the panel line.
    long pressed = -1;
    int panels = 0;
    for (size_t k = 0; k < r.events.size(); ++k) {
      const eng::Json& e = r.events[k];
      if (Is(e, "window") && e.value("name", "") == "词条选择界面") open = e.value("what", "") == "open";
      if (Is(e, "press") && e.value("window", "") == "词条选择界面") pressed = e.value("frame", -1L);
      if (!Is(e, "panel", "affix choice")) continue;
      ++panels;
      EXPECT_TRUE(open) << "frame " << e.value("frame", -1L);
      EXPECT_GT(e.value("cards", 0), 0);
      const int id = e.value("choice", 0);
      // Closing unchosen is logged as choice 0, with no press or learned affix to look for.
      if (r.name == "none") {
        EXPECT_EQ(id, 0);
        continue;
      }
      // A press in frame 300 fits a panel line of frame 300, but not one of frame 301.
      EXPECT_EQ(pressed, e.value("frame", -1L)) << "pressed in the same frame";
      chosen.push_back(id);
      bool learned = false;
      // Searches only after the panel line, so an affix learned earlier cannot count. The line
      // must carry the chosen id and an explicit top of false.
      for (size_t m = k + 1; m < r.events.size() && !learned; ++m)
        learned = Is(r.events[m], "affix") && r.events[m].value("id", 0) == id && r.events[m].contains("top") &&
                  r.events[m].value("top", true) == false;
      EXPECT_TRUE(learned) << id;
    }
    // The runner's summary must agree with the log in panel count and in the chosen ids, in order;
    // for "none" both lists are empty.
    EXPECT_EQ(panels, r.result["panels"].get<int>());
    EXPECT_EQ(r.result["chosen"].get<std::vector<int>>(), chosen);
    if (r.name != "none") {
      EXPECT_EQ(r.result["chosen"].size(), static_cast<size_t>(panels));
    }
  }
  // Indexes 1 and 2 are the two random runs, which share seed 7.
  EXPECT_EQ(runs[1].events.size(), runs[2].events.size()) << "the seed decides the random card";
  EXPECT_EQ(runs[1].result["chosen"], runs[2].result["chosen"]);
}

}  // namespace
