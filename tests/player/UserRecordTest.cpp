#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "player/User.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

class UserRecordTest : public test::CoreTest {};

TEST_F(UserRecordTest, SaveRaisesTheVersionAndWrapsTheLowPart) {
  User& u = User::Instance();
  u.Op = INT_MAX;
  u.Op2 = 5;
  u.及时保存数据(true);
  EXPECT_EQ(u.Op, 0);
  EXPECT_EQ(u.Op2, 6);
  u.及时保存数据(true);
  EXPECT_EQ(u.Op, 1);
  EXPECT_NE(store().GetString("UserHc").find(R"("Op":1,"Op2":6)"), std::string::npos);
}

TEST_F(UserRecordTest, GreenGourdsAreCappedAndTheCounterFollows) {
  struct Case {
    std::vector<组合类<int, int>> before;
    int count;
    bool timer;
    int held, counter;
  };
  const std::vector<Case> cases{
      {{{1, 65}}, 3, true, 66, 1},
      {{{1, 70}, {101, 10}}, 3, true, 66, 6},
      {{}, 80, false, 66, 66},
      {{{1, 2}}, 1, false, 3, 1},
  };
  for (const auto& c : cases) {
    User& u = User::Instance();
    u.葫芦 = c.before;
    u.获得绿葫芦(c.count, c.timer, 66);
    EXPECT_EQ(u.Get葫芦(1), c.held);
    EXPECT_EQ(u.Get葫芦(c.timer ? 101 : 102), c.counter);
  }
  User::Instance().葫芦 = {{1, 4}, {101, 2}, {102, 3}, {100, 5}, {7, 9}};
  EXPECT_EQ(User::Instance().Get获得绿宝箱数量(false, true, false, true), 6);
  EXPECT_EQ(User::Instance().Get获得绿宝箱数量(true, true, true, true), 14);
}

TEST_F(UserRecordTest, DatedEntriesReadDateTextsAndUnixSeconds) {
  User& u = User::Instance();
  struct Case {
    std::string text;
    std::optional<std::string> date;
    std::optional<int64_t> seconds;
  };
  const std::vector<Case> cases{
      {"2026/3/5 9:07:08", "2026/3/5 9:07:08", std::nullopt},
      {"1767225600", "2026/1/1 0:00:00", 1767225600},
      {"12.5", std::nullopt, std::nullopt},
      {"0", std::nullopt, 0},
      {"-5", std::nullopt, -5},
      {"2026/2/30 1:00:00", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    u.记录精准时间("k", c.text);
    auto d = u.Get记录时间("k", false);
    EXPECT_EQ(d ? std::optional<std::string>(d->ToText()) : std::nullopt, c.date);
    EXPECT_EQ(u.Getlong记录时间("k", false), c.seconds);
  }

  EXPECT_FALSE(u.Get记录时间("离线", true)) << "created, but no value yet";
  EXPECT_EQ(u.Get记录时间("离线", false)->ToText(), "2026/3/5 10:00:00");
  M0::Boot::Instance()->Set精准时间(1767000000);
  EXPECT_EQ(u.Getlong记录时间("hl", true), 1767000000) << "created with the anchored clock";
  EXPECT_EQ(u.Getlong记录时间("hl", false), 1767000000);
}

TEST_F(UserRecordTest, LoadRunsTheDayChangeOnAnotherDate) {
  struct Case {
    const char* stamp;  // "登入" of the stored record; empty for a new record
    bool change;
    bool newPlayer;
  };
  const std::vector<Case> cases{
      {"", true, true},
      {"2026/3/5 1:00:00", false, false},
      {"2026/3/4 23:59:59", true, false},
      {"2026/2/5 10:00:00", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    Restart();
    store().DeleteAll();
    if (*c.stamp)
      store().SetString("UserHc",
                        std::string(R"({"当日广告数量":[{"t1":"体力","t2":2}],"登入DateS":[{"t1":"登入","t2":")") +
                            c.stamp + R"("}]})");
    User& u = User::Instance();
    EXPECT_EQ(u.当日广告数量.empty(), c.change || !*c.stamp);
    EXPECT_EQ(u.Check我是新号(), c.newPlayer);
    EXPECT_EQ(u.Get记录时间("登入", false)->ToText(), "2026/3/5 10:00:00");
  }
}

}  // namespace
