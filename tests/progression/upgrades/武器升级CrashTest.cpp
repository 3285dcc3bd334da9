/*
 * Has a child process upgrade one weapon again and again, kills it at seeded moments and reopens
 * the store after each kill. Child and checker open the same database and install the same tables.
 * An upgrade costs a fixed amount, so the saved level alone determines both balances it should be
 * found with. The store is kept between rounds, so levels add up over the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/任务数据.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/upgrades/武器升级.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/KillRounds.h"

// An upgrade reaches storage whole: a process killed at any moment after
// it began keeps the level, the money and the fragments together.
namespace {

constexpr int kWeapon = 3000;
constexpr int kLevels = 3000;
constexpr int kGold = 7;
constexpr int kFragments = 3;
// Far more than the table can use up: 2999 upgrades cost 20993 gold and 8997 fragments, so an
// upgrade is not refused for lack of money.
constexpr int kStartGold = 1 << 28;
constexpr int kStartFragments = 1 << 24;

// Starts from a fresh context on the given database, so that the data checked is read from storage
// and not left over from the previous round. The clock is fixed, which keeps the date the same in
// child and checker. Returns false if the store does not open.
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

void UseWeaponTables() {
  auto single = std::make_shared<武器单独Data>();
  single->武器ID = kWeapon;
  single->显示名称 = "寒冰剑";
  std::vector<武器配置::行> levels;
  // Levels run from 0 to 2999 with ids one higher. A constant price per row is what makes the
  // balances a simple product of the level.
  for (int lv = 0; lv < kLevels; ++lv) {
    auto r = std::make_shared<武器Data>();
    r->Id = lv + 1;
    r->武器ID = kWeapon;
    r->等级 = lv;
    r->显示等级 = lv + 1;
    r->所需金钱 = kGold;
    r->所需碎片 = kFragments;
    levels.push_back(r);
  }
  test::UseTables({test::FixtureTable<武器单独配置>({single}), test::FixtureTable<武器配置>(levels),
                   test::FixtureTable<任务数据>({}), test::FixtureTable<Icon数据>({}),
                   test::FixtureTable<装备养成配置>({}), test::FixtureTable<装备配置>({})});
}

// A weapon without an entry counts as having 0 fragments.
int Fragments(const User& u) {
  for (const auto& e : u.D2)
    if (e.t1 == kWeapon) return e.t2;
  return 0;
}

// The child: upgrades the weapon level after level, reporting each level
// that has returned from its upgrade.
[[noreturn]] void UpgradeForever(const std::filesystem::path& db, int out) {
  if (!OpenWorld(db)) _exit(2);
  UseWeaponTables();
  User& u = User::Instance();
  if (!u.I) {
    u.默认数据({2, 30});
    u.L2.push_back({kWeapon, 0});
    u.保存D(0, kStartGold);
    u.D2.push_back({kWeapon, kStartFragments});
    // Saved before the first upgrade, so that a record found at level 0 already has the starting
    // amounts. Later rounds skip this block and go on from the stored level.
    u.及时保存数据(true);
  }
  auto* w = eng::GameObject::Create("武器升级")->AddComponent<武器升级>();
  for (;;) {
    // Set up again on each pass so that the window works from the level just reached.
    w->SetUp(kWeapon, 9);
    // A refused upgrade ends the child with its own exit code instead of looping without progress.
    if (!w->提升等级()) _exit(5);
    test::Report(out, UserHelp::Instance().Get武器等级(kWeapon));
  }
}

class 武器升级CrashTest : public test::EngineTest {
 protected:
  test::TempDir dir_;
};

TEST_F(武器升级CrashTest, AKilledUpgradeKeepsLevelMoneyAndFragmentsTogether) {
  constexpr int kRounds = 80;
  const auto body = [this](int out) { UpgradeForever(dir_ / "settings.db", out); };
  const int last = test::KillRounds(20261228, kRounds, body, [this](int round) -> std::optional<int> {
    if (!OpenWorld(dir_ / "settings.db")) {
      ADD_FAILURE() << "round " << round << ": the record does not open";
      return std::nullopt;
    }
    UseWeaponTables();
    // A kill before the first save leaves no record, so there is no level to compare and the round
    // returns nothing.
    if (ctx().settings()->GetString("UserHc").empty()) return std::nullopt;
    const User& u = User::Instance();
    const int level = UserHelp::Instance().Get武器等级(kWeapon);
    // At level 100, for example, 700 gold and 300 fragments must be gone. A level saved without
    // its payment, or the reverse, breaks one of the two equations.
    EXPECT_EQ(u.Get货币(0), kStartGold - kGold * level) << "round " << round;
    EXPECT_EQ(Fragments(u), kStartFragments - kFragments * level) << "round " << round;
    return level;
  });
  // More than 40 levels over 80 rounds shows that upgrades really took place. Staying below 2999
  // shows that the child did not run into the end of the table, where there is no next level.
  EXPECT_GT(last, kRounds / 2);
  EXPECT_LT(last, kLevels - 1);
}

}  // namespace
