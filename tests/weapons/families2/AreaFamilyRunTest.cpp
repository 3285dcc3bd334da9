/*
 * Plays a long battle for each of four weapon families, as one parameterised test that hands the
 * family's name, weapon id and comma-separated affix ids to test::PlayWeaponFamily, together with
 * the one error line the run may log.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LongRun.h"
#include "tests/weapons/support/FamilyRun.h"

namespace {

class AreaFamilyRunTest : public testing::TestWithParam<test::WeaponFamily> {};

TEST_P(AreaFamilyRunTest, RunsAMinuteOfBattleWithEveryAffixAndLogsNoNewError) {
  DRAGON_LONG_RUN();
  // A panda shell that finds nothing ahead says so, and flies its kept path.
  test::PlayWeaponFamily(GetParam(), {"[E] 没有目标====================="});
}

// The lambda turns the family name into the test's suffix, so a new name must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AreaFamilies, AreaFamilyRunTest,
                         testing::Values(test::WeaponFamily{"GhostCutter", 21000, "2100000,2100003,2100005,2100006"},
                                         test::WeaponFamily{"GoldenStaff", 26000,
                                                "2600001,2600002,2600006,2600007,2600008,2600009,2600010"},
                                         test::WeaponFamily{"DragonLili", 8000, "800004,800007,800009"},
                                         test::WeaponFamily{"Panda", 1200, "120010,120011,120017,120018,120019,120020,120021,120022"}),
                         [](const testing::TestParamInfo<test::WeaponFamily>& i) { return std::string(i.param.name); });

}  // namespace
