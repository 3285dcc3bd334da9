/*
 * Converts between Unix seconds and local calendar fields through a count of days since 1970, with
 * the UTC offset as a plain number of seconds. Both clocks build their local time with
 * LocalFromUnix; ManualClock::SetLocal goes the other way through UnixFromLocal.
 */
#include "engine/util/DeviceClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so a leap day falls at the year's end. 1970-01-01 becomes year
  // 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds towards minus infinity where plain division rounds towards zero: FloorDiv(-1, 86400) is
// -1, so the second before 1970 falls on the previous day at 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string LocalDateTime::ToText() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

LocalDateTime LocalFromUnix(int64_t unixSeconds, int utcOffsetSeconds, int millisecond) {
  int64_t local = unixSeconds + utcOffsetSeconds;
  int64_t days = FloorDiv(local, 86400);
  int64_t secs = local - days * 86400;
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>((secs / 60) % 60);
  t.second = static_cast<int>(secs % 60);
  t.millisecond = millisecond;
  // The remainder can be -6..6; adding 11 keeps it positive. Day 0 gives 4, day -1 gives 3.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.utcOffsetSeconds = utcOffsetSeconds;
  return t;
}

int64_t UnixFromLocal(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second -
         t.utcOffsetSeconds;
}

LocalDateTime SystemClock::Now() const {
  // One reading supplies both seconds and milliseconds, so they belong to the same instant.
  // localtime_r is used just for the offset in force then.
  int64_t ms = UnixMilliseconds();
  std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  localtime_r(&s, &tm);
  return LocalFromUnix(ms / 1000, static_cast<int>(tm.tm_gmtoff), static_cast<int>(ms % 1000));
}

int64_t SystemClock::UnixSeconds() const { return UnixMilliseconds() / 1000; }

int64_t SystemClock::UnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::SetLocal(int year, int month, int day, int hour, int minute, int second) {
  LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  // The offset must be set before the conversion; a later SetUtcOffset keeps the instant and
  // shifts the local time.
  t.utcOffsetSeconds = offset_;
  unix_ms_ = UnixFromLocal(t) * 1000;
}

}  // namespace eng
