/*
 * Checks the shop side of the player service: the weapon slot, the daily list, chest counts,
 * refresh stamps, gourds and confirmed purchases. Shop state lives in the record as named lists of
 * plain numbers, so the tests write or read those lists directly and compare them with what the
 * service returns. Getters that take a refresh callback run it when nothing is stored and then
 * read again. Rewards and popups are replaced by recording functions, and the clock is moved by
 * hand to cross hours and days.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/economy_tables/商店配置.h"
#include "config/economy_tables/葫芦配置.h"
#include "config/level_tables/奖励配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/dialogs/Base确认界面.h"
#include "tests/player/user_help/UserHelpFixture.h"
#include "tests/support/UiDriver.h"

namespace {

// Goods: 1 a weapon-shop good at 8 tenths; 2 and 4 daily goods on shelf 2
// (gold fragments, jade at 7 tenths), 3 a daily gold good on shelf 1 with a
// discount of 12 tenths (stored as 10); 5 and 6 chests with free and ad
// counts. Weapons 3000 and 3100 are gold, 3200 gold but never obtainable,
// 4000 purple.
class UserHelpShopTest : public test::UserHelpTest {
 protected:
  void SetUp() override {
    UserHelpTest::SetUp();
    auto good = [](int id, 商店类型 kind, int shelf, const char* reward, std::vector<int> discounts) {
      return Make<商店Data>([=](auto& r) {
        r.Id = id;
        r.商店类型 = kind;
        r.名字 = "商品" + std::to_string(id);
        r.货架位置 = shelf;
        r.奖励类型 = reward;
        r.折扣 = discounts;
      });
    };
    auto chest = good(5, 商店类型::宝箱商店, 0, "低级宝箱", {});
    chest->免费次数 = 1;
    chest->广告次数 = 3;
    auto chest2 = good(6, 商店类型::宝箱商店, 0, "高级宝箱", {});
    chest2->免费次数 = 2;
    chest2->广告次数 = 1;
    auto weapon = [](int id, 激活类型 how) {
      return Make<武器单独Data>([=](auto& r) {
        r.武器ID = id;
        r.激活 = how;
        r.显示名称 = "武器" + std::to_string(id);
        r.极短介绍 = "介绍" + std::to_string(id);
      });
    };
    // An affix row's Id is the weapon's times 100, so weapon 3000 finds its quality in row 300000.
    auto base = [](int id, const char* quality) {
      return Make<武器词条Data>([=](auto& r) {
        r.Id = id * 100;
        r.品质 = quality;
      });
    };
    Use({Table<商店配置>({good(1, 商店类型::武器商店, 0, "3000", {8}), good(2, 商店类型::每日商店, 2, "金色碎片", {10}),
                          good(3, 商店类型::每日商店, 1, "金币", {12}), good(4, 商店类型::每日商店, 2, "灵玉", {7}), chest,
                          chest2}),
         Table<武器单独配置>({weapon(3000, 激活类型::碎片获得), weapon(3100, 激活类型::商店获得),
                              weapon(3200, 激活类型::不激活), weapon(4000, 激活类型::碎片获得)}),
         Table<武器词条配置>({base(3000, "金色"), base(3100, "金色"), base(3200, "金色"), base(4000, "紫色")})});
    // Both lists start empty, so whatever a test finds in them was put there by that test.
    user().商店 = {};
    user().L2 = {};
  }
  // A missing list comes back as {-99}, which keeps it apart from a list that is stored but empty.
  static std::vector<int> List(const std::string& name) {
    for (const auto& e : user().商店)
      if (e.t1 == name) return e.t2;
    return {-99};
  }
  static bool HasList(const std::string& name) { return List(name) != std::vector<int>{-99}; }
  // Hands out the table's shared row, not a copy. Writing through it changes the table for the
  // rest of the test, which the purchase test uses to set a reward count and a weapon.
  static 商店配置::行 Row(int id) {
    for (const auto& r : 商店配置::Instance()->GetData())
      if (r->Id == id) return r;
    return nullptr;
  }
};

TEST_F(UserHelpShopTest, TheWeaponSlotKeepsItsGoodDiscountAndBoughtMarker) {
  const int saves = Saves();
  EXPECT_EQ(help().Get武器商店折扣(), 10) << "no slot";
  EXPECT_FALSE(HasList("武器")) << "and nothing stored";

  help().Set武器商店商品(1);
  // The slot holds the good's Id, its discount in tenths and a marker, which is 1 while the good
  // is unsold and -1 once it is bought.
  EXPECT_EQ(List("武器"), (std::vector<int>{1, 8, 1}));
  auto [g, bought] = help().Get武器商店商品(nullptr);
  EXPECT_EQ(g, Row(1)) << "the table's own row";
  EXPECT_FALSE(bought);
  EXPECT_EQ(help().Get武器商店折扣(), 8);

  help().Set武器商店已购买();
  EXPECT_TRUE(help().Get武器商店商品(nullptr).second);
  help().Set武器商店商品(1);
  EXPECT_FALSE(help().Get武器商店商品(nullptr).second) << "a new offer restores the marker";

  help().Set武器商店商品(99);
  EXPECT_FALSE(HasList("武器")) << "an unknown good removes the slot";
  int refreshes = 0;
  // Passed as the refresh callback, it fills the empty slot, so the getter finds good 1 on its
  // second look. The counter proves that it ran once.
  auto refill = [&] {
    ++refreshes;
    help().Set武器商店商品(1);
  };
  EXPECT_EQ(help().Get武器商店商品(refill).first, Row(1));
  EXPECT_EQ(refreshes, 1);
  help().Set武器商店商品(99);
  // A refresh that stores nothing must end in an empty answer after one call, not in another
  // attempt; the counter therefore stops at 2.
  auto nothing = [&] { ++refreshes; };
  EXPECT_EQ(help().Get武器商店商品(nothing), std::make_pair(商店配置::行{}, false));
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(Saves(), saves) << "none of these saves";
}

TEST_F(UserHelpShopTest, AShortWeaponSlotIsFilledUpAsItIsRead) {
  // Only the good's Id is stored. The missing discount reads as 10, meaning full price, and the
  // missing marker as not bought, so marking the purchase leaves {1, 10, -1}.
  user().商店 = {{"武器", {1}}};
  EXPECT_EQ(help().Get武器商店商品(nullptr), std::make_pair(Row(1), false)) << "short: not bought";
  EXPECT_EQ(help().Get武器商店折扣(), 10);
  help().Set武器商店已购买();
  EXPECT_EQ(List("武器"), (std::vector<int>{1, 10, -1}));
  user().商店 = {{"武器", {0, 8, 0}}};
  EXPECT_EQ(help().Get武器商店商品(nullptr), std::make_pair(商店配置::行{}, false)) << "no good in the slot";
}

TEST_F(UserHelpShopTest, DailyGoodsAreStoredInShelfOrderWithTheirWeaponAndDiscount) {
  struct Case {
    std::vector<组合类<int, int>> owned;
    std::vector<int> weapons;  // the candidates for the gold-fragment good
  };
  // Weapon 3200 is gold but cannot be obtained, so it must not turn up in either case. In the
  // second case the owned purple 4000 does not count, which leaves 3100 alone.
  const std::vector<Case> cases{
      {{}, {3000, 3100}},                  // owns no gold weapon: every obtainable gold weapon
      {{{3100, 2}, {4000, 0}}, {3100}},   // owns one: that one
  };
  for (const auto& c : cases) {
    user().L2 = c.owned;
    // The weapon is drawn at random among the candidates, so one round could pass by luck; twenty
    // make a wrong candidate likely to show.
    for (int round = 0; round < 20; ++round) {
      help().Set每日商店商品({Row(2), Row(4), Row(3)});
      // Three numbers per good: Id, weapon (0 for none) and discount. Goods 2, 4 and 3 go in, and
      // 3, 0, 10, then 2, weapon, 10, then 4, 0, 7 come out, because shelf 1 goes before shelf 2.
      std::vector<int> v = List("每日");
      ASSERT_EQ(v.size(), 9u);
      EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}), (std::vector<int>{3, 0, 10})) << "shelf 1 first; 12 stored as 10";
      EXPECT_EQ(v[3], 2) << "equal shelves keep their order";
      EXPECT_NE(std::find(c.weapons.begin(), c.weapons.end(), v[4]), c.weapons.end()) << v[4];
      EXPECT_EQ((std::vector<int>{v[5], v[6], v[7], v[8]}), (std::vector<int>{10, 4, 0, 7}));
    }
  }
  user().L2 = {};
  // With no weapons in the table there is nothing to draw from, and the good is still stored, with
  // weapon 0.
  Use({Table<商店配置>({Row(2)}), Table<武器单独配置>({})});
  help().Set每日商店商品({Row(2)});
  EXPECT_EQ(List("每日"), (std::vector<int>{2, 0, 10})) << "no weapon of the quality at all";
}

TEST_F(UserHelpShopTest, DailyGoodsAreReadBackAsCopies) {
  EXPECT_FALSE(help().Get每日商店商品(nullptr)) << "no list";
  user().商店 = {{"每日", {}}};
  EXPECT_FALSE(help().Get每日商店商品(nullptr)) << "an empty list";

  // Read in threes: good 2 with weapon 3100 at 10, then the unknown good 77, then a tail of two
  // numbers that is dropped. That gives two entries, the second without a row.
  user().商店 = {{"每日", {2, 3100, 10, 77, 0, 9, 4, 0}}};  // a good the table lacks; a broken tail
  auto goods = help().Get每日商店商品(nullptr);
  ASSERT_TRUE(goods);
  ASSERT_EQ(goods->size(), 2u);
  auto [copy, discount, weapon] = (*goods)[0];
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Id, 2);
  EXPECT_EQ(copy->指定武器, 3100);
  EXPECT_EQ(discount, 10);
  EXPECT_EQ(weapon, 3100);
  // The chosen weapon is written into the returned row, so it has to be a copy; otherwise one
  // player's offer would stay behind in the shared table.
  copy->名字 = "改了";
  EXPECT_EQ(Row(2)->名字, "商品2") << "the table's row is untouched";
  EXPECT_EQ(Row(2)->指定武器, 0);
  EXPECT_EQ(std::get<0>((*goods)[1]), nullptr) << "a good the table lacks reads as none";

  user().商店 = {};
  auto fill = [] { UserHelp::Instance().Set每日商店商品({}); };
  EXPECT_FALSE(help().Get每日商店商品(fill)) << "refreshed into an empty list";
}

TEST_F(UserHelpShopTest, ChestAndDailyGoodUsesAreReadFromTodaysCounters) {
  // Chest counters are keyed by the first argument, and a daily good's own counter by its Id. The
  // jade good 4 also reads the shared diamond counter, hence (1, 2), while the gold good 3 finds
  // neither.
  user().当日广告数量 = {{"商店宝箱0", 1}, {"商店宝箱1", 3}, {"每日真免费次数4", 1}, {"每日商店钻石", 2}};
  // Good 5 allows 3 ads. One used under index 0 leaves 2 of 3; three used under index 1 leave 0 of
  // 3 and turn the flag true.
  EXPECT_EQ(help().Get商店宝箱免费次数(0, 5), std::make_tuple(false, 2, 3));
  EXPECT_EQ(help().Get商店宝箱免费次数(1, 5), std::make_tuple(true, 0, 3));
  EXPECT_EQ(help().Get商店宝箱免费次数(2, 5), std::make_tuple(false, 0, 1)) << "no such purpose";
  EXPECT_EQ(help().Get商店广告次数(6), 1);
  EXPECT_EQ(help().Get商店广告次数(60), 0);
  // Positions count from 0, so 4 is the row of good 5 with its one free use, not the good whose Id
  // is 4.
  EXPECT_EQ(help().Get商店配置次数(4), 1) << "by position in the table";
  EXPECT_EQ(help().Get商店配置次数(40), 0) << "past the rows";
  EXPECT_EQ(help().Get每日商店免费次数(*Row(4)), std::make_pair(1, 2));
  EXPECT_EQ(help().Get每日商店免费次数(*Row(3)), std::make_pair(0, 0));
}

TEST_F(UserHelpShopTest, ChestFreeCountsStartAfreshOnANewDay) {
  user();  // loaded: "登入" stamped now
  EXPECT_EQ(help().Get商店宝箱免费次数User(5), std::make_tuple(true, 2, 2));
  // Each position is filled with the free count of its row: none for goods 1 to 4, then 1 for good
  // 5 and 2 for good 6. The argument 5 is therefore a position, and it means good 6.
  EXPECT_EQ(List("商店宝箱"), (std::vector<int>{0, 0, 0, 0, 1, 2})) << "filled up to the chest's position";
  user().商店.back().t2[5] = 1;
  EXPECT_EQ(help().Get商店宝箱免费次数User(5), std::make_tuple(false, 1, 2));

  // A day after the login stamp the stored 1 no longer counts and the full 2 is answered. The read
  // does not write the 2 back, so the list still shows 1.
  clock().Advance(24 * 3600);
  EXPECT_EQ(help().Get商店宝箱免费次数User(5), std::make_tuple(true, 2, 2)) << "another day";
  EXPECT_EQ(List("商店宝箱")[5], 1) << "the stored count is left as it was";
}

TEST_F(UserHelpShopTest, StampsAreDateTextsAndAMissingOneIsNow) {
  eng::LocalDateTime t = clock().Now();
  t.hour = 4;
  help().记录商店时间(t, "武器商店刷新");
  EXPECT_EQ(help().Get记录或现在("武器商店刷新").ToText(), "2026/3/5 4:00:00");
  // Asking for a missing stamp stores the current time. Without that the answer would move along
  // with the clock, and the wait for a refresh would never end.
  EXPECT_EQ(help().Get记录或现在("每日商店刷新").ToText(), "2026/3/5 10:00:00") << "now";
  clock().Advance(60);
  EXPECT_EQ(help().Get记录或现在("每日商店刷新").ToText(), "2026/3/5 10:00:00") << "and kept";
  help().Set宝箱商店奖励的武器(3000);
  help().Set宝箱商店奖励的武器(4000);
  EXPECT_EQ(help().Get宝箱商店奖励的武器(), (std::vector<int>{3000, 4000}));
}

TEST_F(UserHelpShopTest, TheDormantDailyListIsOnlyReadWhileFresh) {
  EXPECT_TRUE(help().Get商店每日随机(std::chrono::hours(1)).empty()) << "no list";
  user().商店 = {{"商店每日", {4, 5}}};
  eng::LocalDateTime t = clock().Now();
  t.minute = 5;
  help().记录商店时间(t, "商店每日");  // 10:05
  clock().Advance(25 * 60);             // 10:25
  // The list is 20 minutes old here: fresh within an hour, stale within ten minutes. The hourly
  // variant compares the hour on the clock instead, so 10:05 and 10:25 agree and 11:05 does not.
  EXPECT_EQ(help().Get商店每日随机(std::chrono::hours(1)), (std::vector<int>{4, 5}));
  EXPECT_TRUE(help().Get商店每日随机(std::chrono::minutes(10)).empty());
  EXPECT_EQ(help().Get商店每日随机每小时固定刷新(), (std::vector<int>{4, 5}));
  clock().Advance(40 * 60);  // 11:05
  EXPECT_TRUE(help().Get商店每日随机每小时固定刷新().empty()) << "another hour of the day";
}

TEST_F(UserHelpShopTest, OpeningGourdsGrantsEveryRowTimesTheCountAndTheirSpirit) {
  auto reward = [](int id, 奖励类型 kind, int count) {
    return Make<奖励Data>([=](auto& r) {
      r.奖励ID = id;
      r.奖励类型 = kind;
      r.Count = count;
    });
  };
  // Two rows share reward Id 7 and both must be granted; row 8 is there to be left out.
  Use({Table<奖励配置>({reward(7, 奖励类型::货币, 100), reward(8, 奖励类型::经验, 5), reward(7, 奖励类型::经验, 3)})});
  std::vector<std::string> granted;
  float ratio = 0;
  std::function<void()> close;
  auto& rewards = 奖励();
  rewards.手动确定奖励 = [&](const std::vector<奖励服务接口::奖励行>& rows, bool cells, bool bonus, bool gold,
                           float p) {
    for (const auto& r : rows) granted.push_back(cfg::EnumText(r->奖励类型) + ":" + std::to_string(r->Count));
    EXPECT_TRUE(cells && bonus && gold);
    ratio = p;
    // Two empty cells are enough, since only their number is followed from here to the popup and
    // on to the caller.
    return 奖励服务接口::奖励格子{nullptr, nullptr};
  };
  rewards.打开奖励弹窗 = [&](const 奖励服务接口::奖励格子& all, std::function<void()> onClose) {
    EXPECT_EQ(all.size(), 2u);
    close = onClose;
  };

  help().添加指定葫芦(3);
  help().添加指定葫芦(3);
  EXPECT_EQ(help().Get葫芦数量(3), 2);
  葫芦Data gourd;
  gourd.Id = 3;
  gourd.奖励 = 7;
  gourd.产出灵气 = 12;
  // Starts at -1 so that "not called yet" differs from a call with no cells.
  int delivered = -1;
  auto call = [&](const 奖励服务接口::奖励格子& cells) { delivered = static_cast<int>(cells.size()); };
  // Three are asked for and two are held. The refusal comes before anything is spent or granted.
  EXPECT_EQ(help().打开葫芦(gourd, 3, call), "葫芦数量不足!");
  EXPECT_EQ(help().Get葫芦数量(3), 2);
  EXPECT_TRUE(granted.empty());

  EXPECT_EQ(help().打开葫芦(gourd, 2, call), "");
  EXPECT_EQ(help().Get葫芦数量(3), 0);
  // The spirit appears as 12, the yield of one gourd, because the number opened travels separately
  // as the ratio 2 and applies to all the rows.
  EXPECT_EQ(granted, (std::vector<std::string>{"货币:100", "经验:3", "葫芦经验:12"}));
  EXPECT_FLOAT_EQ(ratio, 2);
  ASSERT_TRUE(close);
  EXPECT_EQ(delivered, -1) << "the cells reach the caller when the popup closes";
  close();
  EXPECT_EQ(delivered, 2);
  gourd.Id = 4;
  EXPECT_EQ(help().打开葫芦(gourd, 1, nullptr), "葫芦数量不足!") << "none held";
}

TEST_F(UserHelpShopTest, APurchaseIsConfirmedThenPaidAndShortMoneyIsTold) {
  Translations({{"商品4", "灵玉包"}, {"{0}不足", "{0}不够"}, {"灵玉", "玉"}, {"武器3100", "剑"}});
  std::vector<std::string> previews;
  奖励().模拟获得Comp = [&](const std::vector<奖励服务接口::奖励行>& rows, float m) {
    for (const auto& r : rows) previews.push_back(std::to_string(r->item) + "x" + std::to_string(r->Count) + "@" + std::to_string(m));
    return 奖励服务接口::奖励格子{};
  };
  // Returns "?" when the window or the part is missing, so a wrong path fails as a readable
  // mismatch instead of a crash.
  auto dialogText = [this](const std::string& part) {
    BaseWindow* w = mgr_->getWindow<BaseWindow>("Base确认界面");
    eng::GameObject* g = w ? w->gameObject()->FindChild("主体/" + part) : nullptr;
    return g ? eng::UiQuery::TextOf(g) : std::string("?");
  };
  auto press = [](Base确认界面* d) { d->点击触发(1); };

  user().D = {{1, 50}};
  int bought = 0;
  Row(4)->奖励数量 = 30;
  // 50 jade minus 40 leaves 10, so the same purchase a few lines on is short. Its dialog still
  // opens; the money is only checked at the press, which then shows the toast, sends the jump and
  // leaves the action out.
  help().消耗货币并执行(货币枚举::灵玉, 40, *Row(4), [&] { ++bought; });
  EXPECT_EQ(previews, std::vector<std::string>{"1x30@1.000000"});
  EXPECT_EQ(dialogText("标题"), "灵玉包");
  EXPECT_EQ(dialogText("按钮组/按钮1/文字"), "40") << "the caller's price";
  auto* dialog = mgr_->getWindow<Base确认界面>("Base确认界面");
  ASSERT_TRUE(dialog);
  // The price sits on button 1 for jade and on button 0 for gold, and the unused button is hidden.
  EXPECT_FALSE(eng::UiQuery::IsActive(dialog->gameObject()->FindChild("主体/按钮组/按钮0")));
  press(dialog);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(help().Get货币(货币枚举::灵玉), 10);

  help().消耗货币并执行(货币枚举::灵玉, 40, *Row(4), [&] { ++bought; });
  press(dialog);
  EXPECT_EQ(bought, 1) << "not paid, not run";
  EXPECT_EQ(ToastText(), "玉不够");
  EXPECT_EQ(jumps, std::vector<std::string>{"灵玉||0"});

  auto fragments = Row(2);
  fragments->指定武器 = 3100;
  // Only the texts are checked and nothing is pressed, so no action is needed. The title goes
  // through the translation of "武器3100"; the description has none and appears as it is.
  help().消耗货币并执行(货币枚举::金币, 5, *fragments, nullptr);
  EXPECT_EQ(dialogText("标题"), "剑") << "a fragment good is titled by its weapon";
  EXPECT_EQ(dialogText("说明"), "介绍3100");
  EXPECT_EQ(dialogText("按钮组/按钮0/文字"), "5");
}

}  // namespace
