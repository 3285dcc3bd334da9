/*
 * Kills a process that keeps paying for talents and checks that the stored level and gold still
 * agree. Parent and child both enter through OpenWorld, which rebuilds the context over the same
 * database, so the only thing passed between rounds is what reached storage. KillRounds gets the
 * child's endless lighting and the parent's check of the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "engine/core/Context.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/talents/天赋界面.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/KillRounds.h"

// A paid lighting reaches storage whole: a process killed at any moment
// leaves the talent level and the gold spent for it together.
namespace {

// Enough for 1413 talents, which cost 998991 together; the next would bring the total to 1000405.
constexpr int kStartGold = 1000000;
constexpr int kTalents = 5000;

// Talent n costs n gold, so the gold spent tells how many were paid for.
int Spent(int light) { return light * (light + 1) / 2; }

bool OpenWorld(const std::filesystem::path& db) {
  // The old context is dropped first, so the user record is read from the database and not carried
  // over from an earlier round.
  eng::Context::Reset();
  auto s = std::make_unique<eng::SettingsStore>();
  if (!s->Open(db)) return false;
  eng::Context::Current().SetSettings(std::move(s));
  auto c = std::make_unique<eng::ManualClock>();
  c->SetLocal(2026, 3, 5, 10, 0, 0);
  eng::Context::Current().SetClock(std::move(c));
  std::vector<天赋配置::行> rows;
  for (int i = 1; i <= kTalents; ++i) {
    auto r = std::make_shared<天赋Data>();
    r->Id = i;
    r->标题 = "攻击力";
    r->参数1 = 1;
    r->货币类型 = "金币";
    r->所需金币 = i;
    rows.push_back(r);
  }
  test::UseTables({test::FixtureTable<天赋配置>(std::move(rows))});
  return true;
}

[[noreturn]] void LightForever(const std::filesystem::path& db, int out) {
  if (!OpenWorld(db)) _exit(2);
  User& u = User::Instance();
  // Only the first child to find no record seeds it, saving before any lighting; later rounds
  // continue from the stored level.
  if (!u.I) {
    u.默认数据({});
    u.保存D(static_cast<int>(货币枚举::金币), kStartGold);
    u.Light = 0;
    u.及时保存数据(true);
  }
  const auto& rows = 天赋配置::Instance()->GetData();
  while (u.Light < kTalents) {
    // Light is the number already lit and the rows count from zero, so at 0 this pays for the
    // talent with Id 1.
    if (!天赋界面::付费点亮(*rows[static_cast<size_t>(u.Light)])) _exit(3);
    // Reported only after the payment has returned.
    test::Report(out, u.Light);
  }
  _exit(5);
}

class 天赋CrashTest : public test::EngineTest {
 protected:
  test::TempDir dir_;
};

TEST_F(天赋CrashTest, AKilledLightingKeepsTheTalentAndItsPaymentTogether) {
  constexpr int kRounds = 60;
  const auto body = [this](int out) { LightForever(dir_ / "settings.db", out); };
  const int last = test::KillRounds(20261228, kRounds, body, [this](int round) -> std::optional<int> {
    if (!OpenWorld(dir_ / "settings.db")) {
      ADD_FAILURE() << "round " << round << ": the record does not open";
      return std::nullopt;
    }
    // A kill before the first save leaves no record, so there is nothing to compare.
    if (ctx().settings()->GetString("UserHc").empty()) return std::nullopt;
    const User& u = User::Instance();
    // At level 3 the talents cost 1 + 2 + 3 = 6, so 999994 gold must remain.
    EXPECT_EQ(u.Get货币(货币枚举::金币), kStartGold - Spent(u.Light)) << "round " << round << ", light " << u.Light;
    return u.Light;
  });
  EXPECT_GT(last, kRounds / 2);
}

}  // namespace
