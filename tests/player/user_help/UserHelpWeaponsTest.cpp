/*
 * Checks how weapons are granted, levelled and listed. The fixture gives some weapons a quality
 * and leaves others without one, and the tests then grant weapons through help() or write the
 * owned ones into the record. A grant saves by itself, while a level-up does not, so callers that
 * raise a level have to save afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

// Weapons 3000 gold, 4000 purple, 5000 blue, 6000 without a quality; 9999
// has no row at all.
class UserHelpWeaponsTest : public test::UserHelpTest {
 protected:
  void SetUp() override {
    UserHelpTest::SetUp();
    std::vector<武器单独配置::行> weapons;
    for (int id : {1000, 3000, 4000, 5000, 6000}) weapons.push_back(Make<武器单独Data>([id](auto& r) { r.武器ID = id; }));
    std::vector<武器词条配置::行> affixes;
    // The affix rows carry the weapon's Id times 100. 1000 and 6000 get none, which makes the two
    // weapons without a quality row.
    for (auto [id, quality] : {std::pair{300000, "金色"}, {400000, "紫色"}, {500000, "蓝色"}})
      affixes.push_back(Make<武器词条Data>([&](auto& r) {
        r.Id = id;
        r.品质 = quality;
      }));
    Use({Table<武器单独配置>(weapons), Table<武器词条配置>(affixes)});
    user().L2 = {};
  }
  static std::vector<int> Ids(const std::vector<UserHelp::武器行>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r->武器ID);
    return out;
  }
};

TEST_F(UserHelpWeaponsTest, AGrantAddsTheWeaponAtLevelZeroOnceAndAlwaysSaves) {
  // 9999 has no table row and must behave just like 3000: granting and levelling depend on the
  // record alone.
  for (int id : {3000, 9999}) {
    SCOPED_TRACE(id);
    int saves = Saves();
    help().获得武器(id);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(help().Get拥有武器(id));
    EXPECT_EQ(help().Get武器等级(id), 0);

    ASSERT_TRUE(help().武器升级(id));
    ASSERT_TRUE(help().武器升级(id));
    EXPECT_EQ(Saves(), saves + 1) << "levelling up leaves saving to the caller";
    help().获得武器(id);
    EXPECT_EQ(Saves(), saves + 2) << "a second grant saves too";
    EXPECT_EQ(help().Get武器等级(id), 2) << "and keeps the level";
  }
  EXPECT_EQ(user().L2.size(), 2u);
}

TEST_F(UserHelpWeaponsTest, NewPurpleAndGoldWeaponsAreUnlockProgressOnce) {
  观察任务({10019, 10020});
  // Gold 3000 and purple 4000 are both granted twice but count once. The blue one, the one without
  // a quality and the one without a row move neither task, although they are granted too.
  for (int id : {3000, 3000, 4000, 5000, 6000, 9999, 4000}) help().获得武器(id);
  EXPECT_EQ(任务进度(10020), 1) << "\"解锁{0}把金色武器\"";
  EXPECT_EQ(任务进度(10019), 1) << "\"解锁{0}把紫色武器\"";
}

TEST_F(UserHelpWeaponsTest, AWeaponNotOwnedReadsLevelZeroAndCannotLevelUp) {
  user().L2 = {{5000, 0}};
  EXPECT_FALSE(help().Get拥有武器(4000));
  EXPECT_EQ(help().Get武器等级(4000), 0);
  EXPECT_FALSE(help().武器升级(4000));
  EXPECT_EQ(user().L2.size(), 1u);
  EXPECT_TRUE(help().武器升级(5000));
  EXPECT_EQ(help().Get武器等级(5000), 1);
}

TEST_F(UserHelpWeaponsTest, OwnedListsLeaveOutWeaponsWithoutRowOrQuality) {
  user().L2 = {{6000, 1}, {9999, 4}, {3000, 2}, {1000, 0}, {5000, 3}};
  // Five weapons are owned and four listed: 9999 drops out because there is no row to return,
  // while 6000 stays although it has no quality. The order is that of the record.
  auto owned = help().已获得武器();
  ASSERT_EQ(owned.size(), 4u);
  std::vector<std::pair<int, int>> got;
  for (const auto& [row, level] : owned) got.emplace_back(row->武器ID, level);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{6000, 1}, {3000, 2}, {1000, 0}, {5000, 3}}));

  EXPECT_EQ(Ids(help().Get拥有某品质武器(武器品质枚举::金色)), std::vector<int>{3000});
  EXPECT_EQ(Ids(help().Get拥有某品质武器(武器品质枚举::绿色)), std::vector<int>{1000}) << "1000 is always green";
  EXPECT_TRUE(help().Get拥有某品质武器(武器品质枚举::红色).empty());
  EXPECT_TRUE(help().Get拥有某品质武器(武器品质枚举::紫色).empty()) << "4000 is not owned";
}

}  // namespace
