/*
 * Checks what the shops offer, what a purchase yields, how goods are pictured and how chests level
 * up. The daily shop goes through shelves 1 to 6 and picks one good per shelf by weight, with
 * extra rules for tickets that depend on the player's counters. A bought good turns into reward
 * rows, for which chest goods go through the chest table and weapon goods through the weapon
 * table, so those tables must be in place first. The fixture's fields stand in for the player
 * record, and the last tests run on the shipped tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/economy_tables/商店宝箱数据.h"
#include "config/economy_tables/商店配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/util/Random.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// The defaults make a plain good: one piece per purchase and no rise in count with repeated
// purchases, so a test names just the values it is about.
std::shared_ptr<商店Data> Good(int id, 商店类型 kind, int shelf, const std::string& reward, int weight = 10,
                             int count = 1, int step = 0) {
  auto r = std::make_shared<商店Data>();
  r->Id = id;
  r->商店类型 = kind;
  r->货架位置 = shelf;
  r->奖励类型 = reward;
  r->权重 = weight;
  r->奖励数量 = count;
  r->奖励递增 = step;
  return r;
}
std::shared_ptr<商店Data> Daily(int id, int shelf, const std::string& reward, int weight = 10) {
  return Good(id, 商店类型::每日商店, shelf, reward, weight);
}

// Keeps the order of the rows, so comparing ids also checks the order of the shelves.
std::vector<int> Ids(const std::vector<商店配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Id);
  return out;
}

// The player's daily counters, ticket grants and owned weapons.
class ShopTest : public test::ConfigTest {
 protected:
  // The lambdas read the fixture's fields at the moment of the call. A test therefore changes a
  // field between two calls and need not install the callback again.
  void SetUp() override {
    ConfigTest::SetUp();
    auto& record = 玩家();
    // A counter that was never written reads as 0, as on a day without purchases.
    record.Get当日限次 = [this](const std::string& key) { return daily.count(key) ? daily.at(key) : 0; };
    record.allQ = [this] { return grants; };
    record.exp2 = [this] { return chestExp; };
    玩家().拥有武器 = [this](int w) { return owned.count(w) > 0; };
  }
  std::map<std::string, int> daily;
  int grants = 0;
  int chestExp = 0;
  std::set<int> owned;
};

// Shelves 1 to 5 each with one plain good and, on 2, a ticket; shelf 6 with a ticket among two.
TEST_F(ShopTest, DailyShopTicketRule) {
  struct Case {
    const char* what;
    std::vector<商店配置::行> goods;
    int grants;
    int boughtToday;
    std::vector<int> day;
    // The default 0 matches no shelf, since the check below runs from 1 to 6: such a case expects
    // no shelf to be logged.
    int emptyShelf = 0;  // the shelf logged as empty
  };
  using G = std::vector<商店配置::行>;
  // No seed is set for these cases, so the expected goods must not hang on luck. A good of weight
  // 0 beside a weighted one should lose the draw; where it is expected all the same, a ticket rule
  // has overruled the weights. In the first case good 7 wins with weight 0 against 1000 because no
  // ticket came before shelf 6.
  const std::vector<Case> cases = {
      {"a multi-good last shelf offers the ticket no earlier shelf took",
       G{Daily(1, 1, "金币"), Daily(2, 2, "钻石"), Daily(3, 3, "金币"), Daily(4, 4, "灵玉"), Daily(5, 5, "金币"),
         Daily(6, 6, "钻石", 1000), Daily(7, 6, "广告券", 0)},
       0, 0, {1, 2, 3, 4, 5, 7}},
      {"a ticket taken earlier costs every later multi-good shelf its first ticket",
       G{Daily(1, 1, "金币"), Daily(2, 2, "广告券"), Daily(3, 3, "广告券", 1000), Daily(4, 3, "金币", 0),
         Daily(5, 4, "灵玉"), Daily(6, 5, "金币"), Daily(7, 6, "广告券", 1000), Daily(8, 6, "钻石", 0)},
       0, 0, {1, 2, 4, 5, 6, 8}},
      {"a single-good shelf yields its ticket even after one was taken",
       G{Daily(1, 1, "广告券"), Daily(2, 2, "广告券"), Daily(3, 3, "金币"), Daily(4, 4, "灵玉"), Daily(5, 5, "金币"),
         Daily(6, 6, "钻石")},
       0, 0, {1, 2, 3, 4, 5, 6}},
      {"more than 13 ticket grants: no ticket anywhere",
       G{Daily(1, 1, "广告券"), Daily(2, 1, "金币", 0), Daily(3, 2, "钻石"), Daily(4, 3, "金币"), Daily(5, 4, "灵玉"),
         Daily(6, 5, "金币"), Daily(7, 6, "广告券", 1000), Daily(8, 6, "钻石", 0)},
       14, 0, {2, 3, 4, 5, 6, 8}},
      {"13 grants still allow the ticket",
       G{Daily(1, 1, "广告券"), Daily(2, 1, "金币", 0), Daily(3, 2, "钻石"), Daily(4, 3, "金币"), Daily(5, 4, "灵玉"),
         Daily(6, 5, "金币")},
       13, 0, {1, 3, 4, 5, 6}, 6},
      {"the day's ticket bought: no ticket anywhere, and an empty shelf is left out",
       G{Daily(1, 1, "广告券", 1000), Daily(2, 1, "金币", 0), Daily(3, 2, "钻石"), Daily(4, 3, "金币"),
         Daily(5, 4, "灵玉"), Daily(6, 5, "金币"), Daily(7, 6, "广告券")},
       0, 1, {2, 3, 4, 5, 6}, 6},
      {"a last shelf without a ticket draws by weight instead of standing empty",
       G{Daily(1, 1, "金币"), Daily(2, 2, "钻石"), Daily(3, 3, "金币"), Daily(4, 4, "灵玉"), Daily(5, 5, "金币"),
         Daily(6, 6, "钻石", 0), Daily(7, 6, "金币", 1000)},
       0, 0, {1, 2, 3, 4, 5, 7}},
      {"weights all 0: the shelf's first good",
       G{Daily(1, 1, "金币", 0), Daily(2, 1, "钻石", 0), Daily(3, 2, "钻石"), Daily(4, 3, "金币"), Daily(5, 4, "灵玉"),
         Daily(6, 5, "金币"), Daily(7, 6, "钻石")},
       0, 0, {1, 3, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    grants = c.grants;
    // Assigning the whole map drops the counters of the previous case.
    daily = {{"每日一次广告券", c.boughtToday}};
    auto shop = Table<商店配置>(c.goods);
    eng::LogCapture log;
    EXPECT_EQ(Ids(shop->Get有效每日商品()), c.day);
    for (int shelf = 1; shelf <= 6; ++shelf)
      EXPECT_EQ(log.Contains("没有每日配置+" + std::to_string(shelf)), shelf == c.emptyShelf) << shelf;
  }
}

TEST_F(ShopTest, WeightedDrawsFollowTheWeightsWithASeededGenerator) {
  // Shelf 1 has weights 1 and 3, so its goods should come up in 1/4 and 3/4 of the days. The other
  // shelves hold one good each and merely fill up the day.
  auto shop = Table<商店配置>({Daily(1, 1, "金币", 1), Daily(2, 1, "钻石", 3), Daily(3, 2, "金币"), Daily(4, 3, "金币"),
                               Daily(5, 4, "金币"), Daily(6, 5, "金币"), Daily(7, 6, "金币")});
  auto draw = [&] {
    std::map<int, int> hits;
    // The day is in shelf order, so the front is what shelf 1 drew.
    for (int i = 0; i < 4000; ++i) hits[shop->Get有效每日商品().front()->Id]++;
    return hits;
  };
  ctx().random().InitState(11);
  auto first = draw();
  // With 4000 days the standard deviation of this share is about 0.007, so a margin of 0.03 leaves
  // more than four of them.
  EXPECT_NEAR(first[1] / 4000.0, 0.25, 0.03);
  EXPECT_NEAR(first[2] / 4000.0, 0.75, 0.03);
  // The generator has moved on during the first run; without setting the seed again the second run
  // would continue the sequence and count differently.
  ctx().random().InitState(11);
  EXPECT_EQ(draw(), first) << "the same seed gives the same days";

  // The weapon-shop draw takes the first good whose sum reaches r: a first good of weight 0 is drawn at r 0.
  std::vector<商店配置::行> list = {Daily(10, 1, "金币", 0), Daily(11, 1, "金币", 2)};
  std::map<int, int> hits;
  ctx().random().InitState(3);
  for (int i = 0; i < 2000; ++i) hits[shop->进行商品随机(list)->Id]++;
  // The weights add up to 2 and r is 0 or 1. At 0 the first good's sum of 0 already reaches it, at
  // 1 it takes good 11 with its sum of 2, hence one half each.
  EXPECT_NEAR(hits[10] / 2000.0, 0.5, 0.05);
  // With a total of 0 the first good's sum is enough at once, so the draw still returns a good and
  // not null.
  EXPECT_EQ(shop->进行商品随机({Daily(12, 1, "金币", 0), Daily(13, 1, "金币", 0)})->Id, 12);
  eng::LogCapture log;
  // An empty list is the case where callers get null, along with a log line.
  EXPECT_EQ(shop->进行商品随机({}), nullptr);
  EXPECT_TRUE(log.Contains("随机商品数量不足"));
}

TEST_F(ShopTest, RewardsOfAPurchase) {
  struct Case {
    std::string reward;
    奖励类型 kind;
    int item;
    int chance;
  };
  // Currency rewards carry the currency's number in item, and 灵玉 and 钻石 share number 1. A fragment
  // reward carries the weapon id passed in and a chance of 100. The last name is neither a listed
  // currency nor a fragment and comes out like gold, as currency 0.
  const std::vector<Case> cases = {
      {"金币", 奖励类型::货币, 0, 0},          {"灵玉", 奖励类型::货币, 1, 0},
      {"钻石", 奖励类型::货币, 1, 0},          {"广告券", 奖励类型::货币, 3, 0},
      {"紫色碎片", 奖励类型::选定武器碎片, 3000, 100}, {"宝物", 奖励类型::货币, 0, 0},
  };
  for (const auto& c : cases) {
    auto r = 商店配置::Get每日奖励数据(*Good(1, 商店类型::每日商店, 3, c.reward, 1, 100), 3000);
    EXPECT_EQ(r->奖励类型, c.kind) << c.reward;
    EXPECT_EQ(r->item, c.item) << c.reward;
    EXPECT_EQ(r->概率, c.chance) << c.reward;
    EXPECT_EQ(r->Count, 100) << c.reward;
  }
  // Two purchases of daily shelf 3 today raise 100 by 2 × 50.
  daily = {{"购买商品次数每日商店3", 2}, {"购买商品次数金币商店3", 5}};
  // The counter's key joins shop and shelf. The 5 purchases on shelf 3 of the gold shop must stay
  // out: counting them too would give 100 + 7 × 50 = 450.
  auto rising = Good(1, 商店类型::每日商店, 3, "金币", 1, 100, 50);
  EXPECT_EQ(商店配置::Get每日奖励数据(*rising, 0)->Count, 200);
  // Without a step the two purchases change nothing.
  rising->奖励递增 = 0;
  EXPECT_EQ(商店配置::Get每日奖励数据(*rising, 0)->Count, 100);

  // By shop: a whole weapon, the chest's contents at the player's chest experience, one daily reward.
  auto chests = Table<商店宝箱数据>({});
  auto chestRow = std::make_shared<商店宝箱Data>();
  // The other fragment counts are left unset, so opening this chest should give a single row.
  chestRow->Id = 1, chestRow->宝箱id = "低级宝箱", chestRow->宝箱等级 = 1, chestRow->升级经验 = 100, chestRow->绿碎片 = 7;
  chests->设置Datas({chestRow});
  auto weaponRow = std::make_shared<武器单独Data>();
  weaponRow->武器ID = 7000;
  // Get奖励内容 takes no arguments, so the tables it draws on have to be put in place before the first
  // call below.
  Use({chests, Table<武器单独配置>({weaponRow})});
  // In the weapon shop the reward text is itself the weapon id, here "7000" turned into item 7000.
  auto weapon = Good(1, 商店类型::武器商店, 1, "7000")->Get奖励内容();
  ASSERT_EQ(weapon.size(), 1u);
  EXPECT_EQ(weapon[0]->奖励类型, 奖励类型::指定武器);
  EXPECT_EQ(weapon[0]->item, 7000);
  EXPECT_EQ(weapon[0]->Count, 1);
  auto chest = Good(2, 商店类型::宝箱商店, 1, "低级宝箱")->Get奖励内容();
  ASSERT_EQ(chest.size(), 1u);
  // The fixture's chest experience is 0, which selects the level 1 row with its 7 green fragments.
  EXPECT_EQ(chest[0]->Count, 7);
  EXPECT_TRUE(Good(3, 商店类型::宝箱商店, 1, "中级宝箱")->Get奖励内容().empty());
  auto fragments = Good(4, 商店类型::每日商店, 2, "蓝色碎片", 1, 5);
  // A fragment good does not name its weapon in the reward text; the id has to be set on the good
  // before its contents are asked for.
  fragments->指定武器 = 7000;
  ASSERT_EQ(fragments->Get奖励内容().size(), 1u);
  EXPECT_EQ(fragments->Get奖励内容()[0]->item, 7000);

  // The result is the weapon table's own row, not an id and not a copy, so the addresses are
  // compared.
  EXPECT_EQ(fragments->武器商店武器Id(), weaponRow.get());
  fragments->指定武器 = 0;
  eng::LogCapture log;
  EXPECT_EQ(fragments->武器商店武器Id(), nullptr);
  EXPECT_TRUE(log.Contains("这里直接获得为空，需要从comp武器 的 curdata中转化"));
  // In the weapon shop a text that is not a number leads to null, and so does a plain currency
  // good in the daily shop.
  EXPECT_EQ(Good(5, 商店类型::武器商店, 1, "七千")->武器商店武器Id(), nullptr);
  EXPECT_EQ(Good(6, 商店类型::每日商店, 1, "金币")->武器商店武器Id(), nullptr);
}

TEST_F(ShopTest, DiscountsCopiesAndWeaponGoods) {
  auto good = Good(1, 商店类型::武器商店, 1, "7000");
  // 10 stands for the full price: an empty list and a list holding 10 both report no discount.
  EXPECT_EQ(good->Get折扣(), (std::pair<bool, int>{false, 10}));
  good->折扣 = {10};
  EXPECT_EQ(good->Get折扣(), (std::pair<bool, int>{false, 10}));
  good->折扣 = {8};
  EXPECT_EQ(good->Get折扣(), (std::pair<bool, int>{true, 8}));
  // With several values one is drawn per call, so fifty calls should turn up both and nothing
  // else.
  good->折扣 = {7, 9};
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(good->Get折扣().second);
  EXPECT_EQ(seen, (std::set<int>{7, 9}));

  auto row = [](int id) {
    auto r = std::make_shared<武器单独Data>();
    r->武器ID = id;
    return r;
  };
  // Good 3 names a weapon without a row in the weapon table, and good 4 has such a row but sits in
  // the daily shop, so both must be missing from the weapon goods. Goods 5 and 6 share a shelf to
  // show that the first one wins.
  auto shop = Table<商店配置>({good, Good(2, 商店类型::武器商店, 1, "18000"), Good(3, 商店类型::武器商店, 1, "5555"),
                               Good(4, 商店类型::每日商店, 1, "6000"), Good(5, 商店类型::金币商店, 2, "金币"),
                               Good(6, 商店类型::金币商店, 2, "金币")});
  Use({shop, Table<武器单独配置>({row(7000), row(18000), row(6000)})});
  EXPECT_EQ(Ids(shop->Get有效武器商品()), (std::vector<int>{1, 2}));
  owned = {7000};
  EXPECT_EQ(Ids(shop->Get有效武器商品()), (std::vector<int>{2})) << "dropped once owned";
  EXPECT_EQ(shop->Get金币商店商品(2)->Id, 5);
  // A shelf without goods in the gold shop gives null.
  EXPECT_EQ(shop->Get金币商店商品(1), nullptr);

  auto copy = shop->Copy商品(1);
  ASSERT_NE(copy, nullptr);
  copy->指定武器 = 99;
  // The list is changed as well as a plain field, since a copy that shared its list with the row
  // would show a third discount there.
  copy->折扣.push_back(3);
  EXPECT_EQ(shop->GetData()[0]->指定武器, 0) << "a copy, not the table's row";
  EXPECT_EQ(shop->GetData()[0]->折扣.size(), 2u);
  EXPECT_EQ(shop->Copy商品(77), nullptr);
}

TEST_F(ShopTest, CardPictures) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* shop = 商店配置::Instance();
  auto* icons = Icon数据::Instance();
  ASSERT_TRUE(shop && icons);
  auto icon = [&](const char* name) { return icons->GetIcon(*cfg::ParseEnum<Icon枚举>(name)); };
  // Fragment goods show the weapon's own quality, whatever colour the good names.
  int blue = 3000, red = 2000;  // 寒冰剑 blue, 轩辕剑 red
  // The expectations below rest on these two qualities in the shipped weapon table, so the test
  // stops here if they ever change.
  ASSERT_EQ(武器品质(blue), 武器品质枚举::蓝色);
  ASSERT_EQ(武器品质(red), 武器品质枚举::红色);
  // The good says gold while the weapon passed in is blue or red; the weapon has to decide.
  auto fragments = Good(1, 商店类型::每日商店, 3, "金色碎片");
  auto c = shop->只要输出Icon(*fragments, blue);
  EXPECT_EQ(c.背景, icon("商店蓝色背景"));
  EXPECT_EQ(c.图标, 武器单独配置::Instance()->Find(blue)->GetIcon.get());
  EXPECT_EQ(c.品质, 1);
  EXPECT_EQ(c.视频背景, icon("商店蓝色视频"));
  // A red weapon still reports its quality 4, but there is neither a background nor a picture for
  // it.
  c = shop->只要输出Icon(*fragments, red);
  EXPECT_EQ(c.背景, nullptr);
  EXPECT_EQ(c.图标, nullptr);
  EXPECT_EQ(c.品质, 4);
  // An id without a weapon row gives a fully empty card and no failure.
  c = shop->只要输出Icon(*fragments, 4242);
  EXPECT_TRUE(!c.背景 && !c.图标 && c.品质 == 0 && !c.视频背景);

  c = shop->只要输出Icon(*Good(2, 商店类型::每日商店, 2, "钻石"), 0);
  EXPECT_TRUE(c.背景 == icon("商店钻石背景") && c.图标 == icon("商店钻石") && c.品质 == 3 && c.视频背景 == icon("商店钻石视频"));
  // A ticket borrows the diamond background but has neither a quality nor a video.
  c = shop->只要输出Icon(*Good(3, 商店类型::每日商店, 2, "广告券"), 0);
  EXPECT_TRUE(c.背景 == icon("商店钻石背景") && c.图标 == icon("广告") && c.品质 == 0 && !c.视频背景);
  // The shelf number picks the gold picture: shelf 2 shows 商店金币2, while shelf 4 below leads to no
  // picture at all.
  c = shop->只要输出Icon(*Good(4, 商店类型::金币商店, 2, "金币"), 0);
  EXPECT_TRUE(c.背景 == icon("商店金币背景") && c.图标 == icon("商店金币2") && c.视频背景 == icon("商店金币视频"));
  c = shop->只要输出Icon(*Good(5, 商店类型::金币商店, 4, "金币"), 0);
  EXPECT_TRUE(!c.背景 && !c.图标 && !c.视频背景);
  c = shop->只要输出Icon(*Good(6, 商店类型::每日商店, 2, "灵玉"), 0);
  EXPECT_TRUE(!c.背景 && !c.图标 && !c.视频背景);
  // Looking up a missing picture could give null on both sides of the comparisons above, and they
  // would pass without proving anything.
  ASSERT_NE(icon("商店钻石背景"), nullptr) << "the icon table has the pictures compared above";

  auto [scale, angle, offset] = shop->只要输出IconSize(*fragments, blue);
  const 武器单独Data* w = 武器单独配置::Instance()->Find(blue);
  EXPECT_EQ(scale, w->商店界面大小);
  EXPECT_EQ(angle, w->商店界面角度);
  EXPECT_EQ(offset.y, w->Get商店界面偏移().y);
  // Goods other than fragments ignore the weapon id passed along and keep scale 1, angle 0 and no
  // offset.
  auto [s2, a2, o2] = shop->只要输出IconSize(*Good(7, 商店类型::每日商店, 2, "钻石"), blue);
  EXPECT_TRUE(s2 == 1 && a2 == 0 && o2.x == 0 && o2.y == 0);
}

// Chest levels from cumulative experience: 100, 300, 600 for the low chest, then the high chest.
class ChestTest : public test::ConfigTest {
 protected:
  // Purple fragments follow the level as level - 1, so level 1 has none, and blue is 2 throughout.
  // The reward expectations further down are worked out from this.
  static std::shared_ptr<商店宝箱Data> Level(int id, const std::string& chest, int level, int exp, int green, int gold = 0,
                                          int chance = 0, int weapon = 0) {
    auto r = std::make_shared<商店宝箱Data>();
    r->Id = id, r->宝箱id = chest, r->宝箱等级 = level, r->升级经验 = exp;
    r->绿碎片 = green, r->蓝碎片 = 2, r->紫碎片 = level - 1, r->金碎片 = gold, r->金碎片概率 = chance;
    r->直接获得武器 = weapon;
    return r;
  }
  std::shared_ptr<商店宝箱数据> chests = Table<商店宝箱数据>(
      {Level(1, "低级宝箱", 1, 100, 10), Level(2, "低级宝箱", 2, 300, 12, 0, 0, 6000), Level(3, "低级宝箱", 3, 600, 0, 1, 20),
       Level(4, "高级宝箱", 1, 200, 0, 1, 50, 13000), Level(5, "高级宝箱", 2, 500, 0, 2, 60)});
};

TEST_F(ChestTest, LevelsFromCumulativeExperience) {
  struct Case {
    std::string chest;
    int exp;
    int next, current;  // ids; 0 for none
  };
  // The next level is the first whose experience lies above the player's. At 99 that is level 1,
  // at 100 its threshold is reached and level 2 follows with level 1 as current. From 600 on no
  // threshold is left, so next stays on the top row 3 and current on row 2.
  const std::vector<Case> cases = {
      {"低级宝箱", 0, 1, 0},   {"低级宝箱", 99, 1, 0},  {"低级宝箱", 100, 2, 1},  {"低级宝箱", 599, 3, 2},
      {"低级宝箱", 600, 3, 2}, {"低级宝箱", 9999, 3, 2}, {"高级宝箱", 0, 4, 0},   {"高级宝箱", 250, 5, 4},
      {"高级宝箱", 9999, 5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chest + " " + std::to_string(c.exp));
    auto [current, next] = chests->Get等级S(c.chest, c.exp);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Id, c.next);
    EXPECT_EQ(current ? current->Id : 0, c.current) << "the high chest's first level has no level before it";
  }
  auto [none1, none2] = chests->Get等级S("中级宝箱", 0);
  EXPECT_TRUE(!none1 && !none2);

  // The argument is a level, looked up in both chests. The high chest has no level 3, which gives
  // null for it alone.
  auto [low, high] = chests->Get两个宝箱(2);
  EXPECT_EQ(low->Id, 2);
  EXPECT_EQ(high->Id, 5);
  auto [low3, high3] = chests->Get两个宝箱(3);
  EXPECT_EQ(low3->Id, 3);
  EXPECT_EQ(high3, nullptr);

  // The first weapon in table order that the player lacks is returned with its row. The order of
  // the owned list does not matter, and once both are owned the result is 0 and null.
  EXPECT_EQ(chests->Get宝箱奖励下一个奖励({}), (std::pair<int, 商店宝箱数据::行>{6000, chests->GetData()[1]}));
  EXPECT_EQ(chests->Get宝箱奖励下一个奖励({6000}).first, 13000);
  EXPECT_EQ(chests->Get宝箱奖励下一个奖励({13000, 6000}), (std::pair<int, 商店宝箱数据::行>{0, nullptr}));
}

TEST_F(ChestTest, OpeningRewards) {
  struct Entry {
    int quality, count, chance;
  };
  struct Case {
    std::string chest;
    int exp;
    std::vector<Entry> rows;
  };
  // Opening uses the row of the next level: at 100 experience that is level 2, with 12 green, 2
  // blue and 2 - 1 = 1 purple. Quality runs from 0 for green to 3 for gold, and a count of 0
  // leaves its row out, as with purple at level 1.
  const std::vector<Case> cases = {
      {"低级宝箱", 0, {{0, 10, 0}, {1, 2, 0}}},
      {"低级宝箱", 100, {{0, 12, 0}, {1, 2, 0}, {2, 1, 0}}},
      // No green at this level means no green row at all; the gold fragments carry their chance.
      {"低级宝箱", 5000, {{1, 2, 0}, {2, 2, 0}, {3, 1, 20}}},
      // Past the low chest's top, its own top level, not the high chest that follows.
      {"高级宝箱", 5000, {{1, 2, 0}, {2, 1, 0}, {3, 2, 60}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chest + " " + std::to_string(c.exp));
    auto rows = chests->Get奖励数据(c.chest, c.exp);
    ASSERT_TRUE(rows.has_value());
    // The size must match before the loop indexes both lists.
    ASSERT_EQ(rows->size(), c.rows.size());
    for (size_t i = 0; i < rows->size(); ++i) {
      EXPECT_EQ((*rows)[i]->奖励类型, 奖励类型::随机武器碎片);
      EXPECT_EQ((*rows)[i]->item, c.rows[i].quality);
      EXPECT_EQ((*rows)[i]->Count, c.rows[i].count);
      EXPECT_EQ((*rows)[i]->概率, c.rows[i].chance);
    }
  }
  eng::LogCapture log;
  // An unknown chest gives no value at all, which differs from a chest with an empty list of
  // rewards.
  EXPECT_FALSE(chests->Get奖励数据("中级宝箱", 0).has_value());
  EXPECT_TRUE(log.Contains("没有这个宝箱+中级宝箱"));
}

class ShippedShopTest : public test::ConfigTest {};

TEST_F(ShippedShopTest, EveryShelfHasGoodsAndChestsLevelUp) {
  ASSERT_TRUE(cfg::加载全部表格());
  auto* shop = 商店配置::Instance();
  auto* chests = 商店宝箱数据::Instance();
  ASSERT_TRUE(shop && chests);
  auto rows = shop->GetData();
  EXPECT_EQ(rows[0]->奖励类型, "低级宝箱");
  EXPECT_EQ(rows[1]->奖励类型, "高级宝箱");
  for (int seed = 1; seed <= 20; ++seed) {
    ctx().random().InitState(static_cast<uint64_t>(seed));
    auto day = shop->Get有效每日商品();
    ASSERT_EQ(day.size(), 6u) << seed;
    // Whatever the seed, the ticket rules should bring exactly one ticket into each of these days.
    EXPECT_EQ(std::count_if(day.begin(), day.end(), [](const auto& g) { return g->奖励类型 == "广告券"; }), 1) << seed;
  }
  for (int p = 1; p <= 3; ++p) EXPECT_NE(shop->Get金币商店商品(p), nullptr);
  EXPECT_FALSE(shop->Get有效武器商品().empty());
  for (const char* chest : {"低级宝箱", "高级宝箱"}) {
    int previous = 0;
    // Steps of 50 walk through the thresholds; the next level may stay or rise but never fall back
    // as experience grows.
    for (int exp = 0; exp < 100000; exp += 50) {
      auto [current, next] = chests->Get等级S(chest, exp);
      ASSERT_NE(next, nullptr);
      EXPECT_GE(next->宝箱等级, previous);
      previous = next->宝箱等级;
    }
    // After the walk the last level seen must be the top one, which also shows that it can be
    // reached below 100000 experience.
    EXPECT_EQ(previous, 15) << chest;
  }
}

}  // namespace
