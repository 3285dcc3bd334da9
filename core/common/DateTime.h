#pragma once

#include <cstdint>
#include <string>

#include "engine/util/DeviceClock.h"

// A calendar reading with a time of day, tagged local, UTC or untagged, and
// a signed duration: the date-time values the game's stored dates, slots and
// countdowns work with. Both count 100-nanosecond ticks, so fractions of a
// second survive arithmetic and the span text can show them.

enum class DateTimeKind { Untagged, Utc, Local };

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
               milliseconds * TicksPerMillisecond) {}

  static TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * TicksPerSecond)); }
  static TimeSpan FromMilliseconds(double ms) { return TimeSpan(static_cast<int64_t>(ms * TicksPerMillisecond)); }
  static TimeSpan FromMinutes(double m) { return TimeSpan(static_cast<int64_t>(m * TicksPerMinute)); }
  static TimeSpan FromHours(double h) { return TimeSpan(static_cast<int64_t>(h * TicksPerHour)); }
  static TimeSpan FromDays(double d) { return TimeSpan(static_cast<int64_t>(d * TicksPerDay)); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components, each carrying the span's sign (C-style truncation).
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]": days only when there is at least one, the
  // fraction only when there is one.
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  // 0001-01-01 00:00:00, untagged, as an unset date-time reads.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Untagged);
  // The device clock's reading, tagged local.
  DateTime(const eng::LocalDateTime& t);  // NOLINT: the clock's values convert freely

  // The device's local time now.
  static DateTime Now();
  // Ticks counted from 1970-01-01 00:00:00 of the reading (not an instant).
  static constexpr DateTime FromReadingTicks(int64_t ticks, DateTimeKind kind) { return DateTime(ticks, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 = Sunday … 6 = Saturday.
  int DayOfWeek() const;
  constexpr DateTimeKind Kind() const { return kind_; }
  constexpr int64_t ReadingTicks() const { return ticks_; }

  // The same date at 00:00:00, the tag kept.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;
  DateTime WithKind(DateTimeKind k) const { return DateTime(ticks_, k); }

  DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
  DateTime AddMilliseconds(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerMillisecond)); }
  DateTime AddSeconds(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerSecond)); }
  DateTime AddMinutes(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerMinute)); }
  DateTime AddHours(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerHour)); }
  DateTime AddDays(double v) const { return AddTicks(static_cast<int64_t>(v * TimeSpan::TicksPerDay)); }

  DateTime operator+(TimeSpan s) const { return AddTicks(s.Ticks()); }
  DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  // Readings compare as they read, whatever their tags.
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

  // "yyyy/M/d H:mm:ss", the platform's default date-and-time text.
  std::string ToString() const;
  // The reading as the device clock's type (UTC readings at offset 0,
  // others at the device's offset).
  eng::LocalDateTime ToLocalDateTime() const;

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  static constexpr int64_t kMinTicks = -62135596800LL * TimeSpan::TicksPerSecond;  // 0001-01-01
  int64_t ticks_ = kMinTicks;
  DateTimeKind kind_ = DateTimeKind::Untagged;
};
