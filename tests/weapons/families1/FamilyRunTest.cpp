/*
 * Plays weapon families through long battles as one parameterized test, with one table row per
 * family. A row carries the family's name, its weapon id and a comma-separated list of affix ids.
 * The body hands the row whole to test::PlayWeaponFamily and asserts nothing itself, so a new
 * family needs a row and no new code.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LongRun.h"
#include "tests/weapons/support/FamilyRun.h"

namespace {

// Holds no state; it ties a WeaponFamily row to the test body, which reads it through GetParam().
class FamilyRunTest : public testing::TestWithParam<test::WeaponFamily> {};

TEST_P(FamilyRunTest, RunsAMinuteOfBattleWithEveryAffixAndLogsNoNewError) {
  DRAGON_LONG_RUN();
  test::PlayWeaponFamily(GetParam());
}

// An affix id is its weapon id followed by two digits: 7000 gives 700003 and 52 gives 5205. Where
// a list spans two literals, the first must end in a comma, since the compiler joins them: without
// it 3100009 and 3100010 would run together into one number. The name also becomes the test's
// suffix, so it must be unique among the rows and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Families, FamilyRunTest,
                         testing::Values(test::WeaponFamily{"PeerlessSword", 7000,
                                                "700003,700004,700006,700007,700008,700009,700010,700011"},
                                         test::WeaponFamily{"Basketball", 1100, "110009,110017,110018,110019,110020"},
                                         test::WeaponFamily{"Ring", 28000,
                                                "2800000,2800004,2800005,2800006,2800007,2800008,2800009,2800010"},
                                         test::WeaponFamily{"SunBow", 18000, "1800004,1800009,1800010,1800011"},
                                         test::WeaponFamily{"IceSword", 3000, "300000,300010,300011,300012,300013"},
                                         test::WeaponFamily{"PoisonSword", 5000,
                                                "500000,500003,500005,500006,500007,500008,500009"},
                                         test::WeaponFamily{"Requiem", 31000,
                                                "3100000,3100001,3100002,3100004,3100006,3100007,3100008,3100009,"
                                                "3100010"},
                                         test::WeaponFamily{"FallingStar", 33000,
                                                "3300000,3300003,3300004,3300005,3300006,3300007,3300008"},
                                         test::WeaponFamily{"DungeonFallingStar", 52, "5205"},
                                         test::WeaponFamily{"FormationStakes", 20000, "2000003,2000006,2000007,2000009,2000010"},
                                         test::WeaponFamily{"FireSnake", 27000,
                                                "2700000,2700001,2700005,2700006,2700007,2700008,2700009"},
                                         test::WeaponFamily{"SpiritLight", 29000,
                                                "2900000,2900002,2900005,2900006,2900007,2900008,2900009"},
                                         test::WeaponFamily{"SpiritButterflies", 13000,
                                                "1300000,1300007,1300008,1300009,1300010"},
                                         test::WeaponFamily{"DungeonButterflies", 51, "5100"}),
                         [](const testing::TestParamInfo<test::WeaponFamily>& i) { return std::string(i.param.name); });

}  // namespace
