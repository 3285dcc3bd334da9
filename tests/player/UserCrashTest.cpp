#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <random>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "tests/support/EngineFixture.h"

// A save is durable when it returns: a process killed at any point leaves
// either the record before the save in flight or the one after it, never a
// broken text that would bring back new-player defaults.
namespace {

bool ReadInt(int fd, int& out) {
  char* p = reinterpret_cast<char*>(&out);
  size_t got = 0;
  while (got < sizeof out) {
    const ssize_t n = read(fd, p + got, sizeof out - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// A new world on the stored settings in that file.
bool OpenWorld(const std::filesystem::path& db) {
  eng::Context::Reset();
  auto s = std::make_unique<eng::SettingsStore>();
  if (!s->Open(db)) return false;
  eng::Context::Current().SetSettings(std::move(s));
  auto c = std::make_unique<eng::ManualClock>();
  c->SetLocal(2026, 3, 5, 10, 0, 0);
  eng::Context::Current().SetClock(std::move(c));
  return true;
}

class UserCrashTest : public test::EngineTest {
 protected:

  // The generation a record holds; its other fields must agree with it.
  static void ExpectConsistent(const User& u, int gen) {
    EXPECT_EQ(u.Level进度1, gen);
    EXPECT_EQ(u.名字, "修士" + std::to_string(gen));
    ASSERT_EQ(u.D2.size(), static_cast<size_t>(gen % 50));
    ASSERT_FALSE(u.L2.empty());
    EXPECT_EQ(u.L2.back().t2, gen);
  }

  test::TempDir dir_;
};

// The child: each pass changes the record throughout and saves, then tells
// the parent which generation has returned from its save.
[[noreturn]] void SaveForever(const std::filesystem::path& db, int out) {
  if (!OpenWorld(db)) _exit(2);
  User& u = User::Instance();
  if (!u.I) u.默认数据({2, 30});
  for (int gen = u.exp + 1;; ++gen) {
    u.exp = gen;
    u.Level进度1 = gen;
    u.名字 = "修士" + std::to_string(gen);
    u.D2.clear();
    for (int i = 0; i < gen % 50; ++i) u.D2.push_back({1000 + i, gen});
    u.L2.back().t2 = gen;
    u.及时保存数据(true);
    if (write(out, &gen, sizeof gen) != static_cast<ssize_t>(sizeof gen)) _exit(3);
  }
}

TEST_F(UserCrashTest, KilledWhileSavingKeepsThePreviousOrTheNewRecord) {
  std::mt19937 rng(20261225);
  int lastReported = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    // The parent holds no connection to the store while a child writes.
    eng::Context::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SaveForever(dir_ / "settings.db", fds[1]);
    }
    close(fds[1]);
    const int savesBeforeKill = std::uniform_int_distribution<int>(0, 4)(rng);
    int gen = 0;
    bool alive = true;
    for (int n = 0; n < savesBeforeKill && alive; ++n) {
      alive = ReadInt(fds[0], gen);
      if (alive) lastReported = gen;
    }
    // The kill lands anywhere: during start-up, the load, or inside a save.
    usleep(std::uniform_int_distribution<unsigned>(0, 1500)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    while (ReadInt(fds[0], gen)) lastReported = gen;
    close(fds[0]);
    ASSERT_TRUE(alive) << "child stopped early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    ASSERT_TRUE(OpenWorld(dir_ / "settings.db"));
    const std::string text = ctx().settings()->GetString("UserHc");
    if (text.empty()) {
      // Killed before the very first save returned.
      ASSERT_EQ(lastReported, 0) << "round " << round;
      continue;
    }
    eng::LogCapture log;
    const User& u = User::Instance();
    ASSERT_TRUE(u.I) << "round " << round << ": defaults came back from " << text.substr(0, 80);
    EXPECT_GE(u.exp, lastReported) << "round " << round;
    EXPECT_LE(u.exp, lastReported + 1) << "round " << round;
    ExpectConsistent(u, u.exp);
    EXPECT_FALSE(log.ContainsSubstring("存档无法读取")) << "round " << round;
    lastReported = u.exp;
    ASSERT_FALSE(HasFailure()) << "round " << round;
  }
  EXPECT_GT(lastReported, kRounds / 2) << "the children got far enough to be killed inside saves";
}

}  // namespace
