/*
 * Kills a process while it raises tracks without pause, and checks after each kill that storage
 * holds a whole raise or none of it. RaiseForever runs in the process that is killed, and the
 * check reopens the same database with the same tables. Prices and talents are chosen so that the
 * gold and the lit talents both follow from the player level alone, which makes any half-saved
 * raise visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "config/growth_tables/天赋配置.h"
#include "engine/core/Context.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/player层.h"
#include "progression/character_screen/装备界面.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/KillRounds.h"

// A track raise reaches storage whole: a process killed at any moment
// leaves the tracks, the gold paid for them and the level talents they
// reached together.
namespace {

constexpr int kStartGold = 1000000;
// Three tracks of 3000 rows allow 9000 raises at 1 gold each, so the starting gold cannot run out
// first.
constexpr int kRows = 3000;

bool OpenWorld(const std::filesystem::path& db) {
  // Drops the state left in memory, so what is read afterwards comes from the database file and
  // not from the previous round.
  eng::Context::Reset();
  auto s = std::make_unique<eng::SettingsStore>();
  if (!s->Open(db)) return false;
  eng::Context::Current().SetSettings(std::move(s));
  auto c = std::make_unique<eng::ManualClock>();
  c->SetLocal(2026, 3, 5, 10, 0, 0);
  eng::Context::Current().SetClock(std::move(c));
  std::vector<Exp配置::行> rows;
  for (int i = 1; i <= kRows; ++i) {
    auto r = std::make_shared<ExpData>();
    r->Id = i;
    r->升级经验 = i;
    r->升级货币 = "金币";
    r->升级消耗 = 1;
    rows.push_back(r);
  }
  // Talent k lights at player level 2k.
  std::vector<天赋配置::行> talents;
  // Goes up to 4500 because that talent asks for level 9000, the sum of three full tracks.
  for (int k = 1; k <= kRows * 3 / 2; ++k) {
    auto t = std::make_shared<天赋Data>();
    t->Id = k;
    t->标题 = "攻击力";
    t->货币类型 = "等级";
    t->所需金币 = 2 * k;
    talents.push_back(t);
  }
  test::UseTables({test::FixtureTable<Exp配置>(std::move(rows)), test::FixtureTable<天赋配置>(std::move(talents))});
  player层::安装();
  return true;
}

[[noreturn]] void RaiseForever(const std::filesystem::path& db, int out) {
  // Exit code 2 means the world did not open and 3 that a raise was refused. There is no normal
  // way out of the loop; the process runs until it is killed.
  if (!OpenWorld(db)) _exit(2);
  User& u = User::Instance();
  if (!u.I) {
    // Seeding is for a new record only. Repeating it every round would reset the gold and the
    // tracks and hide what the kill left behind.
    u.默认数据({});
    u.保存D(static_cast<int>(货币枚举::金币), kStartGold);
    u.Light = 0;
    u.Level进度2 = {0, 0, 0};
    u.及时保存数据(true);
  }
  for (int n = 0;; ++n) {
    if (装备界面::整体专项升级(n % 3) != 1) _exit(3);
    test::Report(out, UserHelp::Getlevel());
  }
}

class 专项升级CrashTest : public test::EngineTest {
 protected:
  test::TempDir dir_;
};

TEST_F(专项升级CrashTest, AKilledRaiseKeepsTrackPaymentAndLevelTalentTogether) {
  constexpr int kRounds = 60;
  const auto body = [this](int out) { RaiseForever(dir_ / "settings.db", out); };
  const int last = test::KillRounds(20261229, kRounds, body, [this](int round) -> std::optional<int> {
    if (!OpenWorld(dir_ / "settings.db")) {
      ADD_FAILURE() << "round " << round << ": the record does not open";
      return std::nullopt;
    }
    // Killed before the first save reached storage, so this round has nothing to compare.
    if (ctx().settings()->GetString("UserHc").empty()) return std::nullopt;
    const User& u = User::Instance();
    const int level = UserHelp::Getlevel();
    // At level 7, for example, the gold must be 999993 and three talents lit, those for levels 2,
    // 4 and 6.
    EXPECT_EQ(u.Get货币(货币枚举::金币), kStartGold - level) << "round " << round;
    EXPECT_EQ(u.Light, level / 2) << "round " << round << ": the level talent goes with the raise";
    return level;
  });
  // Without this the test would also pass if hardly any raise had ever been stored.
  EXPECT_GT(last, kRounds / 2);
}

}  // namespace
