#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KilledChild.h"

// A save is durable when it returns: a process killed at any point leaves
// either the record before the save in flight or the one after it, never a
// broken text that would bring back new-player defaults.
namespace {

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
    test::Report(out, gen);
  }
}

TEST_F(UserCrashTest, KilledWhileSavingKeepsThePreviousOrTheNewRecord) {
  std::mt19937 rng(20261225);
  int lastReported = 0;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    // The parent holds no connection to the store while a child writes.
    eng::Context::Reset();
    const int savesBeforeKill = std::uniform_int_distribution<int>(0, 4)(rng);
    // The kill lands anywhere: during start-up, the load, or inside a save.
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 1500)(rng);
    const auto saveForever = [this](int out) { SaveForever(dir_ / "settings.db", out); };
    const test::KilledChildResult child = test::RunAndKill(saveForever, savesBeforeKill, sleepUs, lastReported);
    ASSERT_TRUE(child.forked);
    ASSERT_TRUE(child.alive) << "child stopped early, status " << child.status;
    ASSERT_TRUE(child.killed()) << child.status;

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
