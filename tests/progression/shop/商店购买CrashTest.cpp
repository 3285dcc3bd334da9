#include <gtest/gtest.h>

#include <random>
#include <string>

#include "config/economy_tables/商店宝箱数据.h"
#include "core/dialogs/Base确认界面.h"
#include "progression/shop/Comp宝箱.h"
#include "progression/shop/宝箱奖励说明.h"
#include "tests/progression/shop/ShopTest.h"
#include "tests/support/KilledChild.h"

// A purchase reaches storage whole: a process killed at any moment leaves
// the record before the purchase or after all of it (the spend, the grant
// and its counters), whichever way it was paid.
namespace {

constexpr int kJade = 1000000;

class 商店购买CrashTest : public test::ShopTest {
 protected:
  // The child: each pass buys once, in turn a chest for jade, a coin pack
  // for jade and fragments for jade through the confirmation, and reports
  // how many purchases have returned.
  [[noreturn]] void BuyForever(int out) {
    SetUp();
    if (Jade() == 0 && Saved().is_null()) {
      SetCurrency(货币枚举::灵玉, kJade);
      user().及时保存数据(true);
    }
    商店界面* w = Open();
    if (!w) _exit(2);
    Comp宝箱* chest = w->宝箱商店[0].Get(w);
    Comp宝箱* card = w->每日商店宝箱.empty() ? nullptr : w->每日商店宝箱[0].Get();
    if (!chest || !card) _exit(2);
    auto coin = Good(301);
    auto fragments = Good(207);
    coin->购买总次数 = fragments->购买总次数 = 1000000;
    fragments->指定武器 = 7000;
    for (int n = Bought() + 1;; ++n) {
      switch ((n - 1) % 3) {
        case 0:
          chest->金币开启宝箱();
          break;
        case 1:
          card->SetUp(coin, nullptr);
          card->Set折扣(10);
          card->金币开启宝箱();
          break;
        default:
          card->SetUp(fragments, nullptr);
          card->Set折扣(10);
          card->金币开启宝箱();
          Frames(1);
          if (!PressPath("Base确认界面/主体/按钮组/按钮1")) _exit(3);
          break;
      }
      ClosePopup();
      // A purchase that raised the chest's level opens its table over the
      // shop; left open it would take the next confirmation's press.
      if (auto* table = mgr_->getWindow<宝箱奖励说明>("宝箱奖励说明"); table && table->isOpen) {
        table->CloseWindow();
        Frames(1);
      }
      test::Report(out, n);
    }
  }
  static int Bought() {
    return user().exp2 / 10 + Today("购买商品次数金币商店1") + Today("购买商品次数每日商店4");
  }
  // The fragments the first `a` chests give: each opening gives its level's
  // contents after the purchase's experience.
  static int ChestFragments(int a) {
    int total = 0;
    for (int i = 1; i <= a; ++i) {
      auto row = 商店宝箱数据::Instance()->Get等级S(商店宝箱数据::低级宝箱, 10 * i).second;
      total += row->绿碎片 + row->蓝碎片 + row->紫碎片;
    }
    return total;
  }
};

TEST_F(商店购买CrashTest, AKilledPurchaseLeavesTheRecordBeforeItOrTheWholePurchase) {
  std::mt19937 rng(20261228);
  int lastReported = 0;
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    const int purchasesBeforeKill = std::uniform_int_distribution<int>(1, 3)(rng);
    const unsigned sleepUs = std::uniform_int_distribution<unsigned>(0, 20000)(rng);
    const auto body = [this](int out) { BuyForever(out); };
    const test::KilledChildResult child = test::RunAndKill(body, purchasesBeforeKill, sleepUs, lastReported);
    ASSERT_TRUE(child.forked);
    ASSERT_TRUE(child.killed()) << child.status;

    SetUp();
    if (store().GetString("UserHc").empty()) continue;
    const int a = user().exp2 / 10;
    const int b = Today("购买商品次数金币商店1");
    const int c = Today("购买商品次数每日商店4");
    const int n = a + b + c;
    EXPECT_GE(n, lastReported) << "round " << round;
    EXPECT_LE(n, lastReported + 1) << "round " << round;
    EXPECT_EQ(a, (n + 2) / 3) << "round " << round;
    EXPECT_EQ(b, (n + 1) / 3) << "round " << round;
    EXPECT_EQ(c, n / 3) << "round " << round;
    if (n > 0) {
      EXPECT_EQ(Jade(), kJade - 100 * a - 50 * b - 60 * c) << "round " << round << ": spent as bought";
      EXPECT_EQ(Gold(), 10000 * b) << "round " << round;
      EXPECT_EQ(UserHelp::Instance().一共多少武器碎片(), ChestFragments(a) + 3 * c) << "round " << round;
    }
    lastReported = n;
    ASSERT_FALSE(HasFailure()) << "round " << round;
  }
  EXPECT_GT(lastReported, kRounds / 2);
}

}  // namespace
