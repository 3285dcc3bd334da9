/*
 * Checks how UserHelp grants, spends and raises equipment, and what worn pieces and heroes bring
 * with them. The record keeps owned pieces with their levels in equip2, worn ones in the six slots
 * of equip1, and fragments in D2 under the piece id. Tests fill these lists directly, call the
 * service, and read back the lists, the save counter and the windows opened. Bonuses for weapons
 * are found from a worn piece through its growth line and level to the affix unlocked there.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

// Pieces 1 (line 10, a sword-family line) and 2 (line 20); line 10 unlocks
// a sword category affix at level 1, line 20 a gold affix at level 0.
// Weapons 2000 sword, 20000 formation, 1000 no family.
class UserHelpEquipmentTest : public test::UserHelpTest {
 protected:
  void SetUp() override {
    UserHelpTest::SetUp();
    auto piece = [](int id, int line, const char* name) {
      return Make<装备配置Data>([=](auto& r) {
        r.Id = id;
        r.养成 = line;
        r.名字 = name;
      });
    };
    const auto growth = &UserHelpTest::Growth;
    auto affix = [](int id, const char* kind, int p1, int p2) {
      return Make<武器词条Data>([=](auto& r) {
        r.Id = id;
        r.词条类型 = kind;
        r.参数1 = p1;
        r.参数2 = p2;
      });
    };
    auto weapon = [](int id, 套装类型 family) {
      return Make<武器单独Data>([=](auto& r) {
        r.武器ID = id;
        r.套装 = family;
      });
    };
    Use({Table<装备配置>({piece(1, 10, "剑匣"), piece(2, 20, "金环")}),
         Table<装备养成配置>({growth(10, 0, 装备加成类型::剑类伤害, 0.1f, 0),
                              growth(10, 1, 装备加成类型::剑类伤害, 0.2f, 9001),
                              growth(20, 0, 装备加成类型::基础攻击, 5, 9002)}),
         Table<武器词条配置>({affix(9001, "类别攻击", 10, static_cast<int>(套装类型::剑)),
                              affix(9002, "金币加成", 20, 0), affix(9003, "伤害", 10, 0)}),
         Table<武器单独配置>({weapon(2000, 套装类型::剑), weapon(20000, 套装类型::阵), weapon(1000, 套装类型::无)})});
    // Id -1 marks an empty slot; tests then assign single slots by index, which needs all six to
    // exist.
    user().equip1 = std::vector<组合类<int, int>>(6, {-1, 0});
    user().equip2 = {};
    user().D2 = {};
    user().L2 = {};
  }
  // Only for ids with a row in SetUp. The row belongs to the table, so it should not be kept past
  // another Use.
  const 武器单独Data& W(int id) { return *武器单独配置::Instance()->Find(id); }
};

TEST_F(UserHelpEquipmentTest, TheFirstCopyIsThePieceAndEveryFurtherOneAFragment) {
  struct Case {
    int id, units;
    int fragments;
    size_t owned;
  };
  // The cases build on one another: the second relies on piece 1 being owned after the first, so
  // its single unit takes the fragments from 2 to 3.
  const std::vector<Case> cases{
      {1, 3, 2, 1},  // new: the piece and 2 fragments
      {1, 1, 3, 1},  // owned: 1 more fragment
      {2, 1, 0, 2},  // new with one unit: a fragment entry of 0
  };
  for (const auto& c : cases) {
    const int saves = Saves();
    help().获得装备(c.id, c.units);
    EXPECT_EQ(Saves(), saves + 1);
    // Despite its name this returns the fragments, not the pieces: 0 for piece 2 although it is
    // owned.
    EXPECT_EQ(help().Get拥有装备数量(c.id), c.fragments);
    EXPECT_EQ(user().equip2.size(), c.owned);
  }
  ASSERT_EQ(user().D2.size(), 2u) << "the entry is made even for 0";
  EXPECT_EQ(user().equip2[0].t2, 0) << "a new piece starts at level 0";
}

TEST_F(UserHelpEquipmentTest, SpendingPieceFragmentsNeedsEnoughOrSendsThePlayerToWhereToGet) {
  user().D2 = {{1, 4}};
  // Neither a successful nor a refused spending saves here, unlike the grant above.
  const int saves = Saves();
  EXPECT_FALSE(help().消耗装备(1, 0, 5, false));
  EXPECT_EQ(jumps, std::vector<std::string>{"装备碎片|剑匣|1"});
  EXPECT_EQ(help().Get拥有装备数量(1), 4);
  EXPECT_TRUE(help().消耗装备(1, 0, 4, false));
  EXPECT_EQ(help().Get拥有装备数量(1), 0);
  EXPECT_EQ(user().D2.size(), 1u) << "the entry stays at 0";
  jumps.clear();
  EXPECT_FALSE(help().消耗装备(2, 0, 1, false)) << "no fragments of piece 2";
  EXPECT_FALSE(help().消耗装备(77, 0, 1, false)) << "no such piece";
  // Only one window for two refusals, since piece 77 has no row and therefore no name to show.
  EXPECT_EQ(jumps, std::vector<std::string>{"装备碎片|金环|2"});
  EXPECT_EQ(Saves(), saves);
}

// The slot is raised by the same amount rather than set to the piece's level. After 0 + 2 and 2 +
// 1 the piece is at 3, while the slot, touched only by the second call, is at 1. Three levels in
// two calls count as 2 for the task.
TEST_F(UserHelpEquipmentTest, RaisingAPieceRaisesItsSlotOnlyWhenWornAndCountsTheTask) {
  观察任务({10003});
  user().equip2 = {{1, 0}};
  user().equip1[2] = {1, 0};
  help().装备等级提升1(1, 0, false, 2);
  EXPECT_EQ(user().equip2[0].t2, 2);
  EXPECT_EQ(user().equip1[2].t2, 0);
  help().装备等级提升1(1, 2, true, 1);
  EXPECT_EQ(user().equip2[0].t2, 3);
  EXPECT_EQ(user().equip1[2].t2, 1);
  EXPECT_EQ(任务进度(10003), 2) << "\"升级装备{0}次\" once per call";
}

TEST_F(UserHelpEquipmentTest, AWornPieceFavoursTheWeaponsOfItsFamilyOnly) {
  struct Case {
    int level;
    int weapon;
    bool favoured, extra;
    // The growth row's own value for the level, 0.1 or 0.2; the affix of 10 is not added to it.
    float amount;
  };
  const std::vector<Case> cases{
      {0, 2000, true, false, 0.1f},
      {1, 2000, true, true, 0.2f},  // the sword category affix of level 1
      {1, 20000, false, false, 0},
      {1, 1000, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.weapon) + " at " + std::to_string(c.level));
    // Reuses one slot, so only the current level is worn.
    user().equip1[3] = {1, c.level};
    auto [hit, row] = help().武器Get法宝的具体加成(W(c.weapon));
    EXPECT_EQ(hit, c.favoured);
    // The row is the worn piece and is null when nothing favours the weapon.
    EXPECT_EQ(row ? row->Id : 0, c.favoured ? 1 : 0);
    EXPECT_EQ(help().武器Get法宝的是否加成(W(c.weapon)), std::make_pair(c.favoured, c.extra));
    auto [has, amount] = help().武器Get法宝的加成(W(c.weapon));
    EXPECT_EQ(has, c.favoured);
    EXPECT_FLOAT_EQ(amount, c.amount);
    EXPECT_EQ(help().收到法宝加成(W(c.weapon)), c.favoured);
  }
  user().equip1[3] = {1, 7};
  EXPECT_FALSE(help().武器Get法宝的是否加成(W(2000)).first) << "no growth row at that level";
}

TEST_F(UserHelpEquipmentTest, SpecialAffixesAreTheWornGrowthAffixesThatAreNoPlainStat) {
  EXPECT_TRUE(help().GetAll装备特殊词条().empty()) << "nothing worn";
  user().equip1[0] = {2, 0};
  user().equip1[1] = {1, 1};
  user().equip1[4] = {55, 3};  // no such piece
  auto special = help().GetAll装备特殊词条();
  // Checked before operator[] is used, which would add an empty list for a missing kind.
  ASSERT_EQ(special.size(), 2u);
  ASSERT_EQ(special[词条类别::金币加成].size(), 1u);
  EXPECT_EQ(special[词条类别::金币加成][0]->Id, 9002);
  ASSERT_EQ(special[词条类别::类别攻击].size(), 1u);
  EXPECT_EQ(special[词条类别::类别攻击][0]->Id, 9001);
  // Three slots are filled, but piece 55 leads to no growth row and is left out.
  EXPECT_EQ(help().Get已装备装备养成配置().size(), 2u);
}

// A hero without an entry reads as -1, yet the first gain of 1 gives level 1, not 0. Hero 100
// brings weapon 1000, and only that grant saves, so the second gain changes the level to 3 without
// a save.
TEST_F(UserHelpEquipmentTest, AHeroLevelBringsTheHerosWeapon) {
  EXPECT_EQ(help().Get主角等级(100), -1);
  int saves = Saves();
  help().Add主角等级(100, 1);
  EXPECT_EQ(help().Get主角等级(100), 1);
  EXPECT_TRUE(help().Get拥有武器(1000));
  EXPECT_EQ(Saves(), saves + 1) << "through the weapon grant";
  saves = Saves();
  help().Add主角等级(100, 2);
  EXPECT_EQ(help().Get主角等级(100), 3);
  EXPECT_EQ(Saves(), saves) << "the weapon is owned: nothing saved";
  EXPECT_EQ(user().L2.size(), 1u);
}

}  // namespace
