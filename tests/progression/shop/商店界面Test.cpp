/*
 * Tests the shop screen mostly by calling its handlers directly, then comparing labels, the live
 * record and the saved one. The refresh tests start with the slot arithmetic alone and go on to an
 * open screen whose clock is moved by hand. The chest tests write the experience straight into the
 * record, since it decides the chest level, and then refresh or open the screen so that it is read
 * again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/economy_tables/商店宝箱数据.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/util/DeviceClock.h"
#include "player/广告目的.h"
#include "progression/shop/宝箱奖励说明.h"
#include "progression/shop/商店界面.h"
#include "tests/progression/shop/ShopTest.h"

// The shop screen: what is on sale when, the manual refreshes, the chest
// level and its rewards, the section jumps and the chest table.
namespace {

class 商店界面Test : public test::ShopTest {
 protected:
  // A moment in March 2026 in the shop's own time zone, so the expected slots do not depend on the
  // zone of the machine running the tests.
  static int64_t At(int day, int h, int m) {
    eng::LocalDateTime t;
    t.year = 2026;
    t.month = 3;
    t.day = day;
    t.hour = h;
    t.minute = m;
    t.utcOffsetSeconds = 商店界面::时区();
    return eng::UnixFromLocal(t);
  }
  // A shelf row is a flat list with three numbers for each good, the id first; stepping by three
  // picks the ids, so 18 numbers give 6 goods.
  static std::vector<int> DailyIds() {
    std::vector<int> out;
    for (const auto& e : user().商店)
      if (e.t1 == "每日")
        for (size_t i = 0; i < e.t2.size(); i += 3) out.push_back(e.t2[i]);
    return out;
  }
  static std::string Label(ZanvLocalization::本地化组件txt* t) { return t ? t->显示文本() : "<none>"; }
};

TEST_F(商店界面Test, AListIsRolledAgainWheneverItsStampLeavesTheCurrentSlot) {
  struct Case {
    const char* what;
    int period;
    std::optional<int64_t> stamp;
    int64_t now;
    bool roll;
  };
  // A slot is the seconds since local midnight divided by the period, rounded down. With 14400,
  // 09:30 is 34200 s and falls in slot 2, as 11:50 does (42600 s), while 12:10 (43800 s) is in
  // slot 3. The day counts too: yesterday 21:00 and today 22:00 are both slot 5, yet the list
  // rolls.
  const Case cases[] = {
      {"six slots: 09:30 then 12:10", 14400, At(5, 9, 30), At(5, 12, 10), true},
      {"six slots: 09:30 then 11:50, both slot 2", 14400, At(5, 9, 30), At(5, 11, 50), false},
      {"yesterday 21:00, now 22:00: another day", 14400, At(4, 21, 0), At(5, 22, 0), true},
      {"yesterday 21:00, now 19:00", 14400, At(4, 21, 0), At(5, 19, 0), true},
      {"one slot a day, same day", 86400, At(5, 0, 5), At(5, 23, 0), false},
      {"one slot a day, next day", 86400, At(4, 23, 0), At(5, 0, 1), true},
      {"no stamp", 14400, std::nullopt, At(5, 10, 0), true},
      {"stamp ahead after the clock went back", 14400, At(5, 17, 0), At(5, 10, 0), true},
      {"the slot's own start", 3600, At(5, 10, 0), At(5, 10, 59), false},
      {"a period that leaves a remainder: the last slot runs to midnight", 25200, At(5, 14, 0), At(5, 23, 30), false},
      {"a period above a day counts as one slot", 90000, At(5, 1, 0), At(5, 23, 0), false},
      {"no period counts as one slot", 0, At(4, 1, 0), At(5, 1, 0), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(商店界面::需要重新随机(c.stamp, c.now, c.period, 商店界面::时区()), c.roll) << c.what;
  EXPECT_EQ(商店界面::当前区间开始(At(5, 12, 10), 14400, 商店界面::时区()), At(5, 12, 0));
  // 25200 s fits three whole times into a day, giving starts at 00:00, 07:00 and 14:00. The three
  // hours left after 21:00 join the last slot, so 23:30 still belongs to 14:00.
  EXPECT_EQ(商店界面::当前区间开始(At(5, 23, 30), 25200, 商店界面::时区()), At(5, 14, 0));
}

TEST_F(商店界面Test, PeriodsOutsideADayAreLoggedAndTakenAsADay) {
  eng::LogCapture log;
  EXPECT_EQ(商店界面::修正周期(0, "没有刷新时间"), 86400);
  EXPECT_EQ(商店界面::修正周期(100000, "没有刷新时间-每日"), 86400);
  EXPECT_EQ(商店界面::修正周期(14400, "没有刷新时间"), 14400);
  EXPECT_TRUE(log.Contains("没有刷新时间"));
  EXPECT_TRUE(log.Contains("没有刷新时间-每日: 100000 > 86400"));
}

TEST_F(商店界面Test, AFirstVisitRollsAndStampsTheSlotsStartAndTheClockRollsItAgain) {
  // The time is set before the shop opens because the first roll takes its stamp from the clock.
  // With four-hour slots 09:30 lies between 08:00 and 12:00, hence the stamp at 8:00 and 30
  // minutes on the countdown.
  clock().SetLocal(2026, 3, 5, 9, 30, 0);
  商店界面* w = Open();
  ASSERT_TRUE(w);
  const std::vector<int> first = DailyIds();
  EXPECT_EQ(first.size(), 6u);
  auto stamp = user().Get记录时间(商店界面::每日刷新Key, false);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->hour, 8);
  EXPECT_EQ(stamp->minute, 0);
  bool stored = false;
  const eng::Json saved = Saved();
  for (const auto& e : saved["登入DateS"]) stored = stored || e["t1"].get<std::string>() == 商店界面::每日刷新Key;
  EXPECT_TRUE(stored) << "the roll and its stamp are saved when made";
  ASSERT_TRUE(w->每日目标倒计时);
  EXPECT_EQ(*w->每日目标倒计时, At(5, 12, 0));
  // The countdown shows minutes and seconds; at its end the goods roll again.
  Frames(1);
  EXPECT_EQ(w->每日刷新倒计时.Get(w)->text(), "30:00");
  // One second past the end of the slot, so the frames that follow see the countdown expired and
  // roll for the slot from 12:00 to 16:00.
  clock().SetLocal(2026, 3, 5, 12, 0, 1);
  Frames(2);
  EXPECT_EQ(user().Get记录时间(商店界面::每日刷新Key, false)->hour, 12);
  EXPECT_EQ(*w->每日目标倒计时, At(5, 16, 0));
}

TEST_F(商店界面Test, ADailyRollResetsShelvesTwoToSixButNotShelfOne) {
  商店界面* w = Open();
  UserHelp& help = UserHelp::Instance();
  // Every counter is raised to one first, so that a reset shows as 0 and a counter left alone as
  // 1.
  for (int shelf = 1; shelf <= 6; ++shelf) help.当日保存限次("购买商品次数每日商店" + std::to_string(shelf));
  help.当日保存限次("每日商店广告券");
  w->手动刷新武器商店("每日");
  EXPECT_EQ(Today("购买商品次数每日商店1"), 1);
  for (int shelf = 2; shelf <= 6; ++shelf) EXPECT_EQ(Today("购买商品次数每日商店" + std::to_string(shelf)), 0) << shelf;
  EXPECT_EQ(Today("每日商店广告券"), 0);
}

TEST_F(商店界面Test, ManualRefreshesAreLimitedPerDayAndKeepTheCountdown) {
  商店界面* w = Open();
  ASSERT_EQ(w->每日刷新次数, 3);
  // Kept from before the first refresh, to show later that only the clock moves the end of the
  // slot.
  const auto target = w->每日目标倒计时;
  for (int i = 0; i < 2; ++i) {
    w->手动刷新每日商店();
    // Longer than the 0.2 s delay the fixture gives the ad, so the answer has arrived before the
    // counts are read.
    Seconds(0.4f);
  }
  EXPECT_EQ(Today("刷新每日商店"), 2);
  EXPECT_EQ(Label(w->每日剩余刷新次数.Get(w)), "刷新(1)");
  EXPECT_EQ(w->每日目标倒计时, target) << "a manual refresh leaves the slot's end alone";
  w->手动刷新每日商店();
  Seconds(0.4f);
  EXPECT_EQ(Label(w->每日剩余刷新次数.Get(w)), "刷新(0)");
  // Marks the end of the host's log, so the loop below looks only at calls made by the refused
  // fourth attempt and not at the three ads before it.
  const size_t calls = host_->recordedCalls().size();
  w->手动刷新每日商店();
  Seconds(0.4f);
  EXPECT_EQ(Toast(), "广告次数不足");
  EXPECT_EQ(Today("刷新每日商店"), 3);
  for (size_t i = calls; i < host_->recordedCalls().size(); ++i)
    EXPECT_EQ(host_->recordedCalls()[i].find("ShowRewarded"), std::string::npos) << "no ad over the limit";
  // The weapon refresh rolls at once for the current slot.
  w->手动刷新武器商店();
  Seconds(0.4f);
  EXPECT_EQ(Today("刷新武器商店"), 1);
  // Two of three are left although the daily refreshes are used up: the two sections count
  // separately.
  EXPECT_EQ(Label(w->武器剩余刷新次数.Get(w)), "刷新(2)");
}

TEST_F(商店界面Test, WithEveryWeaponOwnedTheWeaponSectionHidesAndItsCountdownStops) {
  // The reward of a weapon good is its weapon id as text. The weapons are granted before the shop
  // opens, so the roll finds nothing left to sell.
  for (const auto& r : 商店配置::Instance()->GetData())
    if (r->商店类型 == 商店类型::武器商店) UserHelp::Instance().获得武器(std::stoi(r->奖励类型));
  商店界面* w = Open();
  w->手动刷新武器商店("武器");
  EXPECT_FALSE(w->武器商店.Get(w)->activeSelf());
  EXPECT_FALSE(w->武器目标倒计时);
}

TEST_F(商店界面Test, TheChestLevelRewardIsClaimedByLevelOnceAndBothChestsReachTheirs) {
  const 商店宝箱数据* t = 商店宝箱数据::Instance();
  商店界面* w = Open();
  ASSERT_TRUE(w->宝箱直接奖励下一奖励);
  // Held from before the experience changes, since the toast must name the level of the reward
  // that is next now.
  const auto first = w->宝箱直接奖励下一奖励;
  // Too early: the toast names the level, the second chest breathes.
  w->宝箱直接奖励OnClick();
  EXPECT_EQ(Toast(), "宝箱等级达到" + std::to_string(first->宝箱等级) + "级可领取");
  EXPECT_TRUE(w->提醒宝箱.IsActive());
  EXPECT_FALSE(w->奖励提示文本.Get(w)->activeSelf());
  // Every reward row of both chests is claimed in table order once the level is high enough.
  user().exp2 = 1000000;
  // The experience was written directly into the record, so the chest section has to be set up
  // again to notice the new level.
  w->SetUp宝箱商店(false);
  EXPECT_TRUE(w->奖励提示文本.Get(w)->activeSelf());
  EXPECT_TRUE(w->呼吸.IsActive()) << "the block breathes once claimable";
  std::vector<int> expected;
  for (const auto& r : t->GetData())
    if (r->直接获得武器 > 0) expected.push_back(r->直接获得武器);
  ASSERT_GE(expected.size(), 4u);
  // The first reward's weapon is owned before it is claimed, so this one claim must pay fragments
  // while the later ones grant the weapon itself.
  const int owned = expected[0];
  UserHelp::Instance().获得武器(owned);
  const int frags = Fragments(owned);
  // Each pass claims exactly one reward and closes its popup, and the list of claims must grow by
  // one. A click that claimed nothing, or two at once, fails in the pass where it happens.
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(w->宝箱直接奖励下一奖励) << i;
    w->宝箱直接奖励OnClick();
    ClosePopup();
    EXPECT_EQ(UserHelp::Instance().Get宝箱商店奖励的武器().size(), i + 1);
  }
  EXPECT_EQ(UserHelp::Instance().Get宝箱商店奖励的武器(), expected);
  EXPECT_EQ(Fragments(owned), frags + 2) << "an owned weapon comes as two of its fragments";
  // Starts at 1 because the weapon at index 0 was given by the test and would prove nothing about
  // the claims.
  for (size_t i = 1; i < expected.size(); ++i) EXPECT_TRUE(UserHelp::Instance().Get拥有武器(expected[i])) << i;
  EXPECT_FALSE(w->宝箱商店直接奖励Obj.Get(w)->activeSelf());
  std::vector<int> savedClaims;
  // Read from the store after the last claim, so a claim kept only in memory would be missing
  // here.
  const eng::Json saved = Saved();
  for (const auto& e : saved["商店"])
    if (e["t1"].get<std::string>() == "宝箱进度奖励")
      for (const auto& v : e["t2"]) savedClaims.push_back(v.get<int>());
  EXPECT_EQ(savedClaims, expected) << "each claim is stored with its grant";
}

TEST_F(商店界面Test, AJumpScrollsToItsSection) {
  商店界面* w = Open();
  // The jump depends on where the sections lie, so the layout is brought up to date before it.
  eng::Canvas::ForceUpdateCanvases();
  auto* scroll = w->scrollRect.Get(w);
  ASSERT_TRUE(scroll);
  struct Case {
    const char* area;
    float lo, hi;
  };
  // The bounds are for the normalized scroll position: 武器 sits at 1, 金币商店 at 0, and the other two
  // lie between with room for small layout changes.
  const Case cases[] = {{"武器", 0.99f, 1.01f}, {"金币商店", -0.01f, 0.01f}, {"宝箱商店", 0.6f, 0.95f},
                        {"每日商店", 0.1f, 0.25f}};
  for (const auto& c : cases) {
    // The first call names the section and the second performs the scroll; the name must be empty
    // again afterwards.
    w->跳转目标滚动区域(c.area);
    w->执行跳转滚动区域();
    EXPECT_GE(scroll->verticalNormalizedPosition(), c.lo) << c.area;
    EXPECT_LE(scroll->verticalNormalizedPosition(), c.hi) << c.area;
    EXPECT_EQ(w->滚动区域跳转区域名称, "") << c.area;
  }
}

TEST_F(商店界面Test, TheChestTableStepsThroughTheLevelsAndShowsChancesAsARange) {
  user().exp2 = 0;
  Open();
  auto* table = mgr_->OpenWindow<宝箱奖励说明>();
  ASSERT_TRUE(table);
  table->SetUp(false);
  EXPECT_EQ(table->cur, 1);
  EXPECT_EQ(table->max等级, 15);
  EXPECT_EQ(Label(table->当前等级.Get(table)), "Lv:1");
  table->上一级();
  EXPECT_EQ(table->cur, 1);
  const 商店宝箱数据* t = 商店宝箱数据::Instance();
  // Goes one step beyond the last level: at lv 16 the table must stay on 15, just as stepping back
  // from level 1 stayed on 1.
  for (int lv = 2; lv <= 16; ++lv) {
    table->下一级();
    const int shown = std::min(lv, 15);
    ASSERT_EQ(table->cur, shown);
    auto [low, high] = t->Get两个宝箱(shown);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(table->蓝宝箱紫色Obj.Get(table)->activeSelf(), low->紫碎片 > 0) << shown;
    EXPECT_EQ(table->大宝箱绿色Obj.Get(table)->activeSelf(), high->绿碎片 > 0) << shown;
    const std::string gold = table->大宝箱金色.Get(table)->text();
    // Only the high chest's gold depends on a chance: below 100 the text starts at zero, so 5
    // fragments would read 0~5, and at 100 it is the plain count.
    if (high->金碎片概率 < 100) EXPECT_EQ(gold, "0~" + std::to_string(high->金碎片)) << shown;
    else EXPECT_EQ(gold, std::to_string(high->金碎片)) << shown;
    EXPECT_EQ(table->蓝宝箱金色.Get(table)->text(), std::to_string(low->金碎片)) << "the low chest's is plain";
  }
  // Opened after a level-up, the effect plays after a short while.
  table->SetUp(true);
  EXPECT_FALSE(table->升级光效.Get(table)->gameObject()->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(table->升级光效.Get(table)->gameObject()->activeSelf());
}

TEST_F(商店界面Test, APurchaseThatRaisesTheChestLevelOpensTheTableWhenThePopupCloses) {
  const auto level1 = 商店宝箱数据::Instance()->Get等级S(商店宝箱数据::低级宝箱, 0).second;
  // One point short of the next level, so a single chest purchase is enough to cross it.
  user().exp2 = level1->升级经验 - 1;
  SetCurrency(货币枚举::灵玉, 1000);
  商店界面* w = Open();
  w->宝箱商店[0].Get(w)->金币开启宝箱();
  auto* table = mgr_->getWindow<宝箱奖励说明>("宝箱奖励说明");
  // The table may not exist yet, so null also passes. It must wait for the reward popup, which is
  // why the window is looked up again after the popup closes.
  EXPECT_FALSE(table && table->isOpen);
  ClosePopup();
  table = mgr_->getWindow<宝箱奖励说明>("宝箱奖励说明");
  ASSERT_TRUE(table && table->isOpen);
  EXPECT_EQ(table->cur, 2);
}

}  // namespace
