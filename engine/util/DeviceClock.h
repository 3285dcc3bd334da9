#pragma once

#include <cstdint>
#include <string>

namespace eng {

// A local calendar date-time with its offset from UTC.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 4;        // 0 = Sunday
  int utcOffsetSeconds = 0;

  bool SameDate(const LocalDateTime& o) const { return year == o.year && month == o.month && day == o.day; }
  // "yyyy/M/d H:mm:ss", the platform's default date-and-time text.
  std::string ToText() const;
};

// Converts Unix seconds to the local date-time at a fixed UTC offset.
LocalDateTime LocalFromUnix(int64_t unixSeconds, int utcOffsetSeconds, int millisecond = 0);
// Unix seconds of a local date-time at its UTC offset.
int64_t UnixFromLocal(const LocalDateTime& t);

// The device's clock. Day-based rules read it; tests swap in a manual one to
// move time forwards, backwards or across midnight.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual LocalDateTime Now() const = 0;
  virtual int64_t UnixSeconds() const = 0;
  virtual int64_t UnixMilliseconds() const = 0;
};

class SystemClock : public DeviceClock {
 public:
  LocalDateTime Now() const override;
  int64_t UnixSeconds() const override;
  int64_t UnixMilliseconds() const override;
};

class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(int64_t unixSeconds = 1767225600 /* 2026-01-01 00:00 UTC */, int utcOffsetSeconds = 8 * 3600)
      : unix_ms_(unixSeconds * 1000), offset_(utcOffsetSeconds) {}
  // Sets the local date-time (in the clock's zone).
  void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  void SetUnixSeconds(int64_t s) { unix_ms_ = s * 1000; }
  void Advance(double seconds) { unix_ms_ += static_cast<int64_t>(seconds * 1000.0); }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

  LocalDateTime Now() const override { return LocalFromUnix(UnixSeconds(), offset_, static_cast<int>(unix_ms_ % 1000)); }
  int64_t UnixSeconds() const override { return unix_ms_ / 1000; }
  int64_t UnixMilliseconds() const override { return unix_ms_; }

 private:
  int64_t unix_ms_;
  int offset_;
};

}  // namespace eng
