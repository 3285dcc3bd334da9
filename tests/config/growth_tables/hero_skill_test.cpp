/*
 * Checks how hero skills are picked by hero level and how passive ones turn into permanent stats.
 * The fixture answers the player's hero level from a map, with -1 for a hero that is not in it,
 * and builds a small affix table. Each test puts its skill rows into use, sets levels and queries
 * the skill table, which follows affix ids into the affix table. The last test runs the same
 * queries on the shipped tables instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/growth_tables/角色主角技能.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器词条配置.h"
#include "tests/config/support/ConfigTest.h"

namespace {

using S = 玩家常用属性;

// The defaults describe a passive skill: 无 as the shown name, and affix 0, which matches no row of
// the fixture's affix table.
std::shared_ptr<角色主角技能Data> Skill(int id, int hero, int level, const std::string& key, int skillLevel,
                                     int affix = 0, const std::string& shown = "无") {
  auto r = std::make_shared<角色主角技能Data>();
  r->Id = id;
  r->角色 = hero;
  r->Name = "英雄" + std::to_string(hero);
  r->level = level;
  r->解锁标识 = key;
  r->技能等级 = skillLevel;
  r->词条Id = affix;
  r->解锁技能名字 = shown;
  return r;
}

std::shared_ptr<武器词条Data> Affix(int id, const std::string& kind, int p1) {
  auto r = std::make_shared<武器词条Data>();
  r->Id = id;
  r->专属武器ID = 1000;
  r->词条类型 = kind;
  r->参数1 = p1;
  r->品质 = "金色";
  return r;
}

// Ids come out in the order in which the skill collection is walked, so the expected lists below
// check that order too.
std::vector<int> Ids(const 角色主角技能::技能表& skills) {
  std::vector<int> out;
  for (const auto& [key, row] : skills) out.push_back(row->Id);
  return out;
}

// The player's heroes and their levels (absent: not owned).
class HeroSkillTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    玩家().Get主角等级 = [this](int id) { return levels.count(id) ? levels.at(id) : -1; };
    affixes = Table<武器词条配置>({Affix(1, "伤害", 5), Affix(2, "伤害", 10), Affix(3, "生命值百分比", 10),
                                   Affix(4, "冷却", 20), Affix(5, "生命值百分比", 20)});
  }
  std::map<int, int> levels;
  std::shared_ptr<武器词条配置> affixes;
};

TEST_F(HeroSkillTest, PassiveSkillsBecomeOneValuePerHero) {
  // Hero 100: 攻击 rises from 5 to 10 with its skill level, 体魄 adds 生命值百分比 and
  // a skill whose affix is missing adds nothing. Hero 200: 体魄 10, then 20.
  // Hero 300: a named skill (not 无) gives no permanent stat.
  auto skills = Table<角色主角技能>({Skill(1, 100, 0, "天赋技能", 1, 0, "横扫"), Skill(2, 100, 1, "攻击", 1, 1),
                                     Skill(3, 100, 2, "攻击", 2, 2), Skill(4, 100, 3, "体魄", 1, 3),
                                     Skill(5, 200, 0, "体魄", 1, 3), Skill(6, 200, 5, "体魄", 2, 5),
                                     Skill(7, 300, 0, "连射", 1, 2, "连射"), Skill(8, 100, 0, "缺失", 1, 99)});
  // Both tables have to be in use, since a skill row holds just the id of its affix.
  Use({affixes, skills});
  EXPECT_TRUE(skills->Get特殊天赋加成().empty()) << "no hero owned";

  struct Case {
    std::map<int, int> levels;
    std::map<S, float> stats;
  };
  // Within a hero a higher skill level replaces the lower one, while different heroes add up. In
  // the last case hero 100 gives 10 and hero 200 gives 20 生命值百分比, hence 0.3; hero 300's named
  // skill leaves 伤害 at 0.1.
  const std::vector<Case> cases = {
      {{{100, 0}}, {}},
      {{{100, 1}}, {{S::伤害, 0.05f}}},
      {{{100, 3}}, {{S::伤害, 0.1f}, {S::生命值百分比, 0.1f}}},
      {{{100, 3}, {200, 0}}, {{S::伤害, 0.1f}, {S::生命值百分比, 0.2f}}},
      {{{100, 3}, {200, 9}, {300, 9}}, {{S::伤害, 0.1f}, {S::生命值百分比, 0.3f}}},
  };
  for (const auto& c : cases) {
    levels = c.levels;
    auto stats = skills->Get特殊天赋加成();
    // Sizes are compared first because stats[k] below would insert a missing stat as 0, and a
    // surplus stat would go unnoticed.
    ASSERT_EQ(stats.size(), c.stats.size());
    for (const auto& [k, v] : c.stats) EXPECT_FLOAT_EQ(stats[k], v) << cfg::EnumText(k);
  }
}

TEST_F(HeroSkillTest, LaterSkillOfTheSameKindOverwrites) {
  // Two passive 伤害 skills of 5 and 10: the one met later in table order counts, never their sum.
  auto skills = Table<角色主角技能>({Skill(1, 100, 0, "乙", 1, 2), Skill(2, 100, 0, "甲", 1, 1)});
  Use({affixes, skills});
  levels = {{100, 0}};
  EXPECT_FLOAT_EQ(skills->Get特殊天赋加成()[S::伤害], 0.05f);
}

TEST_F(HeroSkillTest, LearnedSkillsAndTheActiveSkill) {
  auto skills = Table<角色主角技能>({Skill(1, 100, 0, "天赋技能", 1), Skill(2, 100, 1, "攻击", 2), Skill(3, 100, 2, "攻击", 1),
                                     Skill(4, 100, 4, "天赋技能", 3), Skill(5, 100, 6, "天赋技能", 3),
                                     Skill(6, 100, 8, "攻击", 3), Skill(7, 200, 0, "", 1), Skill(8, 200, 2, "体魄", 1)});
  Use({affixes, skills});
  // Within level 2 the later 攻击 row of lower skill level does not replace.
  EXPECT_EQ(Ids(skills->Get角色已学技能(100, 2)), (std::vector<int>{1, 2}));
  // Rows 4 and 5 share skill level 3, and the earlier one is kept: an equal level does not replace
  // here.
  EXPECT_EQ(Ids(skills->Get角色已学技能(100, 9)), (std::vector<int>{4, 6}));
  EXPECT_TRUE(skills->Get角色已学技能(100, -1).empty());

  // Each skill once; its first row even above the hero's level.
  EXPECT_EQ(Ids(skills->Get角色不重复技能(200, 0)), (std::vector<int>{7, 8}));
  // Row 6 needs level 8, so 攻击 stays with row 2; 天赋技能 has reached row 4 at level 4.
  EXPECT_EQ(Ids(skills->Get角色不重复技能(100, 4)), (std::vector<int>{4, 2}));

  // At level 5 hero 100 has 天赋技能 rows 1 and 4, row 5 coming at level 6. Hero 200's keys, an empty
  // one and 体魄, yield no active skill.
  levels = {{100, 5}, {200, 2}};
  EXPECT_EQ(skills->学习的主动技能(100)->Id, 4) << "the first of equal skill levels";
  EXPECT_EQ(skills->学习的主动技能(200), nullptr);
  levels = {};
  EXPECT_EQ(skills->学习的主动技能(100), nullptr) << "not owned";

  levels = {{100, 8}, {200, 2}};
  // Unlike Get角色已学技能, this lookup lets the later of two equal skill levels win, so row 5 appears
  // rather than row 4.
  EXPECT_EQ(Ids(skills->已学习(主角Enum::保安)), (std::vector<int>{5, 6}));
  EXPECT_EQ(Ids(skills->已学习(主角Enum::练习生)), (std::vector<int>{8})) << "an empty key is left out";
  EXPECT_EQ(角色主角技能::Find(skills->已学习(主角Enum::保安), "攻击")->Id, 6);

  EXPECT_EQ(skills->GetAll角色(), (std::vector<std::pair<int, std::string>>{{100, "英雄100"}, {200, "英雄200"}}));
  levels = {{100, 4}};  // hero 200 not owned reads as level 0
  auto current = skills->GetAll角色加当前等级();
  ASSERT_EQ(current.size(), 2u);
  EXPECT_EQ(current[0].second->Id, 4);
  EXPECT_EQ(current[1].second->Id, 7);
  // The level must match exactly: hero 100 has rows at 2 and 4 but none at 3 and drops out,
  // leaving hero 200.
  levels = {{100, 3}};
  EXPECT_EQ(skills->GetAll角色加当前等级().size(), 1u) << "no row at level 3";
}

class ShippedHeroSkillTest : public test::ConfigTest {};

TEST_F(ShippedHeroSkillTest, EveryHeroHasARowAtEveryLevelAndItsSkills) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* skills = 角色主角技能::Instance();
  ASSERT_NE(skills, nullptr);
  auto heroes = skills->GetAll角色();
  ASSERT_EQ(heroes.size(), 3u);
  for (int level = 0; level <= 9; ++level) {
    // The level is captured by value, so the callback set in the last round keeps answering 9 for
    // the stats read after the loop.
    玩家().Get主角等级 = [level](int) { return level; };
    EXPECT_EQ(skills->GetAll角色加当前等级().size(), 3u) << level;
    for (auto [hero, name] : heroes) EXPECT_NE(skills->学习的主动技能(hero), nullptr) << hero;
  }
  // At the top every hero has its passive 伤害 and 生命值百分比.
  auto stats = skills->Get特殊天赋加成();
  EXPECT_GT(stats[S::伤害], 0);
  EXPECT_GT(stats[S::生命值百分比], 0);
}

}  // namespace
