/*
 * Checks the figures UserHelp derives from the player record and the config tables: the combined
 * stats, the output bonuses and combat power, together with the settings accessors. SetUp installs
 * small tables and empties the record fields that feed a bonus. Each test then lights talents,
 * wears pieces, adds hero levels or eats fruit, and compares the answer with a sum done by hand.
 * The record, the tables and the settings are reached through singletons, so a test sets the state
 * it depends on before it asks for a figure.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/equipment_tables/装备套装配置.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/growth_tables/天赋配置.h"
#include "config/growth_tables/角色主角技能.h"
#include "config/misc_tables/果实配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/persisted_record/设置缓存.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

using S = 玩家常用属性;
using Stats = std::map<玩家常用属性, float>;

// Small tables whose figures can be summed by hand:
// pieces 1 and 2 of set "A" (lines 10, 20), piece 3 of set "B" (line 30);
// line 10: sword damage 0.1 / 0.2, level 1 unlocks a sword category affix;
// line 20: base attack 5 and a gold affix of 20; line 30: experience 0.05 /
// 0.08 with a damage affix of 10 at level 0 and an experience affix of 30 at
// level 1; set A at 2 pieces grants life 50 %; hero 100 at level 0 has a
// passive damage skill of 20.
class UserHelpBonusTest : public test::UserHelpTest {
 protected:
  void SetUp() override {
    UserHelpTest::SetUp();
    auto piece = [](int id, int line, const char* set) {
      return Make<装备配置Data>([=](auto& r) {
        r.Id = id;
        r.养成 = line;
        r.套装 = set;
      });
    };
    // Growth is static, so its address is a plain function pointer and can be called like the
    // lambdas around it.
    const auto growth = &UserHelpTest::Growth;
    // For a category affix p2 is the weapon family. The quality text matters only to the two
    // weapon rows at the end of the affix table.
    auto affix = [](int id, const char* kind, int p1, int p2 = 0, const char* quality = "") {
      return Make<武器词条Data>([=](auto& r) {
        r.Id = id;
        r.词条类型 = kind;
        r.参数1 = p1;
        r.参数2 = p2;
        r.品质 = quality;
      });
    };
    auto weapon = [](int id, 套装类型 family) {
      return Make<武器单独Data>([=](auto& r) {
        r.武器ID = id;
        r.套装 = family;
      });
    };
    auto talent = [](int id, 天赋类型 kind, float p1, int p2 = 0) {
      return Make<天赋Data>([=](auto& r) {
        r.Id = id;
        r.Type = kind;
        r.参数1 = p1;
        r.参数2 = p2;
      });
    };
    auto fruit = [](int id, int kind, int amount) {
      return Make<果实配置Data>([=](auto& r) {
        r.Id = id;
        r.BuffType = kind;
        r.Buffnum = amount;
      });
    };
    Use({Table<装备配置>({piece(1, 10, "A"), piece(2, 20, "A"), piece(3, 30, "B")}),
         Table<装备养成配置>({growth(10, 0, 装备加成类型::剑类伤害, 0.1f, 0),
                              growth(10, 1, 装备加成类型::剑类伤害, 0.2f, 9001),
                              growth(20, 0, 装备加成类型::基础攻击, 5, 9002),
                              growth(30, 0, 装备加成类型::经验加成, 0.05f, 9003),
                              growth(30, 1, 装备加成类型::经验加成, 0.08f, 9004)}),
         Table<装备套装配置>({Make<套装Data>([](auto& r) {
           r.装备套装 = "A";
           r.套装数量 = 2;
           r.套装词条 = 9005;
         })}),
         Table<武器词条配置>({affix(9001, "类别攻击", 10, static_cast<int>(套装类型::剑)), affix(9002, "金币加成", 20),
                              affix(9003, "伤害", 10), affix(9004, "经验加成", 30), affix(9005, "生命值百分比", 50),
                              affix(9006, "伤害", 20), affix(200000, "专属", 0, 0, "紫色"),
                              affix(3000 * 100, "专属", 0, 0, "彩色")}),
         Table<武器单独配置>({weapon(1000, 套装类型::无), weapon(2000, 套装类型::剑), weapon(3000, 套装类型::剑)}),
         Table<Exp配置>({Make<ExpData>([](auto& r) {
           r.Id = 1;
           r.血量 = 100;
           r.攻击力加值 = 10;
           // Appears in the stat map as 暴击伤害, 50 / 100 = 0.5.
           r.暴击率百分比 = 50;
         })}),
         Table<天赋配置>({talent(1, 天赋类型::攻击力, 5), talent(2, 天赋类型::生命, 20),
                          talent(3, 天赋类型::关卡产出金币, 0.05f), talent(4, 天赋类型::关卡产出金币, 0.10f),
                          talent(5, 天赋类型::关卡产出灵玉, 0.03f), talent(6, 天赋类型::关卡产出碎片, 0.1f, 2),
                          talent(7, 天赋类型::关卡产出碎片, 0.2f, 3), talent(8, 天赋类型::关卡产出装备碎片, 0.1f, 0),
                          talent(9, 天赋类型::关卡产出装备碎片, 0.3f, 1)}),
         Table<角色主角技能>({Make<角色主角技能Data>([](auto& r) {
           r.角色 = 100;
           r.level = 0;
           // Points at the damage affix of 20, which the stat map uses as a factor of 1.2 on
           // attack.
           r.词条Id = 9006;
           r.解锁技能名字 = "无";
           r.解锁标识 = "被动";
         })}),
         Table<果实配置>({fruit(1, 果实配置常量::过关金币加成, 20), fruit(2, 果实配置常量::过关钻石加成, 10),
                          fruit(3, 果实配置常量::过关装备碎片, 15), fruit(4, 果实配置常量::过关金币加成, 50)})});
    // Six slots, where piece id -1 marks an empty one.
    User& u = user();
    u.equip1 = std::vector<组合类<int, int>>(6, {-1, 0});
    u.Level进度2 = {0, 0, 0};
    u.Light = 0;
    u.L = {};
    u.L2 = {};
    u.UserLevel = {};
    u.果实buff列表 = {};
  }

  // Replaces the whole outfit: slots the caller leaves out become empty, so nothing worn earlier
  // in the test remains.
  static void Wear(std::vector<组合类<int, int>> slots) {
    slots.resize(6, {-1, 0});
    user().equip1 = slots;
  }
  static void ExpectStats(const Stats& got, const Stats& want) {
    // The size check catches stats that were not expected, since the loop below visits only the
    // wanted keys.
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [k, v] : want) {
      ASSERT_TRUE(got.count(k)) << cfg::EnumText(k);
      EXPECT_NEAR(got.at(k), v, 1e-4) << cfg::EnumText(k);
    }
  }
  // A fruit effect in seat `seat` expiring `seconds` from now.
  static void Fruit(int seat, int id, int64_t seconds) {
    // Uses the game's own clock, so expiry agrees with the service under the manual time. Negative
    // seconds give an effect that has already run out.
    const int64_t now = M0::Boot::Instance()->Getlong精准时间();
    user().果实buff列表.push_back({seat, std::to_string(id), std::to_string(now + seconds)});
  }
};

TEST_F(UserHelpBonusTest, NoSourceNoBonus) {
  // Removes even the Exp row, which would otherwise supply base life, attack and critical damage.
  Use({});
  EXPECT_TRUE(help().GetAll加成().empty());
}

// The affix kind 伤害 acts in two ways here: 10 from the worn piece is added to attack as a flat
// amount, while 20 from the hero's passive multiplies it by 1.2. Sword damage, gold and experience
// bonuses are also active but must not appear, because the map has to hold exactly three stats.
TEST_F(UserHelpBonusTest, EverySourceIsSummedAndPercentagesFoldIntoTheirBase) {
  User& u = user();
  u.Light = 2;                            // attack 5, life 20
  Wear({{1, 0}, {2, 0}, {3, 0}});         // attack 5 (line 20), damage affix 10; set A reached: life 50 %
  u.UserLevel = {{100, 0}};               // damage 20 %
  // life (100 + 20) × 1.5; attack (10 + 5 + 5 + 10) × 1.2; critical damage 50 / 100.
  ExpectStats(help().GetAll加成(), {{S::生命, 180}, {S::攻击, 36}, {S::暴击伤害, 0.5f}});
}

// With no Exp, talent or equipment tables there is no attack to multiply, so the 20 % is reported
// under its own key as 0.2.
TEST_F(UserHelpBonusTest, APercentageWithoutItsBaseStaysAsItIs) {
  Use({Table<武器词条配置>({Make<武器词条Data>([](auto& r) {
         r.Id = 9006;
         r.词条类型 = "伤害";
         r.参数1 = 20;
       })}),
       Table<角色主角技能>({Make<角色主角技能Data>([](auto& r) {
         r.角色 = 100;
         r.词条Id = 9006;
         r.解锁技能名字 = "无";
         r.解锁标识 = "被动";
       })})});
  // Hero 200 has no skill row and must add nothing.
  user().UserLevel = {{100, 0}, {200, 3}};
  ExpectStats(help().GetAll加成(), {{S::伤害, 0.2f}});
}

TEST_F(UserHelpBonusTest, OutputBonusesAddTheirSourcesAndFragmentTalentsKeepTheirLargest) {
  // Nothing lit, worn or eaten.
  EXPECT_FLOAT_EQ(help().Get金币产出加成(), 0);
  EXPECT_EQ(help().Get装备碎片产出加成(), (std::map<int, float>{{0, 0.f}})) << "key 0 is always there";
  EXPECT_TRUE(help().Get碎片产出加成().empty());

  User& u = user();
  // Lights talents 1 to 9, which brings in both gold talents and both talents of each fragment
  // kind.
  u.Light = 9;
  Wear({{2, 0}, {3, 1}});  // gold affix 20; experience row 0.08 and experience affix 30
  Fruit(1, 1, 600);        // gold 20
  // Would add another 0.5 to gold if expiry were ignored.
  Fruit(2, 4, -1);         // gold 50, expired
  Fruit(3, 2, 600);        // jade 10
  Fruit(4, 3, 600);        // equipment fragments 15
  // The expiry lies far ahead, so only the unreadable id can be the reason for skipping it.
  u.果实buff列表.push_back({5, "x", "9999999999"});  // no fruit id: skipped

  EXPECT_NEAR(help().Get金币产出加成(), 0.2f + 0.10f + 0.2f, 1e-5) << "the latest gold talent only";
  EXPECT_NEAR(help().Get灵玉产出加成(), 0.03f + 0.1f, 1e-5);
  // Piece 3 is at level 1, so its level 1 row counts alone: 0.08, not 0.05 + 0.08. The affix adds
  // 30 / 100.
  EXPECT_NEAR(help().Get经验产出加成(), 0.08f + 0.3f, 1e-5);
  auto fragments = help().Get碎片产出加成();
  // Must stop the test on a wrong size, because operator[] below would quietly insert a missing
  // key with 0.
  ASSERT_EQ(fragments.size(), 2u);
  EXPECT_FLOAT_EQ(fragments[2], 0.1f);
  EXPECT_FLOAT_EQ(fragments[3], 0.2f);
  // Talents 8 and 9 differ in 参数2 (0 and 1), yet both feed key 0. For the other fragment talents
  // 参数2 is the key, hence 2 and 3 above.
  auto pieces = help().Get装备碎片产出加成();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0], 0.3f + 0.15f, 1e-5) << "the larger talent, not the sum, plus the fruit";
}

// Each deployed weapon gives (level + 1) times an amount for its quality, 400 for purple and 150
// for green. It gives 200 more when a worn piece favours its family, and another 200 when that
// piece also has the matching category affix. A fixed 50 remains with no progress at all.
TEST_F(UserHelpBonusTest, CombatPowerAgainstHandComputedFigures) {
  struct Case {
    std::string name;
    std::vector<int> tracks;
    int light;
    // Weapon ids only; their levels come from the owned list. Short lists and 0 entries are both
    // accepted.
    std::vector<int> deployed;
    std::vector<组合类<int, int>> owned, worn;
    int power;
  };
  const std::vector<Case> cases{
      // 50 + 150 + 200; purple at level 2: 3 × 400 + 200 (favoured); one piece at level 0: 100.
      {"worked example", {1, 1, 1}, 1, {2000, 0, 0, 0, 0, 0, 0, 0}, {{2000, 2}}, {{1, 0}}, 1900},
      // the piece at level 1 also has the sword affix: + 200; pieces 200 + 100; set A of 2: 200.
      {"family affix and a set", {1, 1, 1}, 1, {2000}, {{2000, 2}}, {{1, 1}, {2, 0}}, 400 + 1600 + 300 + 200},
      // a colourful weapon adds only its family terms; unknown ids and empty slots nothing.
      {"colourful", {}, 0, {3000, 0, 99999, 500}, {{3000, 4}}, {{1, 0}}, 50 + 200 + 100},
      // weapon 1000 is always green: (0 + 1) × 150, no family.
      {"green hero weapon", {0, 0, 0}, 0, {1000}, {{1000, 0}}, {}, 50 + 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every input of the figure is overwritten for each case, so the order of the cases does not
    // matter.
    User& u = user();
    u.Level进度2 = c.tracks;
    u.Light = c.light;
    u.L = c.deployed;
    u.L2 = c.owned;
    Wear(c.worn);
    EXPECT_EQ(help().战斗力(), c.power);
  }
}

TEST_F(UserHelpBonusTest, SettingsAreReadAndWrittenWithoutSaving) {
  // Kept to show at the end that no setter wrote to the store.
  const std::string stored = store().GetString("设置缓存Hc");
  UserHelp& h = help();
  // The settings cache is shared, so entries left from elsewhere would spoil the missing-entry
  // checks and the count of 2.
  设置缓存::Instance().ListB = {};
  设置缓存::Instance().ListF = {};
  // Starts at the opposite of the expected answer, so the check below proves that the read
  // refreshes this field.
  h.频繁Get性能 = true;
  EXPECT_FALSE(h.Get性能());
  EXPECT_FALSE(h.频繁Get性能) << "a missing entry reads as false, cached too";
  h.Set性能(true);
  EXPECT_TRUE(h.频繁Get性能);
  EXPECT_TRUE(h.Get性能());

  EXPECT_FLOAT_EQ(h.Get音乐(), 0);
  h.Set音乐(0.5f);
  // A second write to the same key must replace the first. Music and sound effects then make two
  // float entries, while vibration is not among them.
  h.Set音乐(0.25f);
  h.Set音效(0.75f);
  h.Set震动(true);
  EXPECT_FLOAT_EQ(h.Get音乐(), 0.25f);
  EXPECT_FLOAT_EQ(h.Get音效(), 0.75f);
  EXPECT_TRUE(h.Get震动());
  EXPECT_EQ(设置缓存::Instance().ListF.size(), 2u) << "one entry per key";
  EXPECT_EQ(store().GetString("设置缓存Hc"), stored) << "the setters leave saving to the settings screen";

  // The answer follows the language of the loaded translations, not a stored setting.
  Translations({{"a", "a"}});
  EXPECT_TRUE(h.Get中文());
  Translations({{"a", "a"}}, "English");
  EXPECT_FALSE(h.Get中文());
}

}  // namespace
