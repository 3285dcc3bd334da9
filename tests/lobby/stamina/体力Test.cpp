/*
 * Moves the test clock to check how stamina comes back over time, then checks the two ways of
 * buying it in the popup. Regeneration rests on a stored period start and the main screen's
 * countdown, which must stay in step: the tests read both after a refresh or a spend. Lobby stamps
 * the period start first, so the elapsed time is counted from a known moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "lobby/stamina/体力弹窗.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

class 体力Test : public test::LobbyTest {
 protected:
  // The lobby with the regeneration's period starting now.
  主界面* Lobby() {
    主界面* m = Enter();
    user().记录时间Now("体力恢复刷新");
    return m;
  }
  int64_t Now() { return clock().UnixSeconds(); }
  // Needs a stored start, which Lobby provides; the optional is dereferenced unchecked.
  int64_t PeriodStart() { return eng::UnixFromLocal(*user().Get记录时间("体力恢复刷新", false)); }
  体力弹窗* Popup() { return mgr_->getWindow<体力弹窗>("体力弹窗"); }
};

TEST_F(体力Test, RegenerationGivesAPointAPeriodUpToThirtyAndRestartsThePeriod) {
  struct Case {
    int stamina;
    double periods;
    int expected;
  };
  // 3.5 periods give 3 points, 25 to 28; ten periods from 29 stop at 30; 35 is already above the
  // cap and is neither raised nor cut; 0.9 of a period gives nothing.
  const Case cases[] = {{25, 3.5, 28}, {29, 10, 30}, {35, 4, 35}, {10, 0.9, 10}};
  for (const Case& c : cases) {
    主界面* m = Lobby();
    SetStamina(c.stamina);
    clock().Advance(c.periods * m->MaxH);
    m->体力刷新Init();
    EXPECT_EQ(Stamina(), c.expected) << c.stamina << " + " << c.periods;
    if (c.periods >= 1) {
      // The remainder of a period is dropped: the next point is a whole period away.
      EXPECT_EQ(PeriodStart(), Now()) << c.stamina;
      EXPECT_EQ(*m->体力恢复刷新倒计时, Now() + m->MaxH);
    }
  }
}

TEST_F(体力Test, SpendingFromFullStartsAWholePeriodAndTheLabelsFollow) {
  主界面* m = Lobby();
  EXPECT_TRUE(m->满体力);
  eng::GameObject* bar = mgr_->getWindow<BaseWindow>("Top栏")->gameObject();
  EXPECT_TRUE(bar->FindChild("顶部栏/体力/满")->activeSelf());
  EXPECT_FALSE(bar->FindChild("顶部栏/体力/倒计时")->activeSelf());
  // Time spent at full must not count: the countdown checked below still has a whole period to
  // run.
  clock().Advance(500);
  UserHelp::Instance().消耗货币(货币枚举::体力, 3);
  EXPECT_FALSE(m->满体力);
  EXPECT_EQ(*m->体力恢复刷新倒计时, Now() + m->MaxH);
  EXPECT_EQ(PeriodStart(), Now());
  Frames(2);
  EXPECT_TRUE(bar->FindChild("顶部栏/体力/倒计时")->activeSelf());
  EXPECT_EQ(eng::UiQuery::TextOf(bar->FindChild("顶部栏/体力/倒计时")), "20:00");
  // The countdown running out gives the point.
  clock().Advance(m->MaxH + 1);
  Frames(2);
  // From 30, 3 were spent and 1 came back.
  EXPECT_EQ(Stamina(), 28);
}

TEST_F(体力Test, WithoutAPeriodOnePointComesADayWithTheFaultLogged) {
  主界面* m = Lobby();
  m->MaxH = 0;
  SetStamina(20);
  eng::LogCapture log;
  clock().Advance(86400 * 2);
  m->体力刷新Init();
  // A day stands in for the missing period: two days give two points.
  EXPECT_EQ(Stamina(), 22);
  EXPECT_TRUE(log.ContainsSubstring("没有刷新时间"));
  // Dropping below full uses the same day.
  m->满体力 = true;
  m->check满体力(20);
  EXPECT_EQ(*m->体力恢复刷新倒计时, Now() + 86400);
}

TEST_F(体力Test, JadeBuysFifteenWithinTheDailyLimitAndRunsTheWaitingActionOnce) {
  Lobby();
  user().保存D(1, 500);
  SetStamina(2);
  int ran = 0;
  ASSERT_TRUE(eng::Seam<体力弹窗接口>::Get().SetUp([&] { ++ran; }));
  体力弹窗* p = Popup();
  ASSERT_TRUE(p && p->isOpen);
  p->钻石购买体力();
  EXPECT_EQ(Stamina(), 17);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::灵玉), 500 - p->钻石价格);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(p->isOpen);
  EXPECT_EQ(UserHelp::Instance().Get当日限次("钻石购买体力"), 1);
  // Past the limit the purchase is refused, whatever the button shows.
  p->每日钻石购买次数 = 1;
  p->SetUp(nullptr);
  p->钻石购买体力();
  EXPECT_EQ(Stamina(), 17);
  // Without jade nothing changes.
  p->每日钻石购买次数 = 10;
  user().保存D(1, 0);
  p->钻石购买体力();
  EXPECT_EQ(Stamina(), 17);
  // A refused purchase does not use up one of the day's tries.
  EXPECT_EQ(UserHelp::Instance().Get当日限次("钻石购买体力"), 1);
}

TEST_F(体力Test, TheTopBarsPlusOpensThePopupAndAnAdBuysThirty) {
  Lobby();
  // Starts above 30 to show that the regeneration cap does not bind a purchase: 40 + 30 = 70.
  SetStamina(40);
  eng::GameObject* bar = mgr_->getWindow<BaseWindow>("Top栏")->gameObject();
  ASSERT_TRUE(Click(bar->FindChild("顶部栏/体力/加")));
  体力弹窗* p = Popup();
  ASSERT_TRUE(p && p->isOpen);
  EXPECT_EQ(eng::UiQuery::TextOf(p->gameObject()->FindChild("主体/视频剩余")), "今日剩余10次");
  ASSERT_TRUE(Click(p->gameObject()->FindChild("主体/视频按钮")));
  RealSeconds(1.5);
  EXPECT_EQ(Stamina(), 70);
  EXPECT_FALSE(p->isOpen);
  p->SetUp(nullptr);
  EXPECT_EQ(eng::UiQuery::TextOf(p->gameObject()->FindChild("主体/视频剩余")), "今日剩余9次");
}

}  // namespace
