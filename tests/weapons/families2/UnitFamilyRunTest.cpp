/*
 * Hands six weapon families, each a name, a weapon id and a list of affix ids, to
 * PlayWeaponFamily, which compares the error lines of the battle with those of the same battle
 * without the weapon.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LongRun.h"
#include "tests/weapons/support/FamilyRun.h"

namespace {

class UnitFamilyRunTest : public testing::TestWithParam<test::WeaponFamily> {};

TEST_P(UnitFamilyRunTest, RunsAMinuteOfBattleWithEveryAffixAndLogsNoNewError) {
  DRAGON_LONG_RUN();
  test::PlayWeaponFamily(GetParam());
}

// The id list goes to --learn unchanged and is later split at each comma, so it must hold no
// spaces. The name becomes part of the test name: keep it unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Families, UnitFamilyRunTest,
                         testing::Values(test::WeaponFamily{"Archers", 9000, "900006,900007,900008,900009,900010"},
                                         test::WeaponFamily{"HomingArrows", 10000, "1000001,1000004"},
                                         test::WeaponFamily{"SpiderFlower", 11000, "1100002,1100005,1100006,1100007,1100008"},
                                         test::WeaponFamily{"BodyZones", 12000, "1200001,1200005"},
                                         test::WeaponFamily{"Guards", 14000, "1400000,1400001,1400002,1400005,1400006,1400008,1400010"},
                                         test::WeaponFamily{"DivineBeast", 15000, "1500001,1500003"}),
                         [](const testing::TestParamInfo<test::WeaponFamily>& i) { return std::string(i.param.name); });

}  // namespace
