/*
 * Takes one saved player through four scripted runs, two for each reward: the first claims and is
 * killed, the second repeats the same steps, and the stored gold is compared between them.
 * RunSteps starts the game and returns its exit status; Saved and Gold then read the record from
 * settings.db once the process has ended. The runs build on one another, as the balance after the
 * sign-in is the base for the idle reward. Between the pairs the test edits the stored record
 * itself to make time pass.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "tests/support/FirstLaunch.h"
#include "tests/support/EngineFixture.h"

// The sign-in and the idle reward claimed by the UI script as a player would,
// the game killed right after the claim and run again on the same user
// directory: each is paid once.
namespace {

namespace fs = std::filesystem;

// Keeps spaces in a path from splitting the command; the path must hold no single quote itself.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// Runs the steps in dir (the user directory "user" lives there); the exit status.
int RunSteps(const fs::path& dir, const std::string& name, const std::string& steps) {
  {
    // The inner block closes the file, so the steps are written out before the game reads them.
    std::ofstream f(dir / name, std::ios::binary | std::ios::trunc);
    f << steps;
  }
  // The status goes through a file because the shell reports a process ended by signal 9 as 128 +
  // 9 = 137, which the callers expect after a "kill" step.
  const std::string cmd = "cd " + Quote(dir) + " && " + Quote(DRAGON_GAME_EXE) +
                          " --headless --frames 6000 --log-level error --user-dir user --ui-script " + name +
                          " > out 2> err; echo $? > rc";
  std::system(("( " + cmd + " )").c_str());
  return std::atoi(test::ReadFile(dir / "rc").c_str());
}

// The saved player record of the user directory.
eng::Json Saved(const fs::path& dir, const std::string& key) {
  eng::SettingsStore s;
  if (!s.Open(dir / "user" / "settings.db")) return {};
  auto j = eng::ParseJson(s.GetString(key));
  return j ? *j : eng::Json{};
}

// An entry pairs a kind (t1) with an amount (t2), and kind 0 is gold: {t1: 0, t2: 1000} gives
// 1000, no such entry gives 0.
int Gold(const eng::Json& u) {
  for (const auto& e : u["D"])
    if (e["t1"].get<int>() == 0) return e["t2"].get<int>();
  return 0;
}

// Put before the steps of each run, so that no click comes until the main screen is up and the
// loading cover gone.
const char* kToMain =
    "wait-scene 主场景\n"
    "wait-scene 主界面 20s\n"
    "wait-gone 加载界面/转场3 5s\n"
    "wait-for 主界面 10s\n"
    "wait-for Top栏 10s\n"
    "wait 1s\n";

TEST(MetaClaimScriptTest, AKilledSignInAndOfflineClaimArePaidOnce) {
  test::TempDir dir;
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  const std::string signIn = std::string(kToMain) +
                             "click 主界面//主体/左侧/七日签到\n"
                             "wait-for 七日签到界面//七日签到奖励栏/七日签到栏//普通奖励按钮 5s\n"
                             "wait 1s\n"
                             "click 七日签到界面//七日签到奖励栏/七日签到栏//普通奖励按钮\n"
                             "wait 2\n";
  ASSERT_EQ(RunSteps(dir.path(), "a.txt", signIn + "kill\n"), 128 + 9) << test::ReadFile(dir / "err");
  const int afterFirst = Gold(Saved(dir.path(), "UserHc"));
  EXPECT_EQ(afterFirst, 1000) << "day 1's reward reached storage before the kill";
  EXPECT_EQ(RunSteps(dir.path(), "b.txt",
                signIn + "expect-active 七日签到界面//七日签到奖励栏/七日签到栏//左已领取\n"),
            0)
      << test::ReadFile(dir / "err");
  EXPECT_EQ(Gold(Saved(dir.path(), "UserHc")), afterFirst) << "the second press pays nothing";

  // Nine hours away, as the stored stamp says.
  {
    eng::SettingsStore s;
    ASSERT_TRUE(s.Open(dir / "user" / "settings.db"));
    auto u = eng::ParseJson(s.GetString("UserHc"));
    ASSERT_TRUE(u);
    eng::SystemClock clock;
    // Now minus 32400 seconds, turned to local time with the clock's own offset and written by the
    // game's own formatter.
    const std::string away =
        User::时间文本(eng::LocalFromUnix(clock.UnixSeconds() - 9 * 3600, clock.Now().utcOffsetSeconds));
    // Only the "离线" stamp moves back; the other dates, the sign-in's among them, stay as saved.
    for (auto& e : (*u)["登入DateS"])
      if (e["t1"].get<std::string>() == "离线") e["t2"] = away;
    s.SetString("UserHc", eng::DumpJson(*u));
  }
  const std::string offline = std::string(kToMain) +
                              "click 主界面//主体/右侧/离线\n"
                              "wait-for 离线弹窗//离线奖励OnClick 5s\n"
                              "wait 1s\n"
                              "click 离线弹窗//离线奖励OnClick\n"
                              "wait 2\n";
  ASSERT_EQ(RunSteps(dir.path(), "c.txt", offline + "kill\n"), 128 + 9) << test::ReadFile(dir / "err");
  // The idle amount is not fixed here: the first claim must raise the balance, and the repeat must
  // leave it equal.
  const int paid = Gold(Saved(dir.path(), "UserHc"));
  EXPECT_GT(paid, afterFirst) << "the idle reward reached storage before the kill";
  EXPECT_EQ(RunSteps(dir.path(), "d.txt", offline), 0) << test::ReadFile(dir / "err");
  EXPECT_EQ(Gold(Saved(dir.path(), "UserHc")), paid) << "the clock started again: nothing more to pay";
}

}  // namespace
