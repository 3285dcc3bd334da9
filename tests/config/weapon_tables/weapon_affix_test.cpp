/*
 * Checks affix rows and their table against small data built in memory: which affixes the pool
 * offers, which count as learned skills, what quality a weapon has, and how a row turns into stats
 * and text. Affix and Unlocks build bare rows, Table wraps them, and Use registers them for code
 * that looks tables up by itself. Ownership comes from the fixture's levels map, so a test changes
 * it by assigning that map between calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "tests/config/support/ConfigTest.h"

namespace {

using S = 玩家常用属性;

// Ids are weapon × 100 plus a position, so 300000 is the base row of 3000. Nothing derives one
// from the other here, so callers must pass an id and a weapon that agree.
std::shared_ptr<武器词条Data> Affix(int id, int weapon, const std::string& kind = "伤害", const std::string& quality = "蓝色",
                                 int p1 = 0, int p2 = 0) {
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = weapon;
  r->词条类型 = kind;
  r->品质 = quality;
  r->参数1 = p1;
  r->参数2 = p2;
  return r;
}

std::shared_ptr<武器Data> Unlocks(int weapon, int level, int affix) {
  auto r = std::make_shared<武器Data>();
  r->武器ID = weapon;
  r->等级 = level;
  r->解锁词条 = affix;
  return r;
}

std::vector<int> Ids(const std::vector<武器词条配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Id);
  return out;
}

// The player owns the weapons of `levels` at those levels.
class WeaponAffixTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // The map is read at each call, not copied in SetUp. nullopt means not owned, while level 0 is
    // owned.
    玩家().武器等级 = [this](int w) -> std::optional<int> {
      if (!levels.count(w)) return std::nullopt;
      return levels.at(w);
    };
  }
  std::map<int, int> levels;
};

TEST_F(WeaponAffixTest, PoolFollowsOwnedWeaponsAndUnlockLevels) {
  auto affixes = Table<武器词条配置>({Affix(300000, 3000), Affix(300001, 3000), Affix(300002, 3000),
                                       Affix(400000, 4000), Affix(500000, 5000), Affix(500001, 5000)});
  // 300002 unlocks at level 3 of 3000; 500000 (a base row) at level 1 of 5000.
  Use({affixes, Table<武器配置>({Unlocks(3000, 0, 0), Unlocks(3000, 3, 300002), Unlocks(5000, 1, 500000)})});
  // 300002 is held back at level 2 and 500000 at level 0. 500001 has no unlocking row, so owning
  // 5000 is enough, and 400000 drops out with its unowned weapon.
  levels = {{3000, 2}, {5000, 0}};
  EXPECT_EQ(Ids(affixes->Get已解锁词条()), (std::vector<int>{300000, 300001, 500001}));
  levels = {{3000, 3}, {5000, 1}};
  EXPECT_EQ(Ids(affixes->Get已解锁词条()), (std::vector<int>{300000, 300001, 300002, 500000, 500001}));

  // is解锁 by itself does not ask for ownership when no row unlocks the affix; the pool adds that
  // condition.
  levels = {};
  EXPECT_FALSE(affixes->GetOne词条(300002)->is解锁()) << "unlocking row exists, weapon not owned";
  EXPECT_TRUE(affixes->GetOne词条(300001)->is解锁()) << "no row unlocks it";
  levels = {{3000, 2}};
  EXPECT_FALSE(affixes->GetOne词条(300002)->is解锁());
  levels = {{3000, 3}};
  EXPECT_TRUE(affixes->GetOne词条(300002)->is解锁());
  EXPECT_EQ(affixes->GetOne词条(999), nullptr);
}

TEST_F(WeaponAffixTest, LearnedSkillsSkipBaseRows) {
  auto affixes = Table<武器词条配置>({Affix(300000, 3000, "专属", "紫色"), Affix(300001, 3000, "伤害", "紫色"),
                                       Affix(300002, 3000, "伤害", "蓝色"), Affix(400001, 4000, "伤害", "紫色"),
                                       Affix(600001, 6000, "伤害", "紫色")});
  EXPECT_EQ(Ids(affixes->Get已学习武器的词条技能({3000, 4000}, 武器品质枚举::紫色)),
            (std::vector<int>{300001, 400001}));
}

TEST_F(WeaponAffixTest, WeaponQualityReadsTheRegisteredAffixTable) {
  // 武器品质 takes only a weapon number, so the table must be registered first.
  Use({Table<武器词条配置>({Affix(300000, 3000, "专属", "金色"), Affix(400000, 4000, "专属", "五彩")})});
  EXPECT_EQ(武器品质(3000), 武器品质枚举::金色);
  EXPECT_EQ(武器品质(4000), std::nullopt);
  EXPECT_EQ(武器品质(5000), std::nullopt);
  EXPECT_EQ(武器品质(1000), 武器品质枚举::绿色);
}

TEST(WeaponAffixRow, StatConversion) {
  const int 五行 = static_cast<int>(属性::五行), All = static_cast<int>(属性::All), 火 = static_cast<int>(属性::火);
  struct Case {
    std::string kind;
    int p1, p2;
    std::map<S, float> stats;
  };
  // Percentages are divided by 100, so 15 becomes 0.15, while flat amounts stay as they are. 参数2
  // picks the element: 五行 spreads the value over five stats, and All adds the general stat as a
  // sixth.
  const std::vector<Case> cases = {
      {"伤害", 12, 0, {{S::攻击, 12}}},
      {"暴击率", 15, 0, {{S::暴击率, 0.15f}}},
      {"暴击伤害", 50, 0, {{S::暴击伤害, 0.5f}}},
      {"生命值百分比", 5, 0, {{S::生命值百分比, 0.05f}}},
      {"冷却", 10, 0, {{S::技能CD, 0.1f}}},
      {"属性攻击", 7, 火, {{S::火系攻击, 7}}},
      {"属性攻击", 7, 五行, {{S::金系攻击, 7}, {S::木系攻击, 7}, {S::水系攻击, 7}, {S::火系攻击, 7}, {S::土系攻击, 7}}},
      {"属性攻击", 7, All,
       {{S::金系攻击, 7}, {S::木系攻击, 7}, {S::水系攻击, 7}, {S::火系攻击, 7}, {S::土系攻击, 7}, {S::攻击, 7}}},
      {"属性伤害", 20, 火, {{S::火系攻击百分比, 0.2f}}},
      {"属性伤害", 20, All,
       {{S::金系攻击百分比, 0.2f}, {S::木系攻击百分比, 0.2f}, {S::水系攻击百分比, 0.2f}, {S::火系攻击百分比, 0.2f},
        {S::土系攻击百分比, 0.2f}, {S::伤害, 0.2f}}},
      {"属性抗性", 9, 五行, {{S::金系防御, 9}, {S::木系防御, 9}, {S::水系防御, 9}, {S::火系防御, 9}, {S::土系防御, 9}}},
      {"属性抗性", 9, 火, {{S::火系防御, 9}}},
      {"数量", 3, 0, {}},
      {"不存在的类别", 3, 0, {}},
  };
  for (const auto& c : cases) {
    auto stats = Affix(1, 3000, c.kind, "蓝色", c.p1, c.p2)->转常用属性();
    // The size check catches surplus stats, which the loop over the expected ones would not
    // notice.
    ASSERT_EQ(stats.size(), c.stats.size()) << c.kind << " " << c.p2;
    for (const auto& [k, v] : c.stats) EXPECT_FLOAT_EQ(stats[k], v) << c.kind << " " << cfg::EnumText(k);
  }
  EXPECT_EQ(Affix(1, 3000, "不存在的类别")->Get词条类型(), 词条类别::专属);
}

TEST(WeaponAffixRow, DescriptionFormatsThenBreaksLines) {
  auto r = Affix(1, 3000);
  // The text holds a backslash and an n as two characters, and Get详情 turns them into a real line
  // break. The localised form keeps the raw template and passes all three parameters.
  r->词条描述 = "伤害+{0}\\n持续{2}秒{0}";
  r->参数1 = 5, r->参数3 = 3;
  EXPECT_EQ(r->Get详情(), "伤害+5\n持续3秒5");
  EXPECT_EQ(r->Get详情多语言(), (多语言文本{"伤害+{0}\\n持续{2}秒{0}", {"5", "0", "3"}}));
}

}  // namespace
