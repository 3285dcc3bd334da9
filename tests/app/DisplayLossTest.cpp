#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/EngineFixture.h"

// A window run whose X server goes away ends in order: status 1, one line
// saying why, the log closed with the reason, the stored settings usable
// again, and no teardown under a world still standing (which a sanitizer
// build would report).
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// Waits up to `seconds` for the test to hold.
template <class F>
bool WaitFor(double seconds, F done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

TEST(DisplayLossTest, AWindowRunWhoseDisplayGoesEndsInOrder) {
  if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb here";
  test::TempDir dir;
  // A private X server on a free display number.
  const std::string startX = "sh -c 'Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1400x24 3> " +
                             Quote(dir / "display") + " > /dev/null 2>&1 & echo $! > " + Quote(dir / "xpid") + "'";
  ASSERT_EQ(std::system(startX.c_str()), 0);
  const bool up = WaitFor(20, [&] { return !Trimmed(test::ReadFile(dir / "display")).empty(); });
  const std::string xpid = Trimmed(test::ReadFile(dir / "xpid"));
  ASSERT_TRUE(up) << "Xvfb did not start";
  const std::string display = ":" + Trimmed(test::ReadFile(dir / "display"));

  const fs::path user = dir / "user";
  const std::string game = "sh -c '( DISPLAY=" + display + " SDL_VIDEODRIVER=x11 " + Quote(DRAGON_GAME_EXE) +
                           " --battle 1010 --frames 100000 --user-dir " + Quote(user) + " > " + Quote(dir / "out") +
                           " 2> " + Quote(dir / "err") + " & echo $! > " + Quote(dir / "gpid") + "; wait $!; echo $? > " +
                           Quote(dir / "rc") + " ) > /dev/null 2>&1 &'";
  ASSERT_EQ(std::system(game.c_str()), 0);
  const fs::path log = user / "logs" / "dragon.log";
  const bool windowed = WaitFor(60, [&] {
    const std::string text = test::ReadFile(log);
    return text.find("窗口运行") != std::string::npos || text.find("无界面运行") != std::string::npos ||
           fs::exists(dir / "rc");
  });
  // Some frames in the window, then the X server dies.
  if (windowed) std::this_thread::sleep_for(std::chrono::milliseconds(800));
  std::system(("kill -9 " + xpid + " > /dev/null 2>&1").c_str());
  const bool ended = WaitFor(60, [&] { return !Trimmed(test::ReadFile(dir / "rc")).empty(); });
  if (!ended) std::system(("kill -9 " + Trimmed(test::ReadFile(dir / "gpid")) + " > /dev/null 2>&1").c_str());
  ASSERT_TRUE(windowed) << test::ReadFile(dir / "err");
  ASSERT_NE(test::ReadFile(log).find("窗口运行"), std::string::npos) << "no window opened: " << test::ReadFile(log);
  ASSERT_TRUE(ended) << "the game went on without its display";

  EXPECT_EQ(std::atoi(test::ReadFile(dir / "rc").c_str()), 1);
  const std::string err = test::ReadFile(dir / "err");
  const std::vector<std::string> lines = LinesOf(err);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "dragon: the display connection was lost") << err;
  int said = 0;
  for (const auto& l : lines) said += l.rfind("dragon:", 0) == 0;
  EXPECT_EQ(said, 1) << err;
  for (const char* fault : {"AddressSanitizer", "runtime error", "corrupted", "double free", "Aborted"})
    EXPECT_EQ(err.find(fault), std::string::npos) << fault << ":\n" << err;
  EXPECT_TRUE(test::ReadFile(dir / "out").empty()) << "no result line for a run cut short";
  // The log was closed with the reason as its last line.
  const std::vector<std::string> logged = LinesOf(test::ReadFile(log));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(), "[E] 显示连接断开，游戏结束");

  // The stored settings open again: the next run starts as usual.
  const std::string again = Quote(DRAGON_GAME_EXE) + " --headless --frames 1 --log-level error --user-dir " +
                            Quote(user) + " > /dev/null 2> " + Quote(dir / "err2");
  const int rc = std::system(again.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << test::ReadFile(dir / "err2");
}

}  // namespace
