/*
 * Follows the player record through creation, loading, saving and replacement. The first
 * User::Instance() after a start loads the text under "UserHc" and runs the day change, so a test
 * has to write that text beforehand. Restart lets one test go through another load. Other tests
 * work on a separate User object, which is not the live record until it is handed over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <regex>

#include "core/event_bus/事件键表.h"
#include "engine/util/Random.h"
#include <optional>
#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "player/User.h"
#include "engine/log/Log.h"
#include "engine/core/Seam.h"
#include "config/neighbours/玩家记录接口.h"
#include "player/ServerUser2.h"
#include "player/Task数据.h"
#include "tests/player/support/PlayerTest.h"

namespace {

class UserRecordTest : public test::PlayerTest {};

TEST_F(UserRecordTest, SaveRaisesTheVersionAndWrapsTheLowPart) {
  User& u = User::Instance();
  // Op is the low part of the version and Op2 the high part. At INT_MAX the next save sets Op to 0
  // and carries one into Op2, so 5 becomes 6.
  u.Op = INT_MAX;
  u.Op2 = 5;
  u.及时保存数据(true);
  EXPECT_EQ(u.Op, 0);
  EXPECT_EQ(u.Op2, 6);
  u.及时保存数据(true);
  EXPECT_EQ(u.Op, 1);
  // The stored text already holds the raised version, so the number goes up before the record is
  // written.
  EXPECT_NE(store().GetString("UserHc").find(R"("Op":1,"Op2":6)"), std::string::npos);
}

TEST_F(UserRecordTest, GreenGourdsAreCappedAndTheCounterFollows) {
  struct Case {
    std::vector<组合类<int, int>> before;
    int count;
    bool timer;
    int held, counter;
  };
  // The counter records what was really gained or lost against the cap of 66: 65 + 3 counts 1, and
  // 70 cut to 66 takes 4 off a counter of 10. Without the timer flag the counter is key 102, as in
  // the last row, where 2 + 1 stays under the cap.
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
  // Keys 1 and 101 give 4 + 2 = 6, then 102 and 100 add 3 + 5 to make 14. Key 7 is left out of
  // both sums.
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
  // A date text is readable only as a date, while a positive whole number is readable both ways,
  // as a date in UTC. Zero and negative numbers remain valid seconds but give no date. A fraction,
  // or a day that does not exist such as 30 February, gives nothing from either reader.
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

  // Passing true creates a missing entry with the current time, but this first call still returns
  // nothing; the value is there from the next call on. Getlong记录时间 differs, as it returns the new
  // value at once.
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
    const char* after = "2026/3/5 10:00:00";  // "登入" after the load
  };
  // The whole date is compared, not just the day number: 2026/2/5 differs from 2026/3/5 and counts
  // as a change. One second before midnight is enough as well. On the same day the stamp still
  // moves forward, from 1:00:00 to 10:00:00.
  const std::vector<Case> cases{
      {"", true, true},
      {"2026/3/5 1:00:00", false, false},
      {"2026/3/4 23:59:59", true, false},
      {"2026/2/5 10:00:00", true, false},
      // A stamp ahead of the clock (it was set back): no day change, and the
      // stamp keeps the later time, so going forward again is no new day.
      {"2026/3/6 9:00:00", false, false, "2026/3/6 9:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    // Each case needs a fresh start and an empty store, or the record of the previous case would
    // be the one loaded.
    Restart();
    store().DeleteAll();
    if (*c.stamp)
      store().SetString("UserHc",
                        std::string(R"({"当日广告数量":[{"t1":"体力","t2":2}],"登入DateS":[{"t1":"登入","t2":")") +
                            c.stamp + R"("}]})");
    User& u = User::Instance();
    // A new record has no ad counts to begin with, so its list is empty with or without a day
    // change.
    EXPECT_EQ(u.当日广告数量.empty(), c.change || !*c.stamp);
    EXPECT_EQ(u.Check我是新号(), c.newPlayer);
    EXPECT_EQ(u.Get记录时间("登入", false)->ToText(), c.after);
  }
}


TEST_F(UserRecordTest, FirstLaunchGivesTheNewPlayerDefaults) {
  int dayChanges = 0;
  auto onDay = [&] { ++dayChanges; };
  // The handler is added before the first Instance() call so that a day change raised during the
  // load is counted too.
  M0::MyEvent::Instance().AddEvent(M0::EventKey_隔天触发, this, onDay);
  User& u = User::Instance();
  // The argument is the starting currency, here 30 of key 2, and it becomes the only entry in D.
  u.默认数据({2, 30});
  EXPECT_TRUE(u.I);
  EXPECT_EQ(u.exp, 0);
  EXPECT_EQ(u.Level进度1, 1);
  EXPECT_EQ(u.Level进度2, (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(u.D.size(), 1u);
  EXPECT_EQ(u.D[0].t1, 2);
  EXPECT_EQ(u.D[0].t2, 30);
  const std::vector<int> weapons{1000, 19000, 20000, 11000, 5000, 18000, 8000, 17000};
  EXPECT_EQ(u.L, weapons);
  // Every deployed weapon is also owned, at level 0 and in the same order.
  ASSERT_EQ(u.L2.size(), weapons.size());
  for (size_t i = 0; i < weapons.size(); ++i) {
    EXPECT_EQ(u.L2[i].t1, weapons[i]);
    EXPECT_EQ(u.L2[i].t2, 0);
  }
  ASSERT_EQ(u.equip1.size(), 6u);
  for (const auto& e : u.equip1) EXPECT_TRUE(e.t1 == -1 && e.t2 == 0);
  EXPECT_EQ(u.CurUser, 100);
  ASSERT_TRUE(u.名字);
  EXPECT_TRUE(std::regex_match(*u.名字, std::regex("^修士[0-9]{6}$"))) << *u.名字;
  ASSERT_EQ(u.登入DateS.size(), 2u);
  EXPECT_EQ(u.登入DateS[0].t1, "离线");
  EXPECT_EQ(u.登入DateS[1].t1, "登入");
  EXPECT_EQ(u.登入DateS[1].t2, "2026/3/5 10:00:00");
  EXPECT_TRUE(u.Check我是新号());
  EXPECT_EQ(dayChanges, 1);
  EXPECT_EQ(store().GetString("UserHc"), "") << "the defaults do not save";
}

TEST_F(UserRecordTest, NamesAreSixDigitsWithLeadingZerosKept) {
  // Over many draws some name starts with a zero; each has exactly six digits.
  bool leadingZero = false;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // Fixed seeds make the draws the same on every run, so the search for a leading zero cannot
    // pass one time and fail the next.
    eng::Context::Current().random().InitState(seed);
    User u;
    u.默认数据({});
    ASSERT_TRUE(std::regex_match(*u.名字, std::regex("^修士[0-9]{6}$"))) << *u.名字;
    // The prefix takes several bytes per character, so the position of the first digit comes from
    // its byte length.
    leadingZero = leadingZero || u.名字->substr(std::string("修士").size(), 1) == "0";
  }
  EXPECT_TRUE(leadingZero);
}

TEST_F(UserRecordTest, DefaultsKeepWhatAnInitialisedRecordHolds) {
  struct Case {
    const char* what;
    bool initialised;
    std::optional<std::string> name;
    std::vector<int> deployed;
    // Expected after the defaults.
    std::string nameAfter;  // "" for a drawn name
    int exp;
    std::vector<int> deployedAfter;
  };
  const std::vector<int> kDefault{1000, 19000, 20000, 11000, 5000, 18000, 8000, 17000};
  const std::vector<Case> cases{
      {"new record keeps a set name", false, "阿青", {}, "阿青", 0, kDefault},
      {"new record with an empty name draws one", false, "", {}, "", 0, kDefault},
      {"initialised record is kept", true, "阿青", {1000, 5000}, "阿青", 77, {1000, 5000}},
      {"initialised record regains an empty deployment", true, "阿青", {}, "阿青", 77, kDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    User u;
    u.I = c.initialised;
    u.名字 = c.name;
    u.L = c.deployed;
    u.exp = 77;
    u.D = {{0, 5}};
    u.默认数据({0, 100});
    // A drawn name cannot be known in advance, so only its form is checked.
    if (c.nameAfter.empty()) {
      EXPECT_TRUE(std::regex_match(*u.名字, std::regex("^修士[0-9]{6}$")));
    } else {
      EXPECT_EQ(u.名字, c.nameAfter);
    }
    EXPECT_EQ(u.exp, c.exp);
    EXPECT_EQ(u.L, c.deployedAfter);
    EXPECT_EQ(u.Get货币(0), c.initialised ? 5 : 100) << "the start currency replaces the emptied list";
  }
}

TEST_F(UserRecordTest, InitEmptiesTheRunAndRestoresTheHero) {
  // The login stamp is from the same day as the clock, so no day change runs and any list emptied
  // here was emptied by the load itself.
  store().SetString("UserHc", R"({"I":true,"CurUser":0,"一局广告数量":[{"t1":"复活","t2":1}],)"
                              R"("当日广告数量":[{"t1":"体力","t2":2}],"登入DateS":[{"t1":"登入","t2":"2026/3/5 8:00:00"}]})");
  User& u = User::Instance();
  // The stored hero 0 is replaced by 100, the same value a new player gets.
  EXPECT_EQ(u.CurUser, 100);
  EXPECT_TRUE(u.一局广告数量.empty());
  EXPECT_EQ(u.Get当日广告已播放次数("体力"), 2) << "same day: today's counts stay";
  EXPECT_FALSE(u.Check我是新号());
}

TEST_F(UserRecordTest, UnreadableStoredTextLeavesAFreshRecordAndKeepsACopy) {
  store().SetString("UserHc", R"({"I":true,"exp":"many"})");
  User& u = User::Instance();
  EXPECT_FALSE(u.I);
  EXPECT_EQ(u.exp, 0);
  EXPECT_EQ(store().GetString("UserHc"), R"({"I":true,"exp":"many"})") << "nothing is overwritten before a save";
  // The key of the copy carries the clock's date and time at the load, 2026/3/5 10:00:00.
  EXPECT_EQ(store().GetString("UserHc.bad20260305-100000"), R"({"I":true,"exp":"many"})");
}

TEST_F(UserRecordTest, DownloadedRecordKeepsTheDevicesDatedEntries) {
  User& device = User::Instance();
  device.记录精准时间("hl", "1772676000");
  device.登入DateS.push_back({"离线", "2026/3/4 22:00:00"});
  // Kept to show later that replacing the record leaves the store untouched until a save.
  const std::string savedText = store().GetString("UserHc");
  User down;
  down.I = true;
  down.exp = 900;
  down.Op2 = 3;
  down.Op = 40;
  down.当日广告数量 = {{"体力", 3}};
  // This old login stamp must lose to the device's own entry. Taking it over would make the next
  // load see another date and clear today's counts.
  down.登入DateS = {{"登入", "2020/1/1 0:00:00"}};
  down.商店 = {{"每日", {4}}};
  device.服务端数据覆盖(down);
  // The live record is now a different object, so it has to be fetched again.
  User& now = User::Instance();
  EXPECT_NE(&now, &device);
  EXPECT_EQ(now.exp, 900);
  EXPECT_EQ(now.Op2, 3);
  EXPECT_EQ(now.Op, 40);
  EXPECT_EQ(now.Get当日广告已播放次数("体力"), 3);
  ASSERT_EQ(now.商店.size(), 1u);
  EXPECT_EQ(*now.Getlong记录时间("hl", false), 1772676000);
  EXPECT_EQ(now.Get记录时间("登入", false)->ToText(), "2026/3/5 10:00:00");
  EXPECT_EQ(now.Get记录时间("离线", false)->ToText(), "2026/3/4 22:00:00");
  EXPECT_EQ(store().GetString("UserHc"), savedText) << "the replacement does not save";
  now.及时保存数据(true);
  // The version carries on from the downloaded 40 and not from the device's own number.
  EXPECT_EQ(now.Op, 41);
  Restart();
  EXPECT_EQ(User::Instance().exp, 900);
}

TEST_F(UserRecordTest, LoaderReadsTheCompactFormAsSecondFormat) {
  User src;
  src.I = true;
  src.exp = 33;
  src.C = 1772000000;
  src.equip1 = {{-1, 0}};
  const std::string compact = eng::ToJsonText(ServerUser2::GetServerUser(src));
  User& u = User::Instance();
  // With false as the second argument the text is read as the compact form made from ServerUser2.
  // On success the live record takes its contents.
  EXPECT_TRUE(u.处理读取缓存(compact, false));
  EXPECT_EQ(User::Instance().exp, 33);
  EXPECT_EQ(User::Instance().C, 0) << "the second format carries no first server time";

  struct Bad {
    const char* what;
    std::string text;
  };
  // All three texts are refused, even the valid JSON of a whole record: the reader does not fall
  // back to the other format. A refusal logs a message and leaves the 33 loaded above.
  const std::vector<Bad> bad{
      {"not JSON", "{"},
      {"a whole record", eng::ToJsonText(src)},
      {"no equipment lists", R"({"I":true,"userLevel":[],"D":[],"D2":[],"Finish":[],"L2":[],"Ad1":[],"Ad2":[],"date":[],"shop":[]})"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.what);
    eng::LogCapture log;
    EXPECT_FALSE(User::Instance().处理读取缓存(b.text, false));
    EXPECT_TRUE(log.Contains("缓存 NoServerUser"));
    EXPECT_EQ(User::Instance().exp, 33) << "nothing changes";
  }
  // The other format refuses empty text, and also valid JSON that is not an object.
  EXPECT_FALSE(User::Instance().处理读取缓存("", true));
  EXPECT_FALSE(User::Instance().处理读取缓存("[]", true));
}

TEST_F(UserRecordTest, TheDesignTablesReadTheLiveRecordsOnceTheyComeUp) {
  UseTaskTable();
  // Asked afresh each time: the answering install changes when the record comes up.
  auto seam = []() -> 玩家记录接口& { return eng::Seam<玩家记录接口>::Get(); };
  // The fixture's stand-ins answer until the record comes up.
  cleared = {30};
  EXPECT_TRUE(seam().Is完成第几关(30));
  User& u = User::Instance();
  u.Finish = {{10, 100}, {11, 99}};
  u.Level进度1 = 4;
  u.永久广告数量 = {{"体力", 2}, {"复活", 3}};
  struct Case {
    int key;
    bool cleared;
  };
  for (const Case& c : std::vector<Case>{{10, true}, {11, false}, {30, false}, {12, false}})
    EXPECT_EQ(seam().Is完成第几关(c.key), c.cleared) << c.key;
  EXPECT_EQ(seam().Level进度1(), 4);
  EXPECT_EQ(seam().Get广告总次数(), 5);
  Task数据::Instance().收集完成 = {10000700};
  // The id has to match in full: 700 is not found although 10000700 ends in those digits.
  EXPECT_TRUE(seam().收集完成含有(10000700));
  EXPECT_FALSE(seam().收集完成含有(700));

  // A downloaded record is what is read afterwards.
  User down;
  down.Level进度1 = 9;
  u.服务端数据覆盖(down);
  EXPECT_EQ(seam().Level进度1(), 9);
  // The downloaded record has no finished levels, so level 10, cleared a moment ago, no longer is.
  EXPECT_FALSE(seam().Is完成第几关(10));
}

}  // namespace
