#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/界面脚本.h"
#include "engine/core/Context.h"
#include "engine/json/Json.h"
#include "tests/app/support/AppTest.h"
#include "tests/support/FirstLaunch.h"
#include "tests/support/EngineFixture.h"

// The UI script as a tester uses it: the game runs the steps from the first
// frame, as a player would press; a failed step ends the run with status 4,
// its line on stderr and the result line last on stdout.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

struct Outcome {
  int status = -1;
  bool killed = false;
  std::string out, err;
  eng::Json result;  // the last stdout line
};

// The shell line that runs the steps in their own folder (which gets the
// script, the user directory and the outputs).
std::string Command(const fs::path& dir, const std::string& steps, const std::string& extra, int frames) {
  fs::create_directories(dir);
  {
    std::ofstream f(dir / "steps.txt", std::ios::binary | std::ios::trunc);
    f << steps;
  }
  return "cd " + Quote(dir) + " && " + Quote(DRAGON_GAME_EXE) + " --headless --frames " + std::to_string(frames) +
         " --log-level error --user-dir user --ui-script steps.txt " + extra + " > out 2> err; echo $? > rc";
}

Outcome Read(const fs::path& dir) {
  Outcome r;
  r.status = std::atoi(test::ReadFile(dir / "rc").c_str());
  // The shell reports a child killed by a signal as 128 + the signal.
  r.killed = r.status == 128 + 9;
  r.out = test::ReadFile(dir / "out");
  r.err = test::ReadFile(dir / "err");
  std::istringstream lines(r.out);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  if (auto j = eng::ParseJson(last)) r.result = *j;
  return r;
}

Outcome Script(const test::TempDir& dir, const std::string& steps, const std::string& extra = "", int frames = 6000) {
  std::system(("( " + Command(dir.path(), steps, extra, frames) + " )").c_str());
  return Read(dir.path());
}

// Several scripts side by side, each in a folder of its own.
std::vector<Outcome> Scripts(const test::TempDir& dir, const std::vector<std::string>& steps, int frames) {
  std::string cmd;
  // Six at a time: the machine is shared.
  for (size_t k = 0; k < steps.size(); ++k) {
    cmd += "( " + Command(dir / std::to_string(k), steps[k], "", frames) + " ) & ";
    if (k % 6 == 5) cmd += "wait; ";
  }
  cmd += "wait";
  std::system(cmd.c_str());
  std::vector<Outcome> out;
  for (size_t k = 0; k < steps.size(); ++k) out.push_back(Read(dir / std::to_string(k)));
  return out;
}

TEST(UiScriptTest, StepsDriveTheLaunchAndTheLastLineSaysSo) {
  test::TempDir dir;
  const Outcome r = Script(dir,
                       "# the launch cover, then the first-run battle\n"
                       "wait-scene 主场景\n"
                       "wait-for 加载界面/转场3 2s\n"
                       "expect-text 转场3/标题 屠龙   # the cover's title\n"
                       "wait-scene 战斗 10s\n"
                       "wait-gone 加载界面/转场3 5s\n"
                       "click? 没有这个按钮\n"
                       "key space\n"
                       "wait 3\n"
                       "wait 0.5s\n"
                       "wait-real 0.1s\n"
                       "devmenu open\n"
                       "devmenu closed\n"
                       "wait-gone 没有这个按钮 1s\n"
                       "screenshot shots/launch.png\n");
  ASSERT_TRUE(r.result.is_object()) << r.out << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["script"], "steps.txt");
  EXPECT_EQ(r.result["result"], "ok");
  EXPECT_EQ(r.result["line"], 15) << "the last step's line";
  // A new player's launch leads to the first-run battle by itself.
  EXPECT_EQ(r.result["scene"], "战斗");
  EXPECT_GT(r.result["frames"].get<long>(), 30 + 3);
  EXPECT_LT(r.result["frames"].get<long>(), 6000) << "the run ends with the script";
  EXPECT_EQ(r.err.find("ui-script:"), std::string::npos) << r.err;
  std::error_code ec;
  EXPECT_GT(fs::file_size(dir / "shots" / "launch.png", ec), 10000u) << "a picture of the screen";
}

// Each failing step ends the run at its line with the reason; the result
// line names that line.
TEST(UiScriptTest, AFailingStepExitsFourAtItsLine) {
  struct Case {
    const char* steps;
    int line;
    const char* why;
  };
  const Case cases[] = {
      {"wait-scene 主场景\nclick 没有这个按钮\nwait 1\n", 2, "no active element at 没有这个按钮"},
      {"wait-scene 主场景\nwait-for 转场3 2s\nexpect-text 转场3/标题 开始\n", 3, "shows \"屠龙\""},
      {"wait-scene 主场景\nexpect-active 没有这个按钮\n", 2, "does not exist"},
      {"wait-for 没有这个按钮 0.5s\n", 1, "is not active after"},
      {"wait-scene 主场景\nwait-gone 转场3 0.02s\n", 2, "is still active"},
      {"wait-scene 主界面 0.5s\n", 1, "not \"主界面\""},
      {"wait-scene 主场景\ntab 3\n", 2, "there is no tab bar"},
      {"wait-scene 主场景\nopen 没有这个界面\n", 2, "no window 没有这个界面"},
      {"wait-scene 主场景\nkey 没有这个键\n", 2, "unknown key"},
      {"wait-scene 主场景\ndevmenu-press 加金币\n", 2, "the developer menu is closed"},
      {"devmenu open\ndevmenu-press 资源|加金币\n", 2, "no developer panel shows the button 资源"},
      {"wait-scene 主场景\nwait 1000\n", 2, "the game ended before this step was done"},
      // Refused before the game starts: no frame runs.
      {"wait 1\n\n  # fine\nclick\n", 4, "expected \"click PATH\""},
      {"wait-scene 主场景\nbogus 1\n", 2, "unknown step \"bogus\""},
      {"tab 6\n", 1, "tab N (1 to 5)"},
      {"wait 2x\n", 1, "wait N | wait Ns"},
      {"wait-for 开始按钮 10\n", 1, "wait-for 开始按钮 Ns"},
      {"devmenu-press 资源|\n", 1, "devmenu-press LABEL"},
      {"grant 金币\n", 1, "grant CURRENCY N | grant 碎片 WEAPON N"},
      {"grant 碎片 20000 x\n", 1, "grant CURRENCY N | grant 碎片 WEAPON N"},
      {"grant 金币 -5\n", 1, "grant CURRENCY N | grant 碎片 WEAPON N"},
      {"policy hero\n", 1, "policy hero follow|off"},
      {"policy hero still\n", 1, "policy hero follow|off"},
      {"policy affix follow\n", 1, "policy affix first|random|none|off"},
      {"policy defeat revive now\n", 1, "policy defeat revive|giveup|off"},
      {"policy settle home\n", 1, "policy hero follow|off"},
  };
  std::vector<std::string> steps;
  for (const Case& c : cases) steps.push_back(c.steps);
  test::TempDir dir;
  // Frames enough for every wait of the table but the one that outlasts them.
  const std::vector<Outcome> runs = Scripts(dir, steps, 600);
  for (size_t k = 0; k < runs.size(); ++k) {
    const Case& c = cases[k];
    const Outcome& r = runs[k];
    SCOPED_TRACE(c.steps);
    EXPECT_EQ(r.status, 4) << r.err;
    ASSERT_TRUE(r.result.is_object()) << r.out;
    EXPECT_EQ(r.result["result"], "failed");
    EXPECT_EQ(r.result["line"], c.line);
    const std::string head = "ui-script:" + std::to_string(c.line) + ": ";
    EXPECT_EQ(r.err.rfind(head, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
}

TEST(UiScriptTest, AScriptThatCannotBeReadIsRefusedAtStart) {
  test::TempDir dir;
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " --headless --frames 5 --user-dir " + Quote(dir / "user") +
                          " --ui-script " + Quote(dir / "none.txt") + " > " + Quote(dir / "out") + " 2> " +
                          Quote(dir / "err");
  const int rc = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 2);
  EXPECT_NE(test::ReadFile(dir / "err").find("--ui-script: cannot read"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "user" / "settings.db")) << "the game did not start";
}

// kill ends the process at once: no result line, nothing written after it.
TEST(UiScriptTest, KillEndsTheProcessAsAKillWould) {
  test::TempDir dir;
  const Outcome r = Script(dir, "wait-scene 主场景\nkill\nscreenshot after.png\n");
  EXPECT_TRUE(r.killed) << r.status << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(fs::exists(dir / "after.png"));
}

// Beside the battle runner: the script waits for the battle's scene and HUD.
TEST(UiScriptTest, RunsBesideTheBattleRunner) {
  test::TempDir dir;
  const Outcome r = Script(dir,
                       "wait-scene 战斗 10s\n"
                       "wait-for 战场Ui 10s\n"
                       "wait 1s\n"
                       "screenshot battle.png\n",
                       "--battle 1010");
  ASSERT_TRUE(r.result.is_object()) << r.out << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["result"], "ok");
  EXPECT_EQ(r.result["scene"], "战斗");
  EXPECT_NE(r.out.find("\"level\":1010"), std::string::npos) << "the runner's line comes first";
  EXPECT_TRUE(fs::exists(dir / "battle.png"));
}

TEST(UiScriptTest, ParsesCommentsTimesAndLabels) {
  std::vector<界面脚本步骤> steps;
  int line = 0;
  std::string why;
  ASSERT_TRUE(界面脚本::解析("wait-for a//b 2.5s  # soon\r\n"
                             "expect-text 标题  第 1 章 \n"
                             "devmenu-press 资源|加 金币\n"
                             "#only a comment\n"
                             "wait 12\n"
                             "expect-text 价格 5#起 # a note\n",
                             steps, line, why))
      << line << ": " << why;
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].路径, "a//b");
  EXPECT_DOUBLE_EQ(steps[0].秒, 2.5);
  EXPECT_EQ(steps[1].文本, "第 1 章") << "TEXT is the rest of the line";
  EXPECT_EQ(steps[2].标签, (std::vector<std::string>{"资源", "加 金币"}));
  EXPECT_EQ(steps[3].行, 5);
  EXPECT_EQ(steps[3].数, 12);
  EXPECT_EQ(steps[3].秒, -1);
  EXPECT_EQ(steps[4].文本, "5#起") << "\"#\" starts a comment at the start or after a blank only";
}

TEST(UiScriptTest, ParsesThePoliciesByKindAndValue) {
  std::vector<界面脚本步骤> steps;
  int line = 0;
  std::string why;
  ASSERT_TRUE(界面脚本::解析("policy hero follow\npolicy affix random\npolicy affix none\npolicy defeat giveup\n"
                             "policy hero off\n",
                             steps, line, why))
      << why;
  ASSERT_EQ(steps.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> want = {
      {"hero", "follow"}, {"affix", "random"}, {"affix", "none"}, {"defeat", "giveup"}, {"hero", "off"}};
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(steps[k].命令, "policy");
    EXPECT_EQ(steps[k].路径, want[k].first) << k;
    EXPECT_EQ(steps[k].文本, want[k].second) << k;
  }
}

TEST(UiScriptTest, ParsesADragWithItsOffsets) {
  std::vector<界面脚本步骤> steps;
  int line = 0;
  std::string why;
  ASSERT_TRUE(界面脚本::解析("drag 商店界面//滚动 0 260\ndrag a -15 -3\n", steps, line, why)) << why;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].路径, "商店界面//滚动");
  EXPECT_EQ(steps[0].横, 0);
  EXPECT_EQ(steps[0].纵, 260);
  EXPECT_EQ(steps[1].横, -15);
  EXPECT_EQ(steps[1].纵, -3);
  for (const char* bad : {"drag a 1\n", "drag a 1 x\n", "drag a 1 2 3\n"}) {
    EXPECT_FALSE(界面脚本::解析(bad, steps, line, why)) << bad;
    EXPECT_NE(why.find("drag PATH DX DY"), std::string::npos) << bad << ": " << why;
  }
}

// The play-through of a player's first two launches: the first goes to the
// first-run battle by itself; the second (the tutorial begun) to the main
// screen, whose start button plays the first level in the battle scene. It
// needs the main screen's scene, which the lobby's wiring registers.
class UiScriptPlayThrough : public test::整机<> {};

TEST_F(UiScriptPlayThrough, LaunchMainScreenFirstLevelBattle) {
  if (!eng::Context::Current().scenes().IsRegistered("主界面"))
    GTEST_SKIP() << "the scene 主界面 is not registered: the play-through past the launch scene cannot run";
  test::TempDir dir;
  const Outcome first = Script(dir,
                           "wait-scene 主场景\n"
                           "wait-for 加载界面/转场3 2s\n"
                           "screenshot cover.png\n"
                           "wait-scene 战斗 20s\n"
                           "wait-gone 加载界面/转场3 5s\n"
                           "wait 1s\n"
                           "screenshot tutorial.png\n");
  ASSERT_TRUE(first.result.is_object()) << first.out << first.err;
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.result["scene"], "战斗");
  std::error_code ec;
  EXPECT_GT(fs::file_size(dir / "cover.png", ec), 10000u) << "the launch cover drawn";
  EXPECT_GT(fs::file_size(dir / "tutorial.png", ec), 10000u);
  // The same record again: the main screen, no first-run battle.
  const Outcome r = Script(dir,
                       "wait-scene 主场景\n"
                       "wait-scene 主界面 20s\n"
                       "wait-gone 加载界面/转场3 5s\n"
                       "wait-for 主界面 10s\n"
                       "wait-for Top栏 10s\n"
                       "wait 1s\n"
                       "screenshot main.png\n"
                       "wait-for 主界面//开始按钮 10s\n"
                       "click 主界面//开始按钮\n"
                       "wait-scene 战斗 30s\n"
                       "wait-for 战场Ui 10s\n"
                       "wait 1s\n"
                       "screenshot battle.png\n");
  ASSERT_TRUE(r.result.is_object()) << r.out << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["result"], "ok") << r.err;
  EXPECT_EQ(r.result["scene"], "战斗");
  EXPECT_GT(fs::file_size(dir / "main.png", ec), 10000u) << "the main screen drawn";
  EXPECT_GT(fs::file_size(dir / "battle.png", ec), 10000u);
}

// A weapon upgraded by taps survives a kill right after it: level, gold
// and fragments are saved together at once. Without gold, the grey button
// opens the where-to-get window for gold.
TEST_F(UiScriptPlayThrough, AnUpgradeByTapsSurvivesAKillAndAShortageOpensWhereToGet) {
  if (!eng::Context::Current().scenes().IsRegistered("主界面"))
    GTEST_SKIP() << "the scene 主界面 is not registered: the lobby cannot be reached";
  const std::string lobby =
      "wait-scene 主场景\n"
    "wait-scene 主界面 20s\n"
    "wait-gone 加载界面/转场3 5s\n"
      "wait-for Top栏 10s\n"
      "wait 1s\n";
  const std::string card =
      "tab 4\n"
      "wait 1s\n"
      "click 上阵武器界面//已装备武器节点/Comp武器紫色\n"
      "wait-for 武器升级//升级总按钮\n"
      "wait 1s\n";
  test::TempDir dir;
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  // The purple slot card holds weapon 20000: its first level is free, the
  // second asks 200 gold and 10 fragments.
  Outcome r = Script(dir, lobby + "grant 金币 5000\ngrant 碎片 20000 40\n" + card +
                              "click 武器升级//升级按钮\nwait 2\nclick 武器升级//升级按钮\nwait 2\n"
                              "expect-text 武器升级//等级 3级\nkill\n");
  EXPECT_TRUE(r.killed) << r.status << r.err;
  r = Script(dir, lobby + card +
                      "expect-text 武器升级//等级 3级\n"
                      "expect-text 武器升级//碎片进度数值 30/15\n"
                      "expect-text 武器升级//需要多少钱 800\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["result"], "ok") << r.err;

  test::TempDir poor;
  ASSERT_EQ(test::FirstLaunch(poor.path()), 0) << test::ReadFile(poor / "first_err");
  r = Script(poor, lobby + "grant 碎片 20000 40\n" + card +
                       "click 武器升级//升级按钮\nwait 2\n"
                       "click 武器升级//升级灰色\n"
                       "wait-for 跳转界面\n"
                       "expect-text 跳转界面//TextTitle 金币不足\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["result"], "ok") << r.err;
}

}  // namespace
