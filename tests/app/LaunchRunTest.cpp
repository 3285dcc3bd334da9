/*
 * Runs the built game as a child process through the shell and judges it from outside: by its exit
 * status, the JSON on the last line it prints and the screenshots its UI script leaves. The run
 * tests share Play, which writes the script, starts the game in the given directory and packs what
 * came back into an Outcome. State passes between runs through the "user" folder there, so two
 * calls with the same directory act as one player starting twice. The option test stays in process
 * and calls the parser directly.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/开发预览.h"
#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

// The game's own road from its start: the launch by itself, in a window
// and headless, the developer previews and the language option.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// A newline left on the display number would cut the DISPLAY assignment off from the command it
// precedes; "7\n" becomes "7", and empty text stays empty.
std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

struct Outcome {
  // Stays -1 unless the shell exited normally, which no real exit code (0 to 255) can be.
  int status = -1;
  eng::Json result;
  std::string err;
};

// The game with a UI script in `dir` (user directory "user"); `prefix` goes
// before the command (a display for a window run).
Outcome Play(const fs::path& dir, const std::string& steps, const std::string& extra, const std::string& prefix = "") {
  fs::create_directories(dir);
  std::ofstream(dir / "steps.txt", std::ios::trunc) << steps;
  // After the cd, "user", steps.txt, out and err resolve inside `dir`. The prefix stands directly
  // before the executable because a shell assignment there applies to that one command.
  const std::string cmd = "cd " + Quote(dir) + " && " + prefix + Quote(DRAGON_GAME_EXE) +
                          " --frames 6000 --log-level error --user-dir user --ui-script steps.txt " + extra +
                          " > out 2> err";
  Outcome r;
  const int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.err = test::ReadFile(dir / "err");
  std::istringstream lines(test::ReadFile(dir / "out"));
  std::string line, last;
  // Earlier output and trailing blank lines are passed over; if the last line is not JSON, the
  // result keeps its default.
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  if (auto j = eng::ParseJson(last)) r.result = *j;
  return r;
}

TEST(LaunchRunTest, TheDeveloperOptionsAreTakenOutOrRefused) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    const char* preview;
    const char* language;
    std::vector<std::string> left;
  } cases[] = {
      {{"--headless", "--preview", "奖励", "--language", "英文"}, true, "奖励", "英文", {"--headless"}},
      {{"--language", "繁体中文"}, true, "", "繁体中文", {}},
      {{"--frames", "3"}, true, "", "", {"--frames", "3"}},
      {{"--preview", "别的"}, false, "", "", {}},
      {{"--preview"}, false, "", "", {}},
      {{"--language", "法文"}, false, "", "", {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
    开发选项 o;
    std::string error;
    // Parsed from a copy, since the call removes what it takes and c.args is still needed to look
    // for the flag in the error.
    std::vector<std::string> args = c.args;
    ASSERT_EQ(开发选项::取出(args, o, error), c.ok) << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(o.预览, c.preview);
    EXPECT_EQ(o.语言, c.language);
    EXPECT_EQ(args, c.left);
  }
}

// A preview replaces the launch; the language chosen stays for the next
// run, whose launch cover speaks it.
TEST(LaunchRunTest, APreviewOpensInsteadOfTheLaunchAndTheLanguageIsKept) {
  test::TempDir dir;
  const Outcome preview = Play(dir.path(),
                           "wait-scene 开发预览 5s\n"
                           "wait-for 广告试看 2s\n"
                           "expect-text 语言按钮 Language\n"
                           "screenshot preview.png\n",
                           "--headless --preview 广告 --language 英文");
  EXPECT_EQ(preview.status, 0) << preview.err;
  EXPECT_EQ(preview.result["scene"], "开发预览");
  // No --language this time: the English title can come only from what the first run stored in the
  // shared directory.
  const Outcome next = Play(dir.path(),
                        "wait-scene 主场景\n"
                        "wait-for 加载界面/转场3 2s\n"
                        "expect-text 转场3/标题 Dragon Slayer\n",
                        "--headless");
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_TRUE(fs::exists(dir / "preview.png"));
}

// The launch in a window (a private X server): the cover, then the
// first-run battle by itself.
TEST(LaunchRunTest, InAWindowTheLaunchReachesTheFirstRunBattle) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb here";
  test::TempDir dir;
  // -displayfd lets the server pick a free display number and write it to descriptor 3, here a
  // file. It runs in the background, so its process id is saved for the kill below.
  const std::string startX = "sh -c 'Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1400x24 3> " +
                             Quote(dir / "display") + " > /dev/null 2>&1 & echo $! > " + Quote(dir / "xpid") + "'";
  ASSERT_EQ(std::system(startX.c_str()), 0);
  std::string display;
  // Up to 200 polls of 100 ms, about 20 s, for the number to appear.
  for (int i = 0; i < 200 && display.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    display = Trimmed(test::ReadFile(dir / "display"));
  }
  const std::string xpid = Trimmed(test::ReadFile(dir / "xpid"));
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  const Outcome r = Play(dir / "game",
                     "wait-scene 主场景\n"
                     "wait-for 加载界面/转场3 2s\n"
                     "screenshot cover.png\n"
                     "wait-scene 战斗 20s\n"
                     "wait-gone 加载界面/转场3 5s\n"
                     "screenshot battle.png\n",
                     "", "DISPLAY=:" + display + " SDL_VIDEODRIVER=x11 ");
  // Stopped before the checks, so the server is gone whatever they find.
  std::system(("kill -9 " + xpid + " > /dev/null 2>&1").c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.result["scene"], "战斗");
  std::error_code ec;
  EXPECT_GT(fs::file_size(dir / "game" / "cover.png", ec), 5000u);
  EXPECT_GT(fs::file_size(dir / "game" / "battle.png", ec), 5000u);
}

}  // namespace
