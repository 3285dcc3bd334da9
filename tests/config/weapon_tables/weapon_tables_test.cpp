/*
 * Checks the weapon rows and level rows against a made-up player: quality, owned and locked lists,
 * obtaining conditions and their texts, top level, upgrade costs, range and offsets. SetUp points
 * the player's hooks at plain fixture members, so a test sets those members and then asks a row or
 * table. Rows that depend on another table, such as quality on the affixes or an unlock text on
 * the levels, find it through Use, which must run before the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// A player whose owned weapons, fragments, currencies and records the test sets.
class WeaponTableTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    auto& p = 玩家();
    // The hooks capture the fixture and read its members when called, so state set later in a test
    // takes effect at once.
    p.拥有武器 = [this](int id) { return owned.count(id) > 0; };
    p.拥有碎片 = [this](int id) { return fragments.count(id) ? fragments.at(id) : 0; };
    // Any currency other than gold and jade reads as 0.
    p.货币 = [this](货币枚举 c) { return c == 货币枚举::金币 ? gold : c == 货币枚举::灵玉 ? jade : 0; };
    p.物品数量 = [this](int key) { return items.count(key) ? items.at(key) : 0; };
    // A level without an entry gives nullopt rather than a progress of 0.
    p.关卡进度 = [this](int key) -> std::optional<int> {
      if (!progress.count(key)) return std::nullopt;
      return progress.at(key);
    };
    p.侧边栏 = [this] { return sidebar; };
    p.关卡宝箱已领取 = [this](int target) { return chestsReceived.count(target) > 0; };
    // Each toast is flattened to "format|argument|icon", so one list comparison covers content and
    // order.
    p.提示 = [this](const std::string& f, const std::string& arg, int icon) {
      toasts.push_back(f + "|" + arg + "|" + std::to_string(icon));
    };
  }

  static std::shared_ptr<武器单独Data> Single(int id, 激活类型 how = 激活类型::碎片获得, int condition = 0) {
    auto r = std::make_shared<武器单独Data>();
    r->武器ID = id;
    r->武器名 = "w" + std::to_string(id);
    r->激活 = how;
    r->获得条件 = condition;
    return r;
  }
  // The base affix rows that give the weapons their quality.
  void AffixQualities(const std::map<int, std::string>& quality) {
    // The map's keys are affix ids, weapon × 100, not weapon numbers. The rows carry no 专属武器ID,
    // and quality is still found, since the lookup goes by Id.
    std::vector<std::shared_ptr<武器词条Data>> rows;
    for (const auto& [id, text] : quality) {
      auto r = std::make_shared<武器词条Data>();
      r->Id = id;
      r->品质 = text;
      rows.push_back(r);
    }
    Use({Table<武器词条配置>(rows)});
  }
  // 等级 is what lookups go by and 显示等级 is separate, so a test can give them unrelated values, such
  // as level 2 shown as 7.
  static std::shared_ptr<武器Data> Level(int weapon, int level, int shown) {
    auto r = std::make_shared<武器Data>();
    r->武器ID = weapon;
    r->等级 = level;
    r->显示等级 = shown;
    return r;
  }
  static std::shared_ptr<关卡Data> LevelRow(int id, int key, const std::string& difficulty) {
    auto r = std::make_shared<关卡Data>();
    r->Id = id;
    // A level has an id and a key, such as 1031 and 31, and conditions may use either. The chapter
    // is the key without its last digit: 31 / 10 = 3.
    r->关卡序号 = key;
    r->章节 = key / 10;
    r->难度 = difficulty;
    return r;
  }

 public:
  // These are public because the case lambdas reach them through a WeaponTableTest reference, and
  // a derived test class may not use protected members of its base that way.
  std::set<int> owned;
  std::map<int, int> fragments, items, progress;
  std::set<int> chestsReceived;
  int gold = 0, jade = 0, sidebar = 0;
  std::vector<std::string> toasts;
};

std::vector<int> Ids(const std::vector<武器单独配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->武器ID);
  return out;
}

TEST_F(WeaponTableTest, QualityComesFromTheBaseAffixRow) {
  // The row for 1000 says red on purpose, to prove that the fixed green wins over the table.
  AffixQualities({{300000, "紫色"}, {400000, "不是品质"}, {100000, "红色"}});
  // The first hero weapon is green whatever its affix row says, or without one.
  EXPECT_EQ(Single(1000)->Get品质(), 武器品质枚举::绿色);
  EXPECT_EQ(Level(1000, 0, 1)->Get品质(), 武器品质枚举::绿色);
  EXPECT_EQ(Single(3000)->Get品质(), 武器品质枚举::紫色) << "row weapon × 100";
  EXPECT_EQ(Single(4000)->Get品质(), std::nullopt) << "text names no member";
  EXPECT_EQ(Single(5000)->Get品质(), std::nullopt) << "no affix row";
  EXPECT_EQ(Level(4000, 0, 1)->Get品质(), 武器品质枚举::绿色) << "a level row falls back to green";
  EXPECT_EQ(Level(3000, 0, 1)->Get品质(), 武器品质枚举::紫色);
}

TEST_F(WeaponTableTest, OwnedAndLockedListsKeepTableOrder) {
  AffixQualities({{300000, "蓝色"}, {500000, "蓝色"}, {600000, "金色"}});
  // 5000 stands before 3000 so that a result sorted by number would fail.
  auto table = Table<武器单独配置>({Single(5000), Single(3000), Single(6000), Single(7000, 激活类型::不激活),
                                     Single(8000), Single(9000)});
  // 7000 and 9000 have no affix row and so no quality: they show up in the unfiltered list but
  // under neither colour.
  owned = {3000, 5000, 6000, 7000, 9000};
  EXPECT_EQ(Ids(table->Get有效数据(武器品质枚举::蓝色)), (std::vector<int>{5000, 3000}));
  EXPECT_EQ(Ids(table->Get有效数据(武器品质枚举::金色)), (std::vector<int>{6000}));
  EXPECT_EQ(Ids(table->Get有效数据()), (std::vector<int>{5000, 3000, 6000, 7000, 9000}));
  EXPECT_EQ(Ids(table->Get未解锁数据()), (std::vector<int>{8000})) << "never-obtainable weapons are not listed";
}

TEST_F(WeaponTableTest, ObtainConditionByActivation) {
  Use({Table<关卡配置>({LevelRow(1031, 31, "困难")})});
  struct Case {
    激活类型 how;
    int condition;
    std::function<void(WeaponTableTest&)> state;
    bool met;
  };
  // The source of truth changes with the activation. Level weapons need a progress of 100, so 99
  // fails; fragment and challenge weapons compare the weapon's fragments with the condition; shop
  // weapons need an item keyed by the weapon number; 收藏获得 needs a sidebar value of 2. Level 1099
  // fails even with full progress under key 99, because no row resolves it.
  const std::vector<Case> cases = {
      {激活类型::不激活, 0, [](auto&) {}, false},
      {激活类型::指定武器, 0, [](auto& t) { t.owned = {3000}; }, false},
      {激活类型::初始获得, 0, [](auto&) {}, true},
      {激活类型::关卡获得, 1031, [](auto& t) { t.progress[31] = 99; }, false},
      {激活类型::关卡获得, 1031, [](auto& t) { t.progress[31] = 100; }, true},
      {激活类型::关卡获得, 1031, [](auto&) {}, false},                               // no progress entry
      {激活类型::关卡获得, 31, [](auto& t) { t.progress[31] = 100; }, true},        // named by key
      {激活类型::关卡获得, 1099, [](auto& t) { t.progress[99] = 100; }, false},     // no such level
      {激活类型::碎片获得, 30, [](auto& t) { t.fragments[3000] = 29; }, false},
      {激活类型::碎片获得, 30, [](auto& t) { t.fragments[3000] = 30; }, true},
      {激活类型::挑战获得, 5, [](auto& t) { t.fragments[3000] = 5; }, true},
      {激活类型::商店获得, 0, [](auto&) {}, false},
      {激活类型::商店获得, 0, [](auto& t) { t.items[3000] = 1; }, true},
      {激活类型::收藏获得, 0, [](auto& t) { t.sidebar = 1; }, false},
      {激活类型::收藏获得, 0, [](auto& t) { t.sidebar = 2; }, true},
      {激活类型::全通奖励, 5, [](auto& t) { t.chestsReceived = {4}; }, false},      // another chest
      {激活类型::全通奖励, 5, [](auto& t) { t.chestsReceived = {5}; }, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    // All cases share one fixture, so state must be wiped. Otherwise the progress of 100 set by
    // case 4 would satisfy case 5, which expects no entry.
    owned.clear(), fragments.clear(), items.clear(), progress.clear(), chestsReceived.clear(), sidebar = 0;
    c.state(*this);
    auto table = Table<武器单独配置>({Single(3000, c.how, c.condition)});
    EXPECT_EQ(table->解锁情况(3000), c.met) << "case " << i << " " << cfg::EnumText(c.how);
    EXPECT_FALSE(table->解锁情况(4000)) << "unknown weapon";
  }
}

TEST_F(WeaponTableTest, UnlockTexts) {
  Use({Table<关卡配置>({LevelRow(1031, 31, "困难"), LevelRow(1030, 30, "普通")})});
  struct Case {
    激活类型 how;
    int condition;
    std::string text;
    多语言文本 localised;
  };
  // Level texts are built from the level row, not from the condition number: key 31 gives its
  // difficulty and chapter 3, and the ordinary key 30 gives only the chapter. The localised form
  // keeps the template and its arguments apart, so the template can be translated before filling.
  const std::vector<Case> cases = {
      {激活类型::关卡获得, 31, "困难3关解锁", {"{0}{1}关解锁", {"困难", "3"}}},
      {激活类型::关卡获得, 30, "通关第3关", {"通关第{0}关", {"3"}}},
      {激活类型::碎片获得, 40, "40个碎片解锁", {"{0}个碎片解锁", {"40"}}},
      {激活类型::商店获得, 0, "商店购买", {"商店购买", {}}},
      {激活类型::挑战获得, 12, "通关锁妖塔12层", {"通关锁妖塔{0}层", {"12"}}},
      {激活类型::指定武器, 0, "七日签到解锁", {"七日签到解锁", {}}},
      {激活类型::收藏获得, 0, "收藏获得", {"收藏获得", {}}},
      {激活类型::全通奖励, 5, "关卡宝箱解锁", {"关卡宝箱解锁", {}}},
      {激活类型::初始获得, 0, "", {"", {}}},
  };
  for (const auto& c : cases) {
    auto row = Single(3000, c.how, c.condition);
    EXPECT_EQ(row->解锁条件(), c.text) << cfg::EnumText(c.how) << " " << c.condition;
    EXPECT_EQ(row->解锁条件多语言(), c.localised) << cfg::EnumText(c.how) << " " << c.condition;
  }
}

TEST_F(WeaponTableTest, LevelRowsAndTopLevel) {
  // The rows of the two weapons are interleaved, so a lookup relying on neighbouring rows would
  // fail.
  auto table = Table<武器配置>({Level(3000, 0, 1), Level(4000, 0, 1), Level(3000, 1, 2), Level(3000, 2, 7),
                                 Level(4000, 1, 2)});
  // The pair is the row at the asked level and the one after it: level 1 gives the rows shown as 2
  // and 7.
  auto [cur, next] = table->get武器Data(3000, 1);
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(cur->显示等级, 2);
  EXPECT_EQ(next->显示等级, 7);
  auto [top, same] = table->get武器Data(3000, 2);
  EXPECT_EQ(top, same) << "at the top level both are the top row";
  auto [none, none2] = table->get武器Data(5000, 0);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(none2, nullptr);
  // Level 3 lies past the last row of 3000, and unlike at the top level there is no row to repeat.
  EXPECT_EQ(table->get武器Data(3000, 3).second, nullptr);

  EXPECT_EQ(table->MaxLevel(*Single(3000)), 7) << "the last row's shown level, not a count";
  EXPECT_EQ(table->MaxLevel(*Single(4000)), 2);
  EXPECT_EQ(table->MaxLevel(*Single(5000)), 0);
}

TEST_F(WeaponTableTest, CostCheckShowsEveryShortfall) {
  struct Case {
    int coins, jadeCost, fragmentCost;
    int gold, jade, fragments;
    bool ok;
    std::vector<std::string> toasts;
  };
  // Having exactly the cost is enough, and one less is short. A negative cost passes even with
  // nothing owned.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 0, 0, true, {}},
      {100, 5, 10, 100, 5, 10, true, {}},
      {100, 0, 0, 99, 0, 0, false, {"{0}数量不足|金币|8"}},
      // A shortfall of gold does not stop the later checks.
      {100, 5, 10, 0, 0, 0, false, {"{0}数量不足|金币|8", "{0}数量不足|灵玉|11", "{0}数量不足|碎片|10"}},
      {100, 5, 10, 100, 5, 9, false, {"{0}数量不足|碎片|10"}},
      {-5, 0, 0, 0, 0, 0, true, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    auto row = Level(3000, 1, 2);
    row->所需金钱 = c.coins, row->所需钻石 = c.jadeCost, row->所需碎片 = c.fragmentCost;
    // Fragments belong to a weapon, so they are stored under the row's own number.
    gold = c.gold, jade = c.jade, fragments = {{3000, c.fragments}};
    toasts.clear();
    // The silent call comes first, so the empty list after it proves that false suppresses toasts;
    // the call with true then fills the list.
    EXPECT_EQ(row->资源足够(false), c.ok) << "case " << i;
    EXPECT_TRUE(toasts.empty()) << "case " << i;
    EXPECT_EQ(row->资源足够(true), c.ok) << "case " << i;
    EXPECT_EQ(toasts, c.toasts) << "case " << i;
  }
}

TEST_F(WeaponTableTest, IconAndRangeComeFromTheWeaponRow) {
  auto single = Single(3000);
  single->射程 = "远";
  Use({Table<武器单独配置>({single})});
  // 3000 has a weapon row to read from. 5000 has none, so its range falls back to 近 and its icon
  // to null.
  EXPECT_EQ(Level(3000, 0, 1)->Get射程(), "远");
  EXPECT_EQ(Level(5000, 0, 1)->Get射程(), "近");
  EXPECT_EQ(Level(5000, 0, 1)->GetIcon(), nullptr);
  single->商店界面偏移 = {3, 4};
  EXPECT_EQ(single->Get商店界面偏移().x, 3);
  EXPECT_EQ(single->Get商店界面偏移().y, 4);
  // An offset needs both values; with one, even the x that was given is ignored.
  single->商店界面偏移 = {3};
  EXPECT_EQ(single->Get商店界面偏移().x, 0);
}

}  // namespace
