/*
 * Checks how UserHelp changes currencies, experience and fragments, and what it reports while
 * doing so. Currencies live in the record's D list and fragments in D2, both as key and amount
 * entries that a test fills directly before calling the service. The fixture records the update
 * events and the where-to-get windows, and the save counter shows how often the record was saved.
 * Since these recorders keep growing, the tests clear them or compare against an earlier count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/log/Log.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

using Updates = std::vector<std::pair<int, int>>;

class UserHelpCurrencyTest : public test::UserHelpTest {
 protected:
  void SetUp() override {
    UserHelpTest::SetUp();
    user().D = {};
    user().D2 = {};
    // Each translation differs from its source text, so a toast that skipped translation would
    // fail the comparison.
    Translations({{"{0}不足", "{0}不够"},
                  {"金币", "金子"},
                  {"灵玉", "玉"},
                  {"<Color=#86DC52>通关关卡</Color>或在<Color=#86DC52>商店</Color>获取", "去闯关或去商店"},
                  {"碎片不足！", "碎片不够"}});
  }
};

// Stamina and the other currencies treat a loss differently. Taking 10 from 3 stamina succeeds and
// leaves 0, while taking 5 from 3 gold is refused and leaves 3. Gains stop at INT_MAX for both.
TEST_F(UserHelpCurrencyTest, AGainAnswersTrueWheneverTheAmountChanged) {
  struct Case {
    std::string name;
    std::vector<组合类<int, int>> before;
    货币枚举 currency;
    int c;
    bool ok;
    int after;
    Updates events;
    // A refused change still saves once. The first jade entry costs two saves, the first stamina
    // entry only one.
    int saves;
  };
  const std::vector<Case> cases{
      {"first gain creates the entry", {}, 货币枚举::灵玉, 10, true, 10, {{1, 10}}, 2},
      {"gain on an entry", {{1, 20}}, 货币枚举::灵玉, 10, true, 30, {{1, 30}}, 1},
      {"nothing to gain", {}, 货币枚举::金币, 0, false, 0, {}, 1},
      {"a loss without an entry changes nothing", {}, 货币枚举::金币, -5, false, 0, {}, 1},
      {"a loss beyond the amount changes nothing", {{0, 3}}, 货币枚举::金币, -5, false, 3, {}, 1},
      {"a loss within the amount", {{0, 8}}, 货币枚举::金币, -5, true, 3, {{0, 3}}, 1},
      {"first stamina", {}, 货币枚举::体力, 5, true, 5, {{2, 5}}, 1},
      {"stamina has no maximum", {{2, 10}}, 货币枚举::体力, 1000, true, 1010, {{2, 1010}}, 1},
      {"stamina stops at 0", {{2, 3}}, 货币枚举::体力, -10, true, 0, {{2, 0}}, 1},
      {"stamina does not wrap", {{2, INT_MAX - 1}}, 货币枚举::体力, 5, true, INT_MAX, {{2, INT_MAX}}, 1},
      {"jade does not wrap", {{1, INT_MAX - 1}}, 货币枚举::灵玉, 5, true, INT_MAX, {{1, INT_MAX}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user().D = c.before;
    updates.clear();
    // The counter runs on across cases, so only its growth is compared.
    const int saves = Saves();
    EXPECT_EQ(help().获得货币(c.currency, c.c), c.ok);
    EXPECT_EQ(help().Get货币(c.currency), c.after);
    EXPECT_EQ(updates, c.events);
    EXPECT_EQ(Saves(), saves + c.saves);
  }
  EXPECT_TRUE(jumps.empty()) << "a gain never sends the player away";
}

TEST_F(UserHelpCurrencyTest, FirstAdTicketsCountAsATicketGrant) {
  const int before = user().allQ;
  EXPECT_TRUE(help().获得货币(货币枚举::广告, 2));
  // One grant of 2 tickets raises the count by 1: it counts grants, not tickets.
  EXPECT_EQ(user().allQ, before + 1);
  EXPECT_EQ(help().Get货币(货币枚举::广告), 2);
}

// A payment needs an entry that covers the cost. A price of 0 therefore succeeds with an entry of
// 0 but fails with no entry at all, and then opens the window like any other shortage.
TEST_F(UserHelpCurrencyTest, SpendingSavesWhateverTheOutcomeAndSendsAShortPlayerToWhereToGet) {
  struct Case {
    std::string name;
    std::vector<组合类<int, int>> before;
    货币枚举 currency;
    int c;
    bool ok;
    int after;
    // Currency windows carry an empty purpose and id 0, hence the two bars side by side.
    std::vector<std::string> jumps;
  };
  const std::vector<Case> cases{
      {"short", {{0, 30}}, 货币枚举::金币, 50, false, 30, {"金币||0"}},
      {"exact", {{0, 30}}, 货币枚举::金币, 30, true, 0, {}},
      {"nothing of nothing", {{1, 0}}, 货币枚举::灵玉, 0, true, 0, {}},
      {"nothing without an entry", {}, 货币枚举::灵玉, 0, false, 0, {"灵玉||0"}},
      {"stamina short", {{2, 2}}, 货币枚举::体力, 3, false, 2, {"体力||0"}},
      {"tickets short", {}, 货币枚举::广告, 1, false, 0, {"广告||0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user().D = c.before;
    jumps.clear();
    const int saves = Saves();
    EXPECT_EQ(help().消耗货币(c.currency, c.c), c.ok);
    EXPECT_EQ(help().Get货币(c.currency), c.after);
    EXPECT_EQ(jumps, c.jumps);
    EXPECT_EQ(Saves(), saves + 1);
  }
  EXPECT_EQ(ToastText(), "") << "no toast outside a battle";
}

TEST_F(UserHelpCurrencyTest, InBattleAShortageIsAToastExceptForStamina) {
  test::战斗中 battle;
  user().D = {{0, 1}, {2, 0}};
  // Stamina comes first because the toast text stays readable once shown, and an earlier gold
  // shortage would hide that stamina shows none.
  EXPECT_FALSE(help().消耗货币(货币枚举::体力, 3));
  EXPECT_EQ(ToastText(), "");
  EXPECT_FALSE(help().消耗货币(货币枚举::金币, 3));
  // Built from the translated currency name placed in the translated shortage phrase, then a comma
  // and the translated hint.
  EXPECT_EQ(ToastText(), "金子不够,去闯关或去商店");
  EXPECT_TRUE(jumps.empty());
  EXPECT_EQ(help().Get货币(货币枚举::金币), 1);
}

// Of 3 tickets two are spent, but only the first has a purpose, so the daily count is 1 and 1
// ticket is left.
TEST_F(UserHelpCurrencyTest, TicketsSpentForAPurposeCountAgainstItsDailyAds) {
  user().D = {{3, 3}};
  EXPECT_TRUE(help().消耗货币(货币枚举::广告, 1, 广告目的::刷新武器商店));
  EXPECT_TRUE(help().消耗货币(货币枚举::广告, 1));
  EXPECT_EQ(help().播放广告次数(广告目的::刷新武器商店, 广告时效::每日), 1);
  EXPECT_EQ(user().当日广告数量.size(), 1u) << "a ticket without a purpose counts nothing";
  EXPECT_EQ(help().Get货币(货币枚举::广告), 1);
  user().D = {{0, 10}};
  EXPECT_TRUE(help().消耗货币(货币枚举::金币, 1, 广告目的::刷新每日商店));
  EXPECT_EQ(help().Get当日限次("刷新每日商店"), 0) << "only tickets count";
}

TEST_F(UserHelpCurrencyTest, SpentStaminaIsTaskProgress) {
  // Progress can be read only if an entry of this task type exists beforehand; otherwise the
  // helper returns -1.
  观察任务({10012});
  user().D = {{2, 10}, {0, 10}};
  EXPECT_TRUE(help().消耗货币(货币枚举::体力, 3));
  EXPECT_FALSE(help().消耗货币(货币枚举::体力, 30));
  EXPECT_TRUE(help().消耗货币(货币枚举::金币, 3));
  EXPECT_EQ(任务进度(10012), 3) << "\"消耗{0}点体力\": only stamina actually spent";
}

// The event carries the new total, not the change: 10 + 15 gives 25, then 25 - 30 gives -5.
// Experience may go below 0.
TEST_F(UserHelpCurrencyTest, ExperienceIsRaisedWithItsEventAndNotSaved) {
  std::vector<int> seen;
  M0::MyEvent::Instance().AddEvent<int>(M0::EventKey_经验值变化, &owner_, [&](int v) { seen.push_back(v); });
  user().exp = 10;
  const int saves = Saves();
  help().加经验(15);
  help().加经验(-30);
  EXPECT_EQ(user().exp, -5);
  EXPECT_EQ(seen, (std::vector<int>{25, -5}));
  EXPECT_EQ(Saves(), saves);
  help().加经验(INT_MIN);
  EXPECT_EQ(user().exp, INT_MIN) << "held at the bottom of the range, not wrapped";
}

// Keys from 1000 up count as weapons and lower ones as equipment. The totals skip the -4, although
// asking for key 3000 alone returns it unchanged. Hero 100 is stored under key 100100, which is
// why its 6 join the weapon total.
TEST_F(UserHelpCurrencyTest, FragmentTotalsCountPositiveAmountsByKeyRange) {
  user().D2 = {{1000, 5}, {1000, 2}, {3000, -4}, {999, 3}, {5, 0}, {100100, 6}, {12, 1}};
  EXPECT_EQ(help().Get拥有碎片(1000), 7) << "every entry of the key";
  EXPECT_EQ(help().Get拥有碎片(3000), -4);
  EXPECT_EQ(help().一共多少武器碎片(), 5 + 2 + 6) << "hero fragments count with weapons";
  EXPECT_EQ(help().一共多少装备碎片(), 3 + 1);
  EXPECT_EQ(help().Get主角碎片(100), 6);
  EXPECT_EQ(help().Get主角碎片(200), 0);
}

// In the split case 5 are needed: the first entry gives its 2 and is removed, key 7 is passed
// over, the next entry gives 3 of its 4, and the last is not reached. A shortage is found before
// anything is taken.
TEST_F(UserHelpCurrencyTest, SpendingWeaponFragmentsTakesEntriesInOrder) {
  Use({Table<武器单独配置>({Make<武器单独Data>([](auto& r) {
    r.武器ID = 3000;
    r.显示名称 = "寒冰剑";
  })})});
  struct Case {
    std::string name;
    std::vector<组合类<int, int>> before;
    int need;
    bool ok;
    std::vector<组合类<int, int>> after;
    std::vector<std::string> jumps;
  };
  // Pairs can be compared and printed by the test macros.
  auto pairs = [](const std::vector<组合类<int, int>>& l) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : l) out.emplace_back(e.t1, e.t2);
    return out;
  };
  const std::vector<Case> cases{
      {"exact empties and removes", {{3000, 5}}, 5, true, {}, {}},
      {"one short changes nothing", {{3000, 4}}, 5, false, {{3000, 4}}, {"武器碎片|寒冰剑|3000"}},
      {"partial", {{3000, 9}}, 5, true, {{3000, 4}}, {}},
      {"split over entries", {{3000, 2}, {7, 1}, {3000, 4}, {3000, 8}}, 5, true, {{7, 1}, {3000, 1}, {3000, 8}}, {}},
      {"no row: no window", {{4000, 1}}, 5, false, {{4000, 1}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user().D2 = c.before;
    jumps.clear();
    // The id depends on the case's name, so renaming that case means changing this line too.
    // Without a table row for 4000 there is no display name to open a window with.
    const int id = c.name == "no row: no window" ? 4000 : 3000;
    EXPECT_EQ(help().消耗碎片(id, c.need), c.ok);
    EXPECT_EQ(pairs(user().D2), pairs(c.after));
    EXPECT_EQ(jumps, c.jumps);
  }
}

// The condition is a fragment count only for weapons gained by fragments. For 3000 the total goes
// from 6 to 10 and meets it; for 4000 even 50 against a condition of 1 means nothing.
TEST_F(UserHelpCurrencyTest, GrantedFragmentsSaveAndLogOnlyAMergeThresholdReached) {
  auto weapon = [](int id, 激活类型 how, int condition) {
    return Make<武器单独Data>([=](auto& r) {
      r.武器ID = id;
      r.激活 = how;
      r.获得条件 = condition;
    });
  };
  Use({Table<武器单独配置>({weapon(3000, 激活类型::碎片获得, 10), weapon(4000, 激活类型::关卡获得, 1)})});
  user().L2 = {};
  eng::LogCapture log;
  const int saves = Saves();
  help().获得碎片(3000, 6);
  EXPECT_FALSE(log.Contains("这里有个碎片足够的合成逻辑"));
  help().获得碎片(3000, 4);
  EXPECT_TRUE(log.Contains("这里有个碎片足够的合成逻辑")) << "10 reached, weapon not owned";
  // The captured message from weapon 3000 would otherwise make the next check fail.
  log.Clear();
  help().获得碎片(4000, 50);
  help().获得碎片(5000, 50);
  EXPECT_FALSE(log.Contains("这里有个碎片足够的合成逻辑")) << "no fragment threshold for other kinds or no row";
  EXPECT_EQ(help().Get拥有碎片(3000), 10);
  EXPECT_EQ(help().Get拥有碎片(5000), 50);
  // One save for each of the four grants, including the id without a row.
  EXPECT_EQ(Saves(), saves + 4);
  EXPECT_TRUE(updates.empty()) << "\"更新物品\" is for currencies only";
}

// Set主角碎片 adds to the amount, so 3 and then 2 make 5. The 40 under plain key 100 belong to another
// item and must survive the spending below.
TEST_F(UserHelpCurrencyTest, HeroFragmentsAreKeptApartFromTheWeaponOfTheSameNumber) {
  help().Set主角碎片(100, 3);
  help().Set主角碎片(100, 2);
  user().D2.push_back({100, 40});
  EXPECT_EQ(help().Get主角碎片(100), 5);

  EXPECT_FALSE(help().销毁主角碎片(200, 1)) << "no entry";
  EXPECT_EQ(ToastText(), "") << "and nothing shown";
  EXPECT_FALSE(help().销毁主角碎片(100, 6));
  EXPECT_EQ(ToastText(), "碎片不够");
  EXPECT_TRUE(help().销毁主角碎片(100, 5));
  EXPECT_EQ(help().Get主角碎片(100), 0);
  EXPECT_EQ(help().Get拥有碎片(100100), 0) << "the entry may stay at 0";
  EXPECT_EQ(help().Get拥有碎片(100), 40);
}

}  // namespace
