/*
 * Buys goods on the shop's own cards and checks the balance, the day's counters, the stored record
 * and the reports to the host after each way of paying. DailyCard puts a chosen good on the first
 * daily card; a test adjusts the good's limits, triggers a purchase, lets frames or seconds pass
 * for a dialog or an ad to answer, and then reads the results. Cards are filled again with SetUp
 * before their buttons and texts are checked for the next state. The last tests cover the
 * day-change hooks, the ad button and the light band.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/economy_tables/商店宝箱数据.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/广告目的.h"
#include "core/dialogs/Base确认界面.h"
#include "progression/shop/扫光动效.h"
#include "progression/upgrades/武器升级.h"
#include "progression/shop/Comp宝箱.h"
#include "tests/progression/shop/ShopTest.h"

// A goods card's prices and its ways of paying, driven on the shop's own
// cards as a player presses them.
namespace {

using test::UiDriver;

class Comp宝箱Test : public test::ShopTest {
 protected:
  // The first daily card, showing the given good.
  Comp宝箱* DailyCard(const std::shared_ptr<商店Data>& good) {
    // An open shop is reused, so a test can call this repeatedly with different goods. The result
    // is null when the shop has no daily card.
    商店界面* w = Shop() ? Shop() : Open();
    Comp宝箱* c = w->每日商店宝箱.empty() ? nullptr : w->每日商店宝箱[0].Get();
    if (c) {
      c->SetUp(good, nullptr);
      // Discount 10 is full price; setting it after SetUp keeps the shop's own discount out of the
      // price checks.
      c->Set折扣(10);
    }
    return c;
  }
  // Counts as shown only if every parent is active too, so a button inside a hidden group is not
  // shown, and neither is a missing reference.
  static bool Shown(Comp宝箱* c, 场景引用<eng::GameObject>& r) {
    eng::GameObject* g = r.Get(c);
    return g && g->activeInHierarchy();
  }
  static std::string Text(Comp宝箱* c, 场景引用<eng::Text>& r) {
    eng::Text* t = r.Get(c);
    return t ? t->text() : "<none>";
  }
};

TEST_F(Comp宝箱Test, PriceAndBadgeFollowTheDiscount) {
  struct Case {
    int discount, price;
    bool big, small, struck;
    const char* badge;
  };
  // The price is discount tenths of 99, truncated: 8 gives 79.2, so 79, and 5 gives 49.5, so 49.
  // Discount 0 leaves the price at 99 but still shows the big badge and the struck original price;
  // 10 shows neither.
  const Case cases[] = {
      {8, 79, false, true, true, "8z"}, {10, 99, false, false, false, ""}, {0, 99, true, false, true, "0z"},
      {5, 49, true, false, true, "5z"}, {7, 69, false, true, true, "7z"}, {9, 89, false, true, true, "9z"},
  };
  auto good = Good(203);
  good->price = 99;
  Comp宝箱* c = DailyCard(good);
  ASSERT_TRUE(c);
  for (const auto& k : cases) {
    c->Set折扣(k.discount);
    EXPECT_EQ(c->Get价格(), k.price) << k.discount;
    EXPECT_EQ(Text(c, c->价格), std::to_string(k.price)) << k.discount;
    EXPECT_EQ(Shown(c, c->大折扣), k.big) << k.discount;
    EXPECT_EQ(Shown(c, c->小折扣), k.small) << k.discount;
    EXPECT_EQ(c->原价信息.Get(c)->gameObject()->activeSelf(), k.struck) << k.discount;
    // At full price no badge is visible, so there is no label to read.
    if (*k.badge) {
      eng::GameObject* b = k.big ? c->大折扣.Get(c) : c->小折扣.Get(c);
      EXPECT_EQ(b->GetChild(0)->GetComponent<eng::Text>()->text(), k.badge) << k.discount;
    }
  }
}

TEST_F(Comp宝箱Test, AGrowingGoodCountsTodaysPurchasesOfItsShelf) {
  auto good = Good(204);  // gold for jade, on shelf 2
  good->奖励数量 = 100;
  good->奖励递增 = 50;
  good->price = 1;
  // Five purchases allowed and 100 jade at a price of 1 leave room for the third purchase below.
  good->购买总次数 = 5;
  SetCurrency(货币枚举::灵玉, 100);
  Comp宝箱* c = DailyCard(good);
  ASSERT_TRUE(c);
  for (int i = 0; i < 2; ++i) {
    c->金币开启宝箱();
    ClosePopup();
  }
  EXPECT_EQ(Today(商店配置::购买次数Key(*good)), 2);
  c->SetUp(good, nullptr);
  // After two purchases the next one gives 100 + 2 x 50 = 200. The label and the grant that
  // follows must agree on it.
  EXPECT_EQ(Text(c, c->数量), "x200");
  const int gold = Gold();
  c->金币开启宝箱();
  EXPECT_EQ(Gold(), gold + 200);
}

TEST_F(Comp宝箱Test, AShelfOneGoodGoesFreeThenByAdThenByCurrencyAndStopsWhenSoldOut) {
  auto good = Good(201);
  // One free use and two ads cover three of the four purchases allowed, which leaves exactly one
  // for currency.
  good->免费次数 = 1;
  good->广告次数 = 2;
  good->购买总次数 = 4;
  good->奖励数量 = 100;
  good->price = 0;
  good->货币 = 货币枚举::金币;
  Comp宝箱* c = DailyCard(good);
  ASSERT_TRUE(c);
  ASSERT_TRUE(Shown(c, c->免费按钮));
  EXPECT_TRUE(Shown(c, c->免费红点));
  EXPECT_FALSE(Shown(c, c->视频按钮));
  const int gold = Gold();
  // The card picks the way of paying itself: free first, then ads, then currency.
  c->自动分配购买类型OnClick();
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_EQ(Today("每日真免费次数201"), 1);
  EXPECT_EQ(SavedToday("每日真免费次数201"), 1) << "the free use is saved with the grant";
  ClosePopup();
  c->SetUp(good, nullptr);
  EXPECT_FALSE(Shown(c, c->免费按钮));
  EXPECT_TRUE(Shown(c, c->视频按钮));
  EXPECT_EQ(Text(c, c->text免费次数), "(2)");
  for (int ad = 1; ad <= 2; ++ad) {
    c->自动分配购买类型OnClick();
    Seconds(0.4f);
    // The free use has already given 100, so the first ad brings the gain to 200 and the second to
    // 300.
    EXPECT_EQ(Gold(), gold + 100 * (ad + 1)) << ad;
    EXPECT_EQ(UserHelp::Instance().播放广告次数(广告目的::每日商店金币, 广告时效::每日), ad);
    EXPECT_EQ(SavedToday("每日商店金币"), ad) << "the ad's count is saved with its grant";
    ClosePopup();
  }
  c->SetUp(good, nullptr);
  EXPECT_FALSE(Shown(c, c->视频按钮));
  EXPECT_TRUE(c->货币按钮.Get(c)->parent()->activeSelf());
  // A zero balance of a direct-payment good: nothing happens.
  SetCurrency(货币枚举::金币, 0);
  // Even at price 0 an empty balance buys nothing, and the count stays at 3, one free use and two
  // ads.
  c->自动分配购买类型OnClick();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Today(商店配置::购买次数Key(*good)), 3);
  // With gold the free-priced good sells its fourth and last, then no more.
  SetCurrency(货币枚举::金币, 5);
  c->金币开启宝箱();
  // The price is 0, so the 5 gold stay and the grant adds 100.
  EXPECT_EQ(Gold(), 105);
  ClosePopup();
  for (int more = 0; more < 3; ++more) {
    c->金币开启宝箱();
    c->自动分配购买类型OnClick();
    c->视频开启宝箱();
  }
  // The wait gives an ad started by the loop time to answer, so a late grant would be noticed too.
  Seconds(0.4f);
  EXPECT_EQ(Gold(), 105) << "sold out: neither path grants again";
  EXPECT_EQ(Today(商店配置::购买次数Key(*good)), 4);
  c->SetUp(good, nullptr);
  EXPECT_TRUE(Shown(c, c->售完Obj));
}

TEST_F(Comp宝箱Test, AnAdThatFailsOrStaysSilentGrantsAndCountsNothing) {
  auto good = Good(202);  // jade on shelf 2 for an ad
  ASSERT_GT(good->广告次数, 0);
  // One host answers with a failure, the other never answers. Neither may use up a purchase or an
  // ad.
  for (eng::AdAnswer a : {eng::AdAnswer::Fail, eng::AdAnswer::None}) {
    UseHost(a);
    Comp宝箱* c = DailyCard(good);
    const int jade = Jade();
    c->视频开启宝箱();
    // Longer than the 0.4 s that the successful ads in these tests are given.
    Seconds(1.f);
    EXPECT_EQ(Jade(), jade);
    EXPECT_EQ(Today(商店配置::购买次数Key(*good)), 0);
    EXPECT_EQ(UserHelp::Instance().播放广告次数(广告目的::每日商店钻石, 广告时效::每日), 0);
  }
}

TEST_F(Comp宝箱Test, AnAdTicketPaysForTheAdAndIsSpentWithTheGrant) {
  SetCurrency(货币枚举::广告, 2);
  auto good = Good(202);
  Comp宝箱* c = DailyCard(good);
  const int jade = Jade();
  c->视频开启宝箱();
  // The dialog needs a moment to open before its button can be pressed.
  Frames(2);
  // The ticket dialog: "确定" spends a ticket instead of watching.
  ASSERT_TRUE(PressPath("Base确认界面/主体/按钮组/按钮3"));
  Frames(1);
  EXPECT_EQ(user().Get货币(货币枚举::广告), 1);
  EXPECT_EQ(Jade(), jade + good->奖励数量);
  EXPECT_EQ(SavedCurrency(货币枚举::广告), 1);
  EXPECT_EQ(SavedCurrency(货币枚举::灵玉), jade + good->奖励数量) << "ticket and grant stored together";
  // Paying with a ticket uses up one of the day's ads just as watching one does.
  EXPECT_EQ(SavedToday("每日商店钻石"), 1);
}

TEST_F(Comp宝箱Test, AnAdTicketGoodGrantsATicketAndKeepsLaterRollsFreeOfThem) {
  auto good = Good(203);
  ASSERT_EQ(good->奖励类型, "广告券");
  Comp宝箱* c = DailyCard(good);
  c->视频开启宝箱();
  Seconds(0.4f);
  EXPECT_EQ(user().Get货币(货币枚举::广告), 1);
  EXPECT_EQ(Today(商店配置::每日一次广告券), 1);
  // The ticket good can be missing from a single roll by chance, so thirty are taken after the
  // day's mark has been set.
  for (int roll = 0; roll < 30; ++roll)
    for (const auto& g : 商店配置::Instance()->Get有效每日商品()) ASSERT_NE(g->奖励类型, "广告券") << roll;
}

TEST_F(Comp宝箱Test, AChestBoughtAcrossALevelGivesTheNewLevelsContents) {
  const 商店宝箱数据* t = 商店宝箱数据::Instance();
  auto [before, level1] = t->Get等级S(商店宝箱数据::低级宝箱, 0);
  ASSERT_TRUE(level1);
  // One point below the threshold, the experience from this single purchase crosses it. With a
  // threshold of 100 and 10 per purchase, 99 becomes 109.
  user().exp2 = level1->升级经验 - 1;
  SetCurrency(货币枚举::灵玉, 1000);
  商店界面* w = Open();
  Comp宝箱* c = w->宝箱商店[0].Get(w);
  ASSERT_EQ(c->curdata->奖励类型, 商店宝箱数据::低级宝箱);
  const int frags = UserHelp::Instance().一共多少武器碎片();
  c->金币开启宝箱();
  EXPECT_EQ(Jade(), 1000 - c->Get价格());
  EXPECT_EQ(user().exp2, level1->升级经验 - 1 + level1->购买获得经验);
  auto level2 = t->Get等级S(商店宝箱数据::低级宝箱, user().exp2).second;
  // The purchase must reach level 2 and not skip past it, or the check of the bar below would
  // compare the wrong level.
  ASSERT_EQ(level2->宝箱等级, 2);
  EXPECT_EQ(UserHelp::Instance().一共多少武器碎片() - frags, level2->绿碎片 + level2->蓝碎片 + level2->紫碎片)
      << "the contents of the level just reached";
  EXPECT_EQ(Saved()["exp2"].get<int>(), user().exp2);
  // The shop rebuilt its chest section: the bar shows the new level.
  EXPECT_EQ(w->cur宝箱等级, 2);
}

TEST_F(Comp宝箱Test, AWeaponGoodIsBoughtOnceThroughTheDialogAndAnOwnedOneNotAtAll) {
  SetCurrency(货币枚举::灵玉, 5000);
  商店界面* w = Open();
  Comp宝箱* c = w->武器Comp宝箱.Get(w);
  ASSERT_TRUE(c && c->curdata && c->cur武器商品);
  const int weapon = c->cur武器商品->武器ID;
  ASSERT_FALSE(UserHelp::Instance().Get拥有武器(weapon));
  const int price = c->Get价格();
  ASSERT_TRUE(Press(c->钻石按钮.Get(c)));
  Frames(1);
  // The press only opens the dialog; weapon and jade change hands after this button.
  ASSERT_TRUE(PressPath("Base确认界面/主体/按钮组/按钮1"));
  Frames(1);
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(weapon));
  EXPECT_EQ(Jade(), 5000 - price);
  EXPECT_EQ(SavedCurrency(货币枚举::灵玉), 5000 - price);
  const eng::Json saved = Saved();
  const auto& stored = saved["商店"];
  bool markedBought = false;
  for (const auto& e : stored)
    if (e["t1"].get<std::string>() == "武器") markedBought = e["t2"][2].get<int>() < 0;
  EXPECT_TRUE(markedBought) << "the bought mark is stored with the purchase";
  EXPECT_FALSE(c->免费按钮.Get(c)->activeSelf());
  EXPECT_TRUE(c->免费倒计时.Get(c)->activeSelf());
  // Owned now: neither payment path plays or spends.
  ClosePopup();
  const int jade = Jade();
  // Both paths are tried on the owned weapon, and the confirmation dialog must not open either.
  c->金币开启宝箱();
  c->视频开启宝箱();
  Seconds(0.4f);
  EXPECT_EQ(Jade(), jade);
  EXPECT_EQ(mgr_->getWindow<Base确认界面>("Base确认界面")->isOpen, false);
}

TEST_F(Comp宝箱Test, TheWeaponPictureOpensTheWeaponScreenOnThatWeapon) {
  商店界面* w = Open();
  Comp宝箱* c = w->武器Comp宝箱.Get(w);
  ASSERT_TRUE(c && c->cur武器商品);
  ASSERT_TRUE(Press(c->图标.Get(c)->gameObject()));
  Frames(1);
  auto* screen = mgr_->getWindow<武器升级>("武器升级");
  ASSERT_TRUE(screen && screen->isOpen);
  ASSERT_TRUE(screen->curData);
  EXPECT_EQ(screen->curData->武器ID, c->cur武器商品->武器ID);
  EXPECT_EQ(screen->Cur座位, -1) << "looked at, not carried into a slot";
  // The screen is closed first, so that finding it closed at the end proves the daily card did not
  // open it.
  screen->CloseWindow();
  Frames(2);
  // A daily card has no weapon to show.
  Comp宝箱* daily = DailyCard(Good(202));
  daily->查看武器详情();
  Frames(1);
  EXPECT_FALSE(screen->isOpen);
}

TEST_F(Comp宝箱Test, ADismissedConfirmationSpendsGrantsAndReportsNothing) {
  auto good = Good(207);  // purple fragments for jade
  // The fragment good gets a fixed weapon, so the purchase does not depend on one chosen
  // elsewhere.
  good->指定武器 = 7000;
  ASSERT_NE(good->奖励类型.find("碎片"), std::string::npos);
  SetCurrency(货币枚举::灵玉, 500);
  Comp宝箱* c = DailyCard(good);
  // Taking the reports also clears them, so the check below sees only what this purchase sends.
  TakeReports();
  c->金币开启宝箱();
  Frames(1);
  auto* dialog = mgr_->getWindow<Base确认界面>("Base确认界面");
  ASSERT_TRUE(dialog && dialog->isOpen);
  // Closing the window without pressing a button must count as a refusal: no jade spent, no
  // purchase counted, no report.
  dialog->CloseWindow();
  Frames(1);
  EXPECT_EQ(Jade(), 500);
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_EQ(Today(商店配置::购买次数Key(*good)), 0);
}

// Each path reports what the host expects, and only after the spend.
TEST_F(Comp宝箱Test, EachPathReportsItsResourceChange) {
  SetCurrency(货币枚举::灵玉, 1000);
  SetCurrency(货币枚举::金币, 50000);
  // One purchase that needs no confirmation, with the reports expected from it in order.
  struct Case {
    const char* what;
    std::shared_ptr<商店Data> good;
    std::function<void(Comp宝箱*)> buy;
    std::vector<std::pair<int, std::string>> reports;  // (resource_type, change_type)
  };
  auto freeDaily = Good(201);
  auto coin = Good(301);
  auto fragmentsForGold = Good(206);
  auto adCoin = Good(301);
  auto jadeFragments = Good(207);
  fragmentsForGold->指定武器 = 7000;
  jadeFragments->指定武器 = 7000;
  const auto cheap = [](Comp宝箱* c) { c->金币开启宝箱(); };
  const Case cases[] = {
      {"free shelf 1", freeDaily, [](Comp宝箱* c) { c->自动分配购买类型OnClick(); }, {{2, "shop_free_jade"}}},
      {"ad coin", adCoin, [](Comp宝箱* c) { c->视频开启宝箱(); }, {{1, "shop_ad_coin"}}},
      {"coin for jade", coin, cheap, {{1, "Jade_Redeem"}}},
  };
  for (const auto& k : cases) {
    Comp宝箱* c = DailyCard(k.good);
    TakeReports();
    k.buy(c);
    Seconds(0.4f);
    const auto got = TakeReports();
    // The number of reports is asserted before they are indexed, and it also catches a report sent
    // twice.
    ASSERT_EQ(got.size(), k.reports.size()) << k.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i]["resource_type"].get<int>(), k.reports[i].first) << k.what;
      EXPECT_EQ(got[i]["change_type"].get<std::string>(), k.reports[i].second) << k.what;
    }
    ClosePopup();
  }
  // The confirmation paths report once confirmed: jade, then the fragments.
  for (auto [good, first, second] : {std::tuple{jadeFragments, "shop_buy_fragment", "jade_buy"},
                                     std::tuple{fragmentsForGold, "coin_buy", ""}}) {
    Comp宝箱* c = DailyCard(good);
    TakeReports();
    // Read before the purchase, since the report must carry the balance from before the spend and
    // the one after it.
    const int balance = user().Get货币(good->货币);
    c->金币开启宝箱();
    Frames(1);
    EXPECT_TRUE(TakeReports().empty()) << first << ": nothing before the confirm";
    // The button to confirm with depends on the currency: 按钮1 for jade, 按钮0 for gold.
    ASSERT_TRUE(PressPath(good->货币 == 货币枚举::灵玉 ? "Base确认界面/主体/按钮组/按钮1"
                                                       : "Base确认界面/主体/按钮组/按钮0"));
    Frames(1);
    const auto got = TakeReports();
    ASSERT_GE(got.size(), 1u) << first;
    EXPECT_EQ(got[0]["change_type"].get<std::string>(), first);
    if (good->货币 == 货币枚举::灵玉) {
      EXPECT_EQ(got[0]["before_amout"].get<int>(), balance);
      EXPECT_EQ(got[0]["after_amout"].get<int>(), balance - c->Get价格());
      ASSERT_EQ(got.size(), 2u);
      EXPECT_EQ(got[1]["change_type"].get<std::string>(), second);
      EXPECT_EQ(got[1]["resource_type"].get<int>(), 4);
    }
    ClosePopup();
  }
  // A chest for jade: the purchase, then what the opening gave.
  商店界面* w = Shop();
  Comp宝箱* chest = w->宝箱商店[1].Get(w);
  TakeReports();
  const int jade = Jade();
  chest->金币开启宝箱();
  const auto got = TakeReports();
  ASSERT_EQ(got.size(), 2u);
  // The opening's report arrives first and the purchase's second; the second one carries the jade
  // balances.
  EXPECT_EQ(got[0]["change_type"].get<std::string>(), "open_purple_chest");
  EXPECT_EQ(got[1]["change_type"].get<std::string>(), "shop_buy_purple_chest");
  EXPECT_EQ(got[1]["before_amout"].get<int>(), jade);
  EXPECT_EQ(got[1]["after_amout"].get<int>(), jade - chest->Get价格());
}

// The day-change hooks fill the card again from its own good and callback:
// yesterday's free use spent, today's shows again, and a purchase still
// calls the shop back.
TEST_F(Comp宝箱Test, TheDayChangeHooksShowTheNewDaysAllowances) {
  using Hook = void (Comp宝箱::*)();
  const Hook hooks[] = {&Comp宝箱::隔天触发, &Comp宝箱::Test};
  for (Hook hook : hooks) {
    auto good = Good(201);
    good->免费次数 = 1;
    // Without ads the free use is the only allowance, so the free button alone shows whether the
    // day was renewed.
    good->广告次数 = 0;
    good->奖励数量 = 10;
    int called = 0;
    Comp宝箱* c = DailyCard(good);
    ASSERT_TRUE(c);
    c->SetUp(good, [&called] { ++called; });
    c->自动分配购买类型OnClick();
    ClosePopup();
    EXPECT_EQ(called, 1);
    // Filling the card with its own stored callback keeps the shop's callback in place while the
    // buttons are redrawn.
    c->SetUp(good, c->购买成功call);
    EXPECT_FALSE(Shown(c, c->免费按钮));
    // The day changes: its counters are gone.
    UserHelp::Instance().清除当日限制("每日真免费次数201");
    // Both counters have to go: the free use, and the purchase count that limits the good as a
    // whole.
    UserHelp::Instance().清除当日限制(商店配置::购买次数Key(*good));
    (c->*hook)();
    EXPECT_EQ(c->curdata, good);
    EXPECT_TRUE(Shown(c, c->免费按钮));
    EXPECT_TRUE(Shown(c, c->免费红点));
    c->自动分配购买类型OnClick();
    ClosePopup();
    EXPECT_EQ(called, 2) << "the callback survives the refill";
    // Cleared again so that the second hook starts with an unused day.
    UserHelp::Instance().清除当日限制("每日真免费次数201");
    UserHelp::Instance().清除当日限制(商店配置::购买次数Key(*good));
  }
}

// The video buttons of the daily and chest cards switch their icon by the
// good's ad purpose, and pressing one still plays the ad.
TEST_F(Comp宝箱Test, TheVideoButtonIsTheAdChangeButtonOfItsGood) {
  商店界面* w = Open();
  for (const auto& ref : w->宝箱商店) {
    Comp宝箱* chest = ref.Get(w);
    ASSERT_TRUE(chest);
    广告改变Button* b = chest->改变Button.Get(chest);
    ASSERT_TRUE(b) << chest->gameObject()->name();
    EXPECT_EQ(b->gameObject(), chest->视频按钮.Get(chest));
    // Quality 0 has an ad purpose of its own; any other quality shares the second one.
    EXPECT_EQ(b->cur目的, chest->宝箱品质 == 0 ? 广告目的::商店宝箱0 : 广告目的::商店宝箱1);
  }
  auto good = Good(201);
  good->免费次数 = 0;
  good->广告次数 = 2;
  good->奖励类型 = "钻石";
  good->奖励数量 = 7;
  Comp宝箱* c = DailyCard(good);
  ASSERT_TRUE(c);
  广告改变Button* b = c->改变Button.Get(c);
  ASSERT_TRUE(b);
  // The purpose follows the good's reward type, here jade, and not its id.
  EXPECT_EQ(b->cur目的, 广告目的::每日商店钻石);
  ASSERT_TRUE(b->触发条件);
  EXPECT_TRUE(b->触发条件()) << "shelf 1, no free use, ads left";
  EXPECT_EQ(eng::UiQuery::SpriteKeyOf(b->Image.Get(b)->gameObject()), "商店/广告");
  const int jade = Jade();
  // The daily section lies below the first screen.
  w->滚动区域跳转区域名称 = "每日商店";
  w->执行跳转滚动区域();
  Frames(1);
  ASSERT_TRUE(Press(b->gameObject()));
  Seconds(0.4f);
  EXPECT_EQ(Jade(), jade + 7);
  EXPECT_EQ(UserHelp::Instance().播放广告次数(广告目的::每日商店钻石, 广告时效::每日), 1);
}

// The light band crosses its card once per flash of its material and is
// not drawn between flashes; without a material it flashes at offset 0.
TEST_F(Comp宝箱Test, TheSweepBandCrossesItsCardAtEachFlash) {
  商店界面* w = Open();
  ASSERT_FALSE(w->每日商店扫光材质.empty());
  Comp宝箱* c = w->每日商店宝箱[0].Get();
  eng::GameObject* band = c->透明扫光.Get(c);
  ASSERT_TRUE(band);
  auto* image = band->GetComponent<eng::Image>();
  auto* fx = band->GetComponent<扫光动效>();
  ASSERT_TRUE(image && fx);
  // Off, so GetMesh gives the plain band and the test moves it itself.
  fx->set_enabled(false);
  // A missing property reads as -1, which cannot pass for a phase.
  const float offset = image->material()->GetFloat("_GlowTimeOffset", -1.f);
  EXPECT_FLOAT_EQ(offset, w->间隔时间) << "the first card's phase";
  const float half = band->parent()->GetComponent<eng::RectTransform>()->rect().width / 2;
  // Times are relative to the card's own phase. With a 2 s period, 2.25 is again 0.25 into a
  // flash, so the band must be back in the middle.
  struct Case {
    double after;  // seconds after the flash began; the flash lasts 0.5 of a 2 s period
    bool drawn;
    float centre;  // of the band's middle row, as a share of the half width
  } cases[] = {{-0.1, false, 0}, {0.01, true, -1}, {0.25, true, 0}, {0.49, true, 1}, {0.6, false, 0}, {2.25, true, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.after);
    eng::UiMesh mesh;
    image->GetMesh(mesh);
    // The effect gets the time as an argument, so each moment can be tested without waiting for
    // it.
    fx->变形(mesh, *image, offset + k.after);
    EXPECT_EQ(!mesh.vertices.empty(), k.drawn);
    if (!k.drawn || mesh.vertices.empty()) continue;
    float mid = 0, alpha = 0;
    for (const auto& v : mesh.vertices) {
      mid += v.position.x;
      alpha = std::max(alpha, v.color.a);
      EXPECT_LE(std::fabs(v.position.x), half + 0.01f) << "never outside its card";
    }
    mid /= static_cast<float>(mesh.vertices.size());
    // The mean x of the vertices divided by the half width runs from -1 at the left edge to 1 at
    // the right, with a tolerance of 0.2.
    EXPECT_NEAR(mid / half, k.centre, 0.2f);
    if (k.centre == 0) {
      EXPECT_GT(alpha, 0.4f) << "brightest mid-way";
    }
  }
  // Staggered: the second card's band waits one step longer.
  ASSERT_GE(w->每日商店宝箱.size(), 2u);
  Comp宝箱* second = w->每日商店宝箱[1].Get();
  eng::GameObject* band2 = second->透明扫光.Get(second);
  auto* image2 = band2->GetComponent<eng::Image>();
  band2->GetComponent<扫光动效>()->set_enabled(false);
  eng::UiMesh mesh;
  image2->GetMesh(mesh);
  // Just before the first card's phase, and so well before the second's, which is twice the
  // interval; nothing may be drawn yet.
  band2->GetComponent<扫光动效>()->变形(mesh, *image2, offset - 0.01);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_FLOAT_EQ(image2->material()->GetFloat("_GlowTimeOffset", -1.f), 2 * w->间隔时间);
  // A band without a material of its own flashes from offset 0.
  image2->set_material(nullptr);
  // The mesh is fetched again because the effect changes the one it is given. 0.25 is then
  // mid-flash counted from 0.
  image2->GetMesh(mesh);
  band2->GetComponent<扫光动效>()->变形(mesh, *image2, 0.25);
  EXPECT_FALSE(mesh.vertices.empty());
}

}  // namespace
