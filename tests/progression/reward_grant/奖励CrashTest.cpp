#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/任务数据.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/Context.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/KillRounds.h"

// A grant reaches storage whole: a process killed at any moment leaves the
// record before the grant or after all of it, its guard and what the caller
// marks with it (here a task-record field) included.
namespace {

constexpr int kReward = 9001;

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

std::shared_ptr<奖励Data> Row(奖励类型 kind, int item, int count) {
  auto r = std::make_shared<奖励Data>();
  r->奖励ID = kReward;
  r->奖励类型 = kind;
  r->item = item;
  r->Count = count;
  return r;
}

int Fragments(const User& u, int id) {
  for (const auto& e : u.D2)
    if (e.t1 == id) return e.t2;
  return 0;
}

// The five-row reward, and an empty task table for the task record.
void UseGrantTables() {
  test::UseTables({test::FixtureTable<奖励配置>({Row(奖励类型::货币, 0, 10), Row(奖励类型::选定武器碎片, 3000, 3),
                                                  Row(奖励类型::经验, 0, 5), Row(奖励类型::主角碎片, 100, 2),
                                                  Row(奖励类型::葫芦经验, 0, 1)}),
                   test::FixtureTable<任务数据>({})});
}

// The child: each pass grants the five-row reward under guard gen and marks
// the task record with gen, all in one change, then reports gen.
[[noreturn]] void GrantForever(const std::filesystem::path& db, int out) {
  if (!OpenWorld(db)) _exit(2);
  UseGrantTables();
  User& u = User::Instance();
  if (!u.I) {
    u.默认数据({2, 30});
    u.及时保存数据(true);
  }
  奖励Help* help = 奖励Help::Instance();
  for (int gen = static_cast<int>(u.Reward序号.size()) + 1;; ++gen) {
    {
      M1::存档合并 whole;
      help->获得奖励2(kReward, gen, 1, true, false, false);
      Task数据::Instance().活跃度周 = gen;
      Task数据::Instance().及时保存数据(true);
    }
    test::Report(out, gen);
  }
}

class 奖励CrashTest : public test::EngineTest {
 protected:
  test::TempDir dir_;
};

TEST_F(奖励CrashTest, AKilledGrantLeavesTheRecordBeforeItOrTheWholeGrant) {
  constexpr int kRounds = 120;
  const auto body = [this](int out) { GrantForever(dir_ / "settings.db", out); };
  const int last = test::KillRounds(20261227, kRounds, body, [this](int round) -> std::optional<int> {
    if (!OpenWorld(dir_ / "settings.db")) {
      ADD_FAILURE() << "round " << round << ": the record does not open";
      return std::nullopt;
    }
    UseGrantTables();
    if (ctx().settings()->GetString("UserHc").empty()) return std::nullopt;
    const User& u = User::Instance();
    const int n = static_cast<int>(u.Reward序号.size());
    for (int i = 0; i < n; ++i) EXPECT_EQ(u.Reward序号[static_cast<size_t>(i)], i + 1) << "round " << round;
    EXPECT_EQ(u.Get货币(0), 10 * n) << "round " << round;
    EXPECT_EQ(Fragments(u, 3000), 3 * n) << "round " << round;
    EXPECT_EQ(u.exp, 5 * n) << "round " << round;
    EXPECT_EQ(Fragments(u, 100100), 2 * n) << "round " << round;
    EXPECT_EQ(u.GetAll灵气(), n) << "round " << round;
    EXPECT_EQ(Task数据::Instance().活跃度周, n) << "round " << round << ": the task mark goes with the grant";
    return n;
  });
  EXPECT_GT(last, kRounds / 2);
}

}  // namespace
