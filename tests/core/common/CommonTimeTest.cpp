/*
 * Pins down Common's number, time-span and date helpers against a test clock that stands at
 * 2026/3/5 10:00 local time, eight hours ahead of UTC. Most tests are tables of an input and its
 * expected text, and date results are compared through ToString. That text does not show a value's
 * kind, so Kind() is checked on its own where it matters: Unix conversion treats an untagged value
 * as local time. Tests that need another moment move the clock with SetLocal before they call the
 * helper.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/common/DateTime.h"
#include "engine/log/Log.h"
#include "tests/core/common/CommonFixture.h"

namespace {

class CommonTimeTest : public commontest::CommonTest {};

TEST_F(CommonTimeTest, ChineseNumerals) {
  struct Case {
    int64_t num;
    const char* text;
  };
  // A run of empty places inside a number reads as a single 零, so 1001 has one although both
  // hundreds and tens are empty. A leading ten drops its 一 (10 is 十), but a later one keeps it
  // (110 ends in 一十). Negative input yields a message, while 10^16, one past the largest number
  // that is read here, yields empty text.
  const Case cases[] = {
      {0, "零"},
      {7, "七"},
      {10, "十"},
      {11, "十一"},
      {15, "十五"},
      {20, "二十"},
      {101, "一百零一"},
      {110, "一百一十"},
      {1001, "一千零一"},
      {10010, "一万零一十"},
      {100000, "十万"},
      {100001, "十万零一"},
      {100010, "十万零一十"},
      {1000000, "一百万"},
      {100000000, "一亿"},
      {100000001, "一亿零一"},
      {100010000, "一亿零一万"},
      {9999999999999999, "九千九百九十九万亿九千九百九十九亿九千九百九十九万九千九百九十九"},
      {-1, "请输入正整数"},
      {10000000000000000, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::转中文(c.num), c.text) << c.num;
}

TEST_F(CommonTimeTest, SpanTextsByPattern) {
  struct Case {
    TimeSpan span;
    const char* key;
    const char* text;
  };
  // The key picks the layout. With "00:00:00" the days are dropped, and with "00:00" the hours
  // too, so 1:04:07 gives 04:07. A key that merely contains the long form still gets it, and ":"
  // or "0:0" gives unpadded minutes and seconds. Keys without a colon fall back to the span's
  // default text. A negative span signs every component in the long form, but carries one leading
  // sign in the default text.
  const Case cases[] = {
      {TimeSpan(5, 3, 9), "00:00:00", "05:03:09"},
      {TimeSpan(1, 2, 0, 0), "00:00:00", "02:00:00"},
      {TimeSpan(1, 4, 7), "00:00", "04:07"},
      {TimeSpan::FromSeconds(90), "00:00", "01:30"},
      {TimeSpan::FromSeconds(90), "分秒", "00:01:30"},
      {TimeSpan(1, 2, 3, 4, 500), "", "1.02:03:04.5000000"},
      {-TimeSpan(1, 2, 3), "00:00:00", "-01:-02:-03"},
      {-TimeSpan(0, 0, 5), "", "-00:00:05"},
      {TimeSpan::FromSeconds(65), ":", "1:5"},
      {TimeSpan(3, 4, 5), "0:0", "4:5"},
      {TimeSpan(3, 4, 5), "x:00:00:00", "03:04:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::MToString(c.span, c.key), c.text) << c.key;
}

TEST_F(CommonTimeTest, CountdownToMidnightShowsTheSpansClockComponents) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  // At midnight a whole day is left, and its day component is not shown.
  for (const Case& c : {Case{23, 59, 30, "00:00:30"}, Case{10, 0, 0, "14:00:00"}, Case{0, 0, 1, "23:59:59"},
                        Case{0, 0, 0, "00:00:00"}}) {
    // The countdown takes no time argument and reads the clock, so each row has to set it first.
    clock().SetLocal(2026, 3, 5, c.h, c.m, c.s);
    EXPECT_EQ(Common::今天倒计时(), c.text);
  }
}

TEST_F(CommonTimeTest, UnixSecondsAndTheUntaggedUtcReading) {
  const int64_t now = clock().UnixSeconds();
  EXPECT_EQ(Common::To时间戳(DateTime::Now()), now) << "a local reading converts at the device's offset";
  const DateTime utc = Common::From时间戳(now);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Untagged);
  EXPECT_EQ(utc.ToString(), "2026/3/5 2:00:00") << "the UTC clock reading, not the local one";
  // The untagged 2:00 is taken as 2:00 local, which is 18:00 UTC of the day before, hence eight
  // hours less than now.
  EXPECT_EQ(Common::To时间戳(utc), now - 8 * 3600) << "untagged values count as local time";
  EXPECT_EQ(Common::To时间戳(utc.WithKind(DateTimeKind::Utc)), now);
  EXPECT_EQ(Common::From时间戳(0).ToString(), "1970/1/1 0:00:00");
  // Whole seconds toward zero, on both sides of the epoch.
  EXPECT_EQ(Common::To时间戳(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc)), 1);
  // This is 1.5 seconds before the epoch. Truncation gives -1, where rounding down would give -2.
  EXPECT_EQ(Common::To时间戳(DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc)), -1);
}

TEST_F(CommonTimeTest, TodayAndTheMondayOfTheWeek) {
  struct Case {
    DateTime d;
    const char* monday;
  };
  const Case cases[] = {
      {DateTime(2026, 3, 8, 15, 0, 0), "2026/3/2 0:00:00"},    // Sunday: six days back
      {DateTime(2026, 3, 2, 23, 59, 0), "2026/3/2 0:00:00"},   // Monday itself
      {DateTime(2026, 3, 4, 8, 0, 0), "2026/3/2 0:00:00"},     // Wednesday
      {DateTime(2026, 3, 1, 0, 0, 0), "2026/2/23 0:00:00"},    // a Sunday across a month
      {DateTime(2026, 1, 3, 12, 0, 0), "2025/12/29 0:00:00"},  // a Saturday across a year
  };
  for (const Case& c : cases) EXPECT_EQ(Common::这一周周一(c.d).ToString(), c.monday) << c.d.ToString();
  // The two helpers treat the kind differently: the Monday keeps the kind of its input, while the
  // start of the day comes back untagged.
  const DateTime local = DateTime(2026, 3, 8, 15, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(Common::这一周周一(local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(Common::的今天(local).ToString(), "2026/3/8 0:00:00");
  EXPECT_EQ(Common::的今天(local).Kind(), DateTimeKind::Untagged);
}

TEST_F(CommonTimeTest, SlotsOfToday) {
  auto texts = [](int s) {
    std::vector<std::string> out;
    for (const DateTime& d : Common::今天分区间(s)) out.push_back(d.ToString());
    return out;
  };
  EXPECT_EQ(texts(21600), (std::vector<std::string>{"2026/3/5 0:00:00", "2026/3/5 6:00:00", "2026/3/5 12:00:00",
                                                    "2026/3/5 18:00:00"}));
  // Only slots that end within the day are listed. A second slot of 50000 seconds would start at
  // 13:53:20 and run past midnight, so it is left out. By the same rule 86400 gives one slot and
  // 86401 none.
  EXPECT_EQ(texts(50000), std::vector<std::string>{"2026/3/5 0:00:00"});
  EXPECT_EQ(texts(86400), std::vector<std::string>{"2026/3/5 0:00:00"});
  EXPECT_TRUE(texts(86401).empty());
  auto hours = texts(3600);
  ASSERT_EQ(hours.size(), 24u);
  EXPECT_EQ(hours.back(), "2026/3/5 23:00:00");
  // The capture has to be open before the call, because a refused length is reported only through
  // the log and an empty list.
  eng::LogCapture cap;
  EXPECT_TRUE(texts(0).empty()) << "a slot length below 1 would never end";
  EXPECT_FALSE(cap.Entries().empty());
}

TEST_F(CommonTimeTest, SlotOfATime) {
  struct Case {
    DateTime time;
    int s;
    int slot;
    const char* begin;
    const char* end;
  };
  // The slot is the number of seconds since midnight divided by the length, rounded down. For
  // 13:30 that is 48600 / 21600, so slot 2, which begins at 2 * 21600 seconds, or 12:00. Unlike
  // the list of today's slots, this lookup also returns a last slot that runs into the next day.
  const Case cases[] = {
      {DateTime(2026, 3, 5, 13, 30, 0), 21600, 2, "2026/3/5 12:00:00", "2026/3/5 18:00:00"},
      {DateTime(2026, 3, 5, 0, 0, 0), 21600, 0, "2026/3/5 0:00:00", "2026/3/5 6:00:00"},
      {DateTime(2026, 3, 5, 23, 59, 59, 999), 86400, 0, "2026/3/5 0:00:00", "2026/3/6 0:00:00"},
      // A length that does not divide the day: the last slot ends after midnight.
      {DateTime(2026, 3, 5, 23, 0, 0), 50000, 1, "2026/3/5 13:53:20", "2026/3/6 3:46:40"},
  };
  for (const Case& c : cases) {
    MyDate mt;
    Common::Get时间分区(c.time, c.s, mt);
    EXPECT_EQ(mt.时间分区, c.slot) << c.time.ToString();
    EXPECT_EQ(mt.每隔时间, c.s);
    // Date holds the time that was asked about, not the start of its slot.
    EXPECT_EQ(mt.Date, c.time);
    EXPECT_EQ(mt.DateBegin.ToString(), c.begin);
    EXPECT_EQ(mt.DateEnd.ToString(), c.end);
  }
  MyDate untouched;
  // A marker other than 0, so that a refused call which still reset or filled the result would
  // show up.
  untouched.时间分区 = 9;
  Common::Get时间分区(DateTime(2026, 3, 5, 1, 0, 0), 0, untouched);
  EXPECT_EQ(untouched.时间分区, 9) << "a slot length below 1 is refused";
}

TEST_F(CommonTimeTest, DateTextsAndUnixSecondsParse) {
  struct Case {
    std::string text;
    // No value means that the text must be refused; the kind is then not looked at.
    std::optional<std::string> reading;
    DateTimeKind kind = DateTimeKind::Untagged;
  };
  // Either date separator works, the time or its seconds may be missing, and spaces around the
  // text are ignored. A text of digits alone is read as Unix seconds and gives the untagged UTC
  // reading, but zero and negative numbers are refused. So are days that do not exist, hour 24 and
  // anything left over after the time.
  const Case cases[] = {
      {"2026/3/5 10:00:00", "2026/3/5 10:00:00"},
      {"2026/12/31 23:59:59", "2026/12/31 23:59:59"},
      {"2026-03-05 10:07", "2026/3/5 10:07:00"},
      {"2026/3/5", "2026/3/5 0:00:00"},
      {" 2026/3/5 8:05:09 ", "2026/3/5 8:05:09"},
      {"2026-03-05T10:00:00.250Z", "2026/3/5 10:00:00", DateTimeKind::Utc},
      {"2024/2/29 1:00:00", "2024/2/29 1:00:00"},
      {"1767225600", "2026/1/1 0:00:00"},
      {"0", std::nullopt},
      {"-5", std::nullopt},
      {"", std::nullopt},
      {"明天", std::nullopt},
      {"2026/2/30 1:00:00", std::nullopt},
      {"2026/3/5 24:00:00", std::nullopt},
      {"2026/3/5 10:00:00 多余", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DateTime> d = Common::转时间(c.text);
    // Must be an ASSERT: past this point both sides hold a value or neither does, which makes
    // reading *c.reading below valid.
    ASSERT_EQ(d.has_value(), c.reading.has_value());
    if (!d) continue;
    EXPECT_EQ(d->ToString(), *c.reading);
    EXPECT_EQ(d->Kind(), c.kind);
  }
  // ToString leaves out the fraction, so the milliseconds need a check of their own.
  EXPECT_EQ(Common::转时间("2026-03-05T10:00:00.250Z")->Millisecond(), 250);
}

TEST_F(CommonTimeTest, WhatTheWritersWriteReadsBack) {
  // The device clock's text (as the records stamp dates) and Unix seconds as text.
  for (int hour : {0, 9, 23}) {
    // Hours 0 and 9 are written with one digit and 23 with two. At local hour 0 the UTC date is
    // still the day before, so a mixed-up offset would change the date as well.
    clock().SetLocal(2026, 11, 30, hour, 5, 7);
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> back = Common::转时间(now.ToString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ToString(), now.ToString());
    // The text carries no offset. The value read back is untagged and counts as local time, which
    // is what brings it back to the same Unix second.
    EXPECT_EQ(Common::To时间戳(*back), clock().UnixSeconds());
    const std::optional<DateTime> stamp = Common::转时间(std::to_string(clock().UnixSeconds()));
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(*stamp, Common::From时间戳(clock().UnixSeconds()));
    EXPECT_EQ(Common::转时间(eng::Context::Current().clock().Now().ToText())->ToString(), now.ToString());
  }
}

TEST_F(CommonTimeTest, UnreadableTextsFallBackToNow) {
  clock().SetLocal(2026, 7, 1, 12, 30, 0);
  EXPECT_EQ(Common::TO转时间("坏的").ToString(), "2026/7/1 12:30:00");
  // Unlike 转时间, this helper does not accept Unix seconds and treats them as unreadable.
  EXPECT_EQ(Common::TO转时间("1767225600").ToString(), "2026/7/1 12:30:00") << "only date texts are read";
  EXPECT_EQ(Common::TO转时间("2025/1/2 3:04:05").ToString(), "2025/1/2 3:04:05");
}

TEST_F(CommonTimeTest, DateArithmeticAndTheClocksType) {
  // February 2026 has 28 days, so two hours after 23:00 lie in March.
  const DateTime d(2026, 2, 28, 23, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(d.AddHours(2).ToString(), "2026/3/1 1:00:00");
  EXPECT_EQ((DateTime(2026, 3, 1) - DateTime(2026, 2, 28, 23, 0, 0)).TotalSeconds(), 3600.0);
  // A Saturday, the highest day number when Sunday counts as 0.
  EXPECT_EQ(d.DayOfWeek(), 6);
  const eng::LocalDateTime l = d.ToLocalDateTime();
  EXPECT_EQ(l.ToText(), "2026/2/28 23:00:00");
  EXPECT_EQ(l.utcOffsetSeconds, 8 * 3600);
  // Converting to the engine's type and back loses nothing that equality compares.
  EXPECT_EQ(DateTime(l), d);
  EXPECT_EQ(DateTime().ToString(), "1/1/1 0:00:00") << "an unset date-time reads as the minimum";
}

}  // namespace
