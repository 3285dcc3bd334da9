/*
 * Starts the game executable as a child process through the shell and judges the battle runner's
 * command-line policies by what each run leaves behind: exit status, standard output, standard
 * error and event log. Battle makes one headless run inside a test's temporary directory and
 * gathers these into a RunOut; the tests then read fields of the result JSON and count substrings
 * in the raw event text. Runs share state only through a user directory, named after the run
 * unless a test passes a user name. The tests expect status 0 for a win or a level still running,
 * 2 for refused arguments and 3 for a loss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/战斗运行.h"
#include "battle/战场管理.h"
#include "battle/战斗场景.h"
#include "config/level_tables/关卡配置.h"
#include "config/table_format/全部表格.h"
#include "engine/json/Json.h"
#include "engine/render/RenderSystem.h"
#include "player/User.h"
#include "tests/app/support/AppTest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

namespace {

// ---- the runner's policies, through the executable ----

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// What one run left behind. result stays null when standard output does not parse as JSON, so the
// tests assert on is_null() before they read its fields.
struct RunOut {
  int status = -1;
  std::string out, err, events;
  eng::Json result;
};

// The output files take the run's name, so runs in one directory need different names if both
// outputs matter. Giving two runs the same user makes the second start from the record the first
// stored: "one" and "two" with user "shared" both use shared-user.
RunOut Battle(const test::TempDir& dir, const std::string& name, const std::string& args, const std::string& user = "") {
  RunOut r;
  const auto events = dir / (name + ".jsonl");
  const auto out = dir / (name + ".out");
  const auto err = dir / (name + ".err");
  // args goes in unquoted so that the shell splits it into separate options; only the paths are
  // quoted.
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level error --user-dir " +
                          Quote(dir / ((user.empty() ? name : user) + "-user")) + " --event-log " + Quote(events) +
                          " > " + Quote(out) + " 2> " + Quote(err);
  // Blocks until the game has exited, so the files read below are complete.
  const int rc = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code, so the code has to be unpacked before it
  // can be compared with 2 or 3. Anything but a normal exit becomes -1, which no test expects.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::ReadFile(out);
  r.err = test::ReadFile(err);
  r.events = test::ReadFile(events);
  if (auto j = eng::ParseJson(r.out)) r.result = *j;
  return r;
}

// Matches raw text, so a pattern must have the log's exact key order and spacing. The search
// resumes one character after each match, so overlapping matches count too: "aa" is found twice in
// "aaa".
long Count(const std::string& text, const std::string& part) {
  long n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(BattleRunnerPolicyTest, UnknownPoliciesAreRefusedBeforeAnythingRuns) {
  test::TempDir dir;
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--battle 1010 --affix-policy best", "--affix-policy needs first, random or none"},
      {"--battle 1010 --defeat-policy maybe", "--defeat-policy needs revive or giveup"},
      {"--battle 1010 --settle-policy again", "--settle-policy needs quit, next, retry, replay or home"},
      {"--battle 1010 --stamina -1", "--stamina needs an amount from 0"},
      {"--battle 1010 --stamina lots", "--stamina needs an amount from 0"},
      {"--affix-policy first", "go with --battle"},
      {"--path-preview path/第1章_1 --defeat-policy revive", "the policies go with --battle"},
  };
  for (const Case& c : cases) {
    // All cases can share one name because the shell's redirections empty the .out and .err files
    // at each start; a message from an earlier case cannot satisfy a later one.
    RunOut r = Battle(dir, "bad", c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

TEST(BattleRunnerPolicyTest, GivingUpLosesAtTheFirstDeathAndTheStatusSaysSo) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  RunOut r = Battle(dir, "giveup", "--battle 1010 --weapons 1000 --defeat-policy giveup --frames 30000");
  ASSERT_FALSE(r.result.is_null()) << r.out << r.err;
  // Fatal on purpose: the counts below mean something only if the level was lost before the frame
  // limit, and a run cut off by the limit reports "running" instead.
  ASSERT_EQ(r.result["result"], "loss") << r.out;
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.result["defeat_policy"], "giveup");
  EXPECT_EQ(r.result["deaths"], 1);
  EXPECT_EQ(r.result["revives"], 0);
  EXPECT_EQ(Count(r.events, "\"type\":\"hero_death\""), 1);
  // Level 1010 is recorded under key 10; the next-level test below finds 1020 under 20 in the same
  // way.
  EXPECT_EQ(r.result["record"]["level_key"], 10);
  EXPECT_EQ(r.result["record"]["progress"], r.result["progress"]);
  EXPECT_NE(r.events.find("\"type\":\"end\",\"result\":\"loss\""), std::string::npos);
}

TEST(BattleRunnerPolicyTest, RevivingUsesTheThreeRevivesThenTheFourthDeathLoses) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  RunOut r = Battle(dir, "revive", "--battle 1010 --weapons 1000 --defeat-policy revive --frames 40000");
  ASSERT_FALSE(r.result.is_null()) << r.out << r.err;
  ASSERT_EQ(r.result["result"], "loss") << r.out;
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.result["deaths"], 3) << "three defeat windows";
  EXPECT_EQ(r.result["revives"], 3);
  // One more than the deaths field, which counts defeat windows: the first three deaths each open
  // a window and are revived, the fourth ends the level without one.
  EXPECT_EQ(Count(r.events, "\"type\":\"hero_death\""), 4);
  EXPECT_EQ(Count(r.events, "\"type\":\"revive\""), 3);
  // Each revive pushes the dragon back.
  EXPECT_GE(Count(r.events, "\"reason\":\"龙攻击死亡\""), 3);
}

TEST(BattleRunnerPolicyTest, TheRecordOfOneRunIsWhatTheNextRunFinds) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  RunOut first = Battle(dir, "one", "--battle 1010 --weapons 1000 --affix-policy first --frames 40000", "shared");
  ASSERT_FALSE(first.result.is_null()) << first.out << first.err;
  // The first run must have reached its end, so that its record holds a finished level's progress
  // for the second run to find.
  ASSERT_NE(first.result["result"], "running") << first.out;
  // Ten frames are enough to load the stored record and report progress_before, and too few to
  // finish the level, hence "running" with status 0 below.
  RunOut second = Battle(dir, "two", "--battle 1010 --weapons 1000 --frames 10", "shared");
  ASSERT_FALSE(second.result.is_null()) << second.out << second.err;
  EXPECT_EQ(second.result["record"]["progress_before"], first.result["record"]["progress"]);
  EXPECT_EQ(second.result["result"], "running");
  EXPECT_EQ(second.status, 0);
}

TEST(BattleRunnerPolicyTest, AffixesOnTheCommandLineAreLearnedOnceTheLevelBegins) {
  test::TempDir dir;
  RunOut r = Battle(dir, "learn", "--battle 1010 --weapons 1000 --learn 100002,100002,106 --frames 120");
  ASSERT_EQ(r.status, 0) << r.err;
  // The id is given twice on the command line and must be learned twice: repeated ids are not
  // merged.
  EXPECT_EQ(Count(r.events, "\"type\":\"affix\",\"id\":100002,\"learned\":true"), 2);
  EXPECT_EQ(Count(r.events, "\"type\":\"affix\",\"id\":106,\"learned\":true"), 1);
  // After the intro, as a chest's choice would be.
  EXPECT_LT(r.events.find("\"what\":\"intro\""), r.events.find("\"type\":\"affix\""));
}

// The loss settlement's retry button is pressed; a fresh record holds no
// stamina, so the retry is refused (nothing spent, the settlement stays)
// and the run goes on to its last frame. Going home ends the run on the
// launch scene (the game has no main screen yet), the loss still saying so
// in the status.
TEST(BattleRunnerPolicyTest, TheSettlementsButtonsArePressedAndHomeEndsTheRun) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  RunOut retry = Battle(dir, "retry", "--battle 1010 --weapons 1000 --settle-policy retry --frames 6000");
  ASSERT_FALSE(retry.result.is_null()) << retry.out << retry.err;
  EXPECT_EQ(retry.result["result"], "loss");
  EXPECT_EQ(retry.status, 3);
  EXPECT_EQ(retry.result["settle_policy"], "retry");
  EXPECT_EQ(Count(retry.events, "\"button\":\"重新开始\""), 1);
  // One press and one settlement together show the refusal: an accepted retry would play the level
  // again and could bring a second settlement.
  EXPECT_EQ(Count(retry.events, "\"type\":\"settlement\""), 1);
  EXPECT_EQ(retry.result["frames"], 6000) << "without stamina the settlement stays";
  EXPECT_TRUE(retry.result["rewards"].is_array());

  RunOut home = Battle(dir, "home", "--battle 1010 --weapons 1000 --settle-policy home --frames 30000");
  ASSERT_FALSE(home.result.is_null()) << home.out << home.err;
  EXPECT_EQ(home.status, 3);
  EXPECT_EQ(Count(home.events, "\"button\":\"主页按钮\""), 1);
  // Fewer frames than the limit proves that going home stopped the run, not the frame count.
  EXPECT_LT(home.result["frames"].get<long>(), 30000) << "the run ended once home";
}

// Replaying presses on at every settlement until the frames run out: each
// loss is retried while the stamina pays for it (3 a press), and the
// settlement whose retry is refused stays up to the last frame.
TEST(BattleRunnerPolicyTest, ReplayingRetriesEveryLossUntilTheFramesRunOut) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  // Stamina goes 6, 3, 0: the first two presses pay 3 each and the third finds nothing left. That
  // gives three levels, three settlements and three presses. With giveup each level has exactly
  // one death, so hero_death also counts the levels played.
  RunOut r = Battle(dir, "replay",
                    "--battle 1010 --weapons 1000 --defeat-policy giveup --settle-policy replay --stamina 6"
                    " --frames 16000");
  ASSERT_FALSE(r.result.is_null()) << r.out << r.err;
  EXPECT_EQ(r.result["settle_policy"], "replay");
  EXPECT_EQ(r.result["frames"], 16000) << "a settlement never ends a replaying run";
  EXPECT_EQ(Count(r.events, "\"type\":\"settlement\""), 3) << "two paid retries, three levels played";
  EXPECT_EQ(Count(r.events, "\"button\":\"重新开始\""), 3) << "the third press is refused";
  EXPECT_EQ(Count(r.events, "\"type\":\"hero_death\""), 3);
  EXPECT_EQ(r.result["record"]["stamina"], 0);
  EXPECT_EQ(r.result["result"], "loss");
  EXPECT_EQ(r.status, 3);
}

// A won level goes on through the settlement's next-level button: the
// stamina given for the run pays for it, the next chapter is played in the
// same battle scene and its own settlement ends the run.
TEST(BattleRunnerPolicyTest, AWinGoesOnToTheNextLevelThroughTheSettlement) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  // The fixed seed and the learned affixes, some of them repeated, are there to get a win, since
  // this test needs the next-level button.
  RunOut r = Battle(dir, "next",
                    "--battle 1010 --weapons 1000 --learn 100003,100003,100003,100003,100004,100005,100008,100002,100002"
                    " --affix-policy first --settle-policy next --stamina 30 --seed 7 --frames 40000");
  ASSERT_FALSE(r.result.is_null()) << r.out << r.err;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.result["stamina"], 30);
  EXPECT_EQ(Count(r.events, "\"window\":\"结算界面\",\"button\":\"下一关\""), 1);
  EXPECT_EQ(Count(r.events, "\"what\":\"next\",\"level\":1020"), 1);
  EXPECT_EQ(Count(r.events, "\"type\":\"settlement\""), 2);
  EXPECT_LT(r.result["frames"].get<long>(), 40000) << "the second settlement ended the run";
  // The second settlement is the next chapter's, paid with 3 stamina.
  EXPECT_EQ(r.result["result"], "win");
  // level_key names the level just played, 1020 as 20, while chapter already reads 3.
  EXPECT_EQ(r.result["record"]["level_key"], 20);
  EXPECT_EQ(r.result["record"]["chapter"], 3);
  // Only the press on the next-level button is paid for, 30 - 3 = 27; the level started by
  // --battle takes nothing.
  EXPECT_EQ(r.result["record"]["stamina"], 27);
}

}  // namespace
