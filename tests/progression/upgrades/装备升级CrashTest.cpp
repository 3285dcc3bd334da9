/*
 * Kills a process that keeps upgrading one worn piece and checks that the record left in storage
 * is consistent. The child opens the database, loads small fixture tables and upgrades in an
 * endless loop, reporting each finished level; after a kill the parent opens the same database and
 * compares level, gold and copies. Since every level costs the same, the stored level alone tells
 * what must remain. Child and parent both go through OpenWorld and UseTables before they touch the
 * player's data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/equipment_tables/装备套装配置.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/任务数据.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/upgrades/装备升级.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureTables.h"
#include "tests/support/KillRounds.h"

// An equipment upgrade reaches storage whole: a process killed at any
// moment after it began keeps the level, the money and the copies together.
namespace {

constexpr int kPiece = 104;
constexpr int kLine = 194;
// At 7 gold and 3 copies a level, all 3000 levels cost less than 21000 gold and 9000 copies, far
// below the starting amounts, so an upgrade cannot fail for lack of either.
constexpr int kLevels = 3000;
constexpr int kGold = 7;
constexpr int kCopies = 3;
constexpr int kStartGold = 1 << 28;
constexpr int kStartCopies = 1 << 24;

bool OpenWorld(const std::filesystem::path& db) {
  // Dropping the old context first means that the next read of the player comes from the database
  // and not from memory left by an earlier round.
  eng::Context::Reset();
  auto s = std::make_unique<eng::SettingsStore>();
  if (!s->Open(db)) return false;
  eng::Context::Current().SetSettings(std::move(s));
  auto c = std::make_unique<eng::ManualClock>();
  c->SetLocal(2026, 3, 5, 10, 0, 0);
  eng::Context::Current().SetClock(std::move(c));
  return true;
}

装备配置::行 UseTables() {
  auto item = std::make_shared<装备配置Data>();
  item->Id = kPiece;
  item->位置 = 装备位置::衣服;
  item->养成 = kLine;
  item->名字 = "青锋衣";
  std::vector<装备养成配置::行> levels;
  // Levels run from 0 to 2999 at one price, while 等级 cycles through 1 to 5.
  for (int lv = 0; lv < kLevels; ++lv) {
    auto r = std::make_shared<装备养成Data>();
    r->Id = lv + 1;
    r->装备 = kLine;
    r->level = lv;
    r->等级 = lv % 5 + 1;
    r->所需金币 = kGold;
    r->所需碎片 = kCopies;
    levels.push_back(r);
  }
  test::UseTables({test::FixtureTable<装备配置>({item}), test::FixtureTable<装备养成配置>(levels),
                   test::FixtureTable<任务数据>({}), test::FixtureTable<Icon数据>({}),
                   test::FixtureTable<装备套装配置>({}), test::FixtureTable<武器词条配置>({})});
  return item;
}

int Level(const User& u) {
  for (const auto& e : u.equip2)
    if (e.t1 == kPiece) return e.t2;
  // -1 marks a piece that is not owned, since 0 is a real level.
  return -1;
}

int Copies(const User& u) {
  for (const auto& e : u.D2)
    if (e.t1 == kPiece) return e.t2;
  return 0;
}

// The child: upgrades the worn piece level after level, reporting each
// level that has returned from its upgrade.
[[noreturn]] void UpgradeForever(const std::filesystem::path& db, int out) {
  if (!OpenWorld(db)) _exit(2);
  const 装备配置::行 item = UseTables();
  User& u = User::Instance();
  if (!u.I) {
    // The starting state is saved before the first upgrade, so a later round continues from a
    // complete record.
    u.默认数据({2, 30});
    u.equip2.push_back({kPiece, 0});
    u.equip1.assign(6, {-1, 0});
    u.equip1[4] = {kPiece, 0};
    u.保存D(0, kStartGold);
    u.D2.push_back({kPiece, kStartCopies});
    u.及时保存数据(true);
  }
  auto* w = eng::GameObject::Create("装备升级")->AddComponent<装备升级>();
  for (;;) {
    const int level = Level(u);
    w->SetUp装备(item, 装备养成配置::Instance()->Get当前装备等级(kLine, level), true);
    // A refused upgrade ends the child with its own exit code, so the loop cannot spin without
    // progress.
    if (!w->装备提升等级()) _exit(5);
    test::Report(out, Level(u));
  }
}

class 装备升级CrashTest : public test::EngineTest {
 protected:
  test::TempDir dir_;
};

TEST_F(装备升级CrashTest, AKilledUpgradeKeepsLevelMoneyAndCopiesTogether) {
  constexpr int kRounds = 80;
  const auto body = [this](int out) { UpgradeForever(dir_ / "settings.db", out); };
  const int last = test::KillRounds(20261228, kRounds, body, [this](int round) -> std::optional<int> {
    if (!OpenWorld(dir_ / "settings.db")) {
      ADD_FAILURE() << "round " << round << ": the record does not open";
      return std::nullopt;
    }
    UseTables();
    // A kill before the first save leaves nothing to compare, so this round has no level to give.
    if (ctx().settings()->GetString("UserHc").empty()) return std::nullopt;
    const User& u = User::Instance();
    const int level = Level(u);
    // At level 10 the worn slot must also say 10, the gold must be 70 below the start and the
    // copies 30 below. A partly stored upgrade breaks one of the three.
    EXPECT_EQ(u.equip1[4].t2, level) << "round " << round;
    EXPECT_EQ(u.Get货币(0), kStartGold - kGold * level) << "round " << round;
    EXPECT_EQ(Copies(u), kStartCopies - kCopies * level) << "round " << round;
    return level;
  });
  // The lower bound shows that upgrades really happened between the kills; the upper one shows
  // that the last row of the table, level 2999, was not reached.
  EXPECT_GT(last, kRounds / 2);
  EXPECT_LT(last, kLevels - 1);
}

}  // namespace
