/*
 * Checks that the design tables reach the live player record through their seams. The tests fill
 * the tables and the record, call the table methods rather than the service, and compare the
 * answers and what was written back. SeamTest holds the shared tables and does not call the
 * service itself, so that one group can start it first and the other can show that the record
 * alone is enough.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/economy_tables/商店配置.h"
#include "config/equipment_tables/装备套装配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/weapon_tables/武器配置.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

class SeamTest : public test::UserHelpTest {
 protected:
  // Weapons 3000 and 4000, each sold in the weapon shop (goods 1 and 2).
  static void UseTwoWeaponsOnSale() {
    auto weapon = [](int id) { return Make<武器单独Data>([id](auto& r) { r.武器ID = id; }); };
    auto good = [](int id, const char* weaponId) {
      return Make<商店Data>([=](auto& r) {
        r.Id = id;
        r.商店类型 = 商店类型::武器商店;
        r.奖励类型 = weaponId;
      });
    };
    Use({Table<武器单独配置>({weapon(3000), weapon(4000)}), Table<商店配置>({good(1, "3000"), good(2, "4000")})});
  }
};

// The design tables read the live player through their seams once the
// service exists.
class UserHelpSeamTest : public SeamTest {
 protected:
  void SetUp() override {
    SeamTest::SetUp();
    // Called only for its effect: the service has to be up before the test body asks a table
    // anything.
    help();
  }
};

TEST_F(UserHelpSeamTest, TablesSeeOwnedWeaponsCurrenciesAndFragments) {
  UseTwoWeaponsOnSale();
  user().L2 = {{3000, 1}};
  // The amounts held equal the price set below exactly, 100, 5 and 7, so the first check also
  // proves that having just enough passes. Raising one need to 8 then fails on that alone.
  user().D = {{0, 100}, {1, 5}};
  user().D2 = {{4000, 7}};
  auto offers = 商店配置::Instance()->Get有效武器商品();
  ASSERT_EQ(offers.size(), 1u) << "the owned weapon is not offered";
  EXPECT_EQ(offers[0]->Id, 2);

  武器Data cost;
  cost.武器ID = 4000;
  cost.所需金钱 = 100;
  cost.所需钻石 = 5;
  cost.所需碎片 = 7;
  EXPECT_TRUE(cost.资源足够(false));
  cost.所需碎片 = 8;
  Translations({{"{0}数量不足", "{0}不够了"}, {"碎片", "碎片"}});
  EXPECT_FALSE(cost.资源足够(true));
  EXPECT_EQ(ToastText(), "碎片不够了") << "the weapon table's toast goes through the standard toast";
}

TEST_F(UserHelpSeamTest, AGrowthTrackIsPaidThroughTheServiceAndRaisedInTheRecord) {
  auto row = [](int id, int cost) {
    return Make<ExpData>([=](auto& r) {
      r.Id = id;
      r.升级货币 = "金币";
      r.升级消耗 = cost;
    });
  };
  Use({Table<Exp配置>({row(1, 30), row(2, 40), row(3, 50)})});
  user().Level进度2 = {0, 0, 0};
  user().D = {{0, 50}};
  const int saves = Saves();
  // A track at level 0 pays row 1's price, so 50 − 30 leaves 20. The next raise would need row 2's
  // 40; it returns -1 and sends the player to the gold source through the recorded jump.
  EXPECT_EQ(Exp配置::Instance()->专项升级(1), 1);
  EXPECT_EQ(user().Level进度2, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(help().Get货币(货币枚举::金币), 20);
  EXPECT_GT(Saves(), saves) << "spending saves";
  EXPECT_EQ(Exp配置::Instance()->专项升级(1), -1) << "40 needed, 20 held";
  EXPECT_EQ(jumps, std::vector<std::string>{"金币||0"});
}

TEST_F(UserHelpSeamTest, SetTablesCountTheWornPieces) {
  auto piece = [](int id, const char* set) {
    return Make<装备配置Data>([=](auto& r) {
      r.Id = id;
      r.套装 = set;
    });
  };
  Use({Table<装备配置>({piece(1, "A"), piece(2, "A"), piece(3, "B")})});
  // Each slot starts with the Id of the piece worn, and -1 marks an empty slot. Pieces 1 and 2
  // belong to set A and piece 3 to set B, so the count is A 2 and B 1, with the empty slots adding
  // nothing.
  user().equip1 = {{1, 0}, {-1, 0}, {3, 2}, {2, 1}, {-1, 0}, {-1, 0}};
  EXPECT_EQ(装备套装配置().Get已激活的套装(), (std::vector<std::pair<std::string, int>>{{"A", 2}, {"B", 1}}));
}

// The tables must see the live player as soon as the record is up, before
// anything has used the service.
class RecordSeamTest : public SeamTest {};

TEST_F(RecordSeamTest, TablesSeeOwnedWeaponsOnceTheRecordIsUp) {
  UseTwoWeaponsOnSale();
  // Only the record is started here. A call to help() anywhere in this test would defeat it,
  // because the seams would then be in place for another reason.
  user().Init();
  user().L2 = {{3000, 1}};
  auto offers = 商店配置::Instance()->Get有效武器商品();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->Id, 2);
}

}  // namespace
