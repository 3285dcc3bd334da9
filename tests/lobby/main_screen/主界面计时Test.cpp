#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

// The main screen's clock-driven parts beyond the stamina countdown: the
// regeneration counted from the last level start, and the slots of a list
// of boundaries.
class 主界面计时Test : public test::LobbyTest {
 protected:
  int64_t Now() { return clock().UnixSeconds(); }
  eng::LocalDateTime At(int64_t unix) { return eng::LocalFromUnix(unix, clock().Now().utcOffsetSeconds); }
  std::optional<int64_t> Stored(const std::string& key) {
    auto t = user().Get记录时间(key, false);
    return t ? std::optional<int64_t>(eng::UnixFromLocal(*t)) : std::nullopt;
  }
};

TEST_F(主界面计时Test, TheRegenerationFromTheLastStartGivesWholePeriodsWithoutACap) {
  struct Case {
    int stamina;
    double periods;  // since the last start; negative: no start stored
    int expected;
    bool restamped;
  };
  const Case cases[] = {
      {25, 3.5, 28, true}, {29, 10, 39, true}, {35, 2, 37, true}, {10, 0.9, 10, false}, {10, -1, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stamina) + " + " + std::to_string(c.periods));
    主界面* m = Enter();
    SetStamina(c.stamina);
    auto& dates = user().登入DateS;
    std::erase_if(dates, [](const auto& e) { return e.t1 == "体力恢复"; });
    if (c.periods >= 0) {
      user().记录时间Now("体力恢复");
      clock().Advance(c.periods * m->MaxH);
    }
    const std::optional<int64_t> before = Stored("体力恢复");
    m->倒计时Init();
    EXPECT_EQ(Stamina(), c.expected);
    EXPECT_EQ(m->cur体力, c.expected);
    if (c.restamped) {
      EXPECT_EQ(Stored("体力恢复"), Now()) << "the remainder of a period is dropped";
      EXPECT_EQ(eng::UnixFromLocal(m->user记录), Now());
    } else {
      EXPECT_EQ(Stored("体力恢复"), before) << "nothing gained, nothing stamped";
    }
  }
}

TEST_F(主界面计时Test, WithoutAPeriodTheRegenerationGivesNothingAndTheOfflineCheckSaysSo) {
  主界面* m = Enter();
  SetStamina(10);
  user().记录时间Now("体力恢复");
  clock().Advance(86400 * 3);
  m->MaxH = 0;
  EXPECT_EQ(m->几倍奖励(), 0);
  m->倒计时Init();
  EXPECT_EQ(Stamina(), 10);
  {
    eng::LogCapture log;
    m->离线奖励Init();
    EXPECT_TRUE(log.ContainsSubstring("没有刷新时间"));
  }
  m->MaxH = 600;
  eng::LogCapture log;
  m->离线奖励Init();
  EXPECT_FALSE(log.ContainsSubstring("没有刷新时间"));
}

TEST_F(主界面计时Test, ASlotIsTheOneHoldingTheTimeElseTheLast) {
  主界面* m = Enter();
  const int64_t t0 = Now();
  const std::vector<eng::LocalDateTime> slots = {At(t0), At(t0 + 3600), At(t0 + 7200)};
  struct Case {
    int64_t at;
    int index;
    int64_t start;
  };
  const Case cases[] = {
      {t0, 0, t0},                      // a boundary starts its slot
      {t0 + 3599, 0, t0},
      {t0 + 3600, 1, t0 + 3600},
      {t0 + 7200, 2, t0 + 7200},        // the last slot is open-ended
      {t0 - 10, 2, t0 + 7200},          // before every boundary: the last slot too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at - t0);
    clock().SetUnixSeconds(c.at);
    const 主界面::区间 now = m->当前区间(slots);
    EXPECT_EQ(now.index, c.index);
    EXPECT_EQ(eng::UnixFromLocal(now.start), c.start);
  }
  EXPECT_EQ(m->当前区间({}).index, -1) << "no boundaries, no slot";

  // A stored time is placed the same way, whatever the clock says now.
  clock().SetUnixSeconds(t0 + 3700);
  user().记录时间Now("签到区间");
  clock().SetUnixSeconds(t0 + 9000);
  const 主界面::区间 stored = m->记录区间(slots, "签到区间");
  EXPECT_TRUE(stored.有记录);
  EXPECT_EQ(stored.index, 1);
  // Without one: slot 0 at now, and now is stored for the next time.
  const 主界面::区间 none = m->记录区间(slots, "没有的区间");
  EXPECT_FALSE(none.有记录);
  EXPECT_EQ(none.index, 0);
  EXPECT_EQ(eng::UnixFromLocal(none.start), t0 + 9000);
  EXPECT_EQ(Stored("没有的区间"), t0 + 9000);
}

}  // namespace
