/*
 * Turns tick counts into calendar fields and text, and back again. A date-time is held as a
 * reading, the ticks since 1970-01-01 00:00 on its own clock face, so the getters and the text go
 * through one conversion at offset 0 and ignore the tag. The tag matters only when a reading is
 * handed back as the device clock's type, where it picks the offset.
 */
#include "core/common/DateTime.h"

#include <cstdio>

#include "engine/core/Context.h"

namespace {

// Rounds toward minus infinity where C++ division truncates toward zero: -1 by 10 gives -1, not 0.
// Readings before 1970 are negative and depend on this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Calendar fields of a reading (whole seconds since 1970-01-01 00:00 of it).
eng::LocalDateTime Fields(int64_t ticks) {
  const int64_t secs = FloorDiv(ticks, TimeSpan::TicksPerSecond);
  // The floor above keeps this in 0..999: tick -1 gives secs -1 and ms 999, the last millisecond
  // of 1969.
  const int ms = static_cast<int>((ticks - secs * TimeSpan::TicksPerSecond) / TimeSpan::TicksPerMillisecond);
  return eng::LocalFromUnix(secs, 0, ms);
}

int DeviceOffset() { return eng::Context::Current().clock().Now().utcOffsetSeconds; }

}  // namespace

std::string TimeSpan::ToString() const {
  // The magnitude is split on its own so that the minimum span does not overflow on negation.
  const bool negative = ticks_ < 0;
  const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = t / TicksPerDay;
  const unsigned hours = static_cast<unsigned>((t / TicksPerHour) % 24);
  const unsigned minutes = static_cast<unsigned>((t / TicksPerMinute) % 60);
  const unsigned seconds = static_cast<unsigned>((t / TicksPerSecond) % 60);
  const unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);
  std::string out = negative ? "-" : "";
  char buf[64];
  if (days > 0) {
    std::snprintf(buf, sizeof buf, "%llu.", static_cast<unsigned long long>(days));
    out += buf;
  }
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", hours, minutes, seconds);
  out += buf;
  if (fraction > 0) {
    // Seven digits hold one tick exactly: half a second is 5,000,000 ticks and prints as
    // ".5000000".
    std::snprintf(buf, sizeof buf, ".%07u", fraction);
    out += buf;
  }
  return out;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  eng::LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.utcOffsetSeconds = 0;
  const int64_t midnight = eng::UnixFromLocal(t);
  // Time parts are added as plain ticks, so hour 24 lands on the next day's midnight.
  ticks_ = midnight * TimeSpan::TicksPerSecond + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime::DateTime(const eng::LocalDateTime& t)
    : DateTime(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond, DateTimeKind::Local) {}

DateTime DateTime::Now() { return DateTime(eng::Context::Current().clock().Now()); }

int DateTime::Year() const { return Fields(ticks_).year; }
int DateTime::Month() const { return Fields(ticks_).month; }
int DateTime::Day() const { return Fields(ticks_).day; }
int DateTime::Hour() const { return Fields(ticks_).hour; }
int DateTime::Minute() const { return Fields(ticks_).minute; }
int DateTime::Second() const { return Fields(ticks_).second; }
int DateTime::Millisecond() const { return Fields(ticks_).millisecond; }
int DateTime::DayOfWeek() const { return Fields(ticks_).dayOfWeek; }

DateTime DateTime::Date() const {
  // Flooring picks the midnight at or before the reading, also before 1970, which keeps TimeOfDay
  // from going negative.
  return DateTime(FloorDiv(ticks_, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ - Date().ticks_); }

std::string DateTime::ToString() const { return Fields(ticks_).ToText(); }

eng::LocalDateTime DateTime::ToLocalDateTime() const {
  // Untagged readings count as local. The offset is the device's present one, whatever date the
  // reading holds.
  const int offset = kind_ == DateTimeKind::Utc ? 0 : DeviceOffset();
  eng::LocalDateTime f = Fields(ticks_);
  // Subtracting the offset turns the reading into an instant, and converting back with the same
  // offset restores its fields: 08:00 at 28800 passes through 00:00 UTC.
  eng::LocalDateTime out = eng::LocalFromUnix(eng::UnixFromLocal(f) - offset, offset, f.millisecond);
  return out;
}
