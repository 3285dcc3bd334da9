/*
 * Plays one battle for each weapon family in the table through a shared routine, with the family's
 * affixes switched on. The table at the end is the only thing that differs between the runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LongRun.h"
#include "tests/weapons/support/FamilyRun.h"

namespace {

// The fixture keeps no state; everything a run needs comes with its parameter: a name, a weapon id
// and the affix ids in one comma-separated string.
class ProjectileFamilyRunTest : public testing::TestWithParam<test::WeaponFamily> {};

TEST_P(ProjectileFamilyRunTest, RunsAMinuteOfBattleWithEveryAffixAndLogsNoNewError) {
  DRAGON_LONG_RUN();
  test::PlayWeaponFamily(GetParam());
}

// The family's name becomes the suffix of the test's name. GoogleTest accepts only letters, digits
// and underscores there and needs each name to be unique, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Families, ProjectileFamilyRunTest,
                         testing::Values(test::WeaponFamily{"Stampede", 24000, "2400000,2400006,2400007,2400008"},
                                         test::WeaponFamily{"PulseWave", 23000, "2300000,2300003,2300005,2300006,2300009"},
                                         test::WeaponFamily{"DungeonPulse", 53, "5306"},
                                         test::WeaponFamily{"XuanyuanSword", 2000, "200000,200001,200005,200009"},
                                         test::WeaponFamily{"BlackTortoiseShield", 32000,
                                                "3200000,3200001,3200003,3200004,3200005,3200006,3200007,3200008"},
                                         test::WeaponFamily{"BlackTortoisePestle", 25000, "2500000,2500005,2500008"},
                                         test::WeaponFamily{"Tornado", 22000, "2200000,2200004,2200007,2200008,2200009,2200010"},
                                         test::WeaponFamily{"YinYangSwords", 4000, "400000,400006,400007,400008,400009,400010"},
                                         test::WeaponFamily{"ThunderAxe", 17000, "1700000,1700006,1700007,1700008,1700009"}),
                         [](const testing::TestParamInfo<test::WeaponFamily>& i) { return std::string(i.param.name); });

}  // namespace
