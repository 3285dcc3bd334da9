/*
 * Converts between date values, counts of seconds and text, and cuts days into slots of a fixed
 * length. Text is read by a strict scanner that fills the fields one by one and checks their
 * ranges at the end; 转时间 then tries a plain number of seconds. A date carries a kind tag, set to
 * Utc by a trailing 'Z', which decides whether To时间戳 takes off the device's offset. The day's
 * slots and the countdown take the present time from M0::GameClock.
 */
#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/common/Common.h"
#include "core/game_clock/GameClock.h"

namespace {

int DeviceOffset() { return eng::Context::Current().clock().Now().utcOffsetSeconds; }

// Reads a run of digits at s[i]; false when there is none.
bool Digits(const std::string& s, size_t& i, int& out, size_t maxLen = 9) {
  size_t start = i;
  long long v = 0;
  // At the default limit of nine digits the value stays below one billion, so the cast to int
  // loses nothing. i is left on the first character not read.
  while (i < s.size() && i - start < maxLen && std::isdigit(static_cast<unsigned char>(s[i]))) {
    v = v * 10 + (s[i] - '0');
    ++i;
  }
  if (i == start) return false;
  out = static_cast<int>(v);
  return true;
}

bool DaysInMonthOk(int y, int m, int d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table. For leap years, 1900 fails and 2000 passes
  // by the 400 rule.
  if (m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Date texts the game writes and the usual machine forms:
// y/M/d[ H:mm[:ss[.fff]]], y-M-d with a space or 'T', an optional 'Z' (UTC).
std::optional<DateTime> ParseDateText(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const std::string s = text.substr(b, e - b);
  size_t i = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
  if (!Digits(s, i, y, 4) || i >= s.size()) return std::nullopt;
  const char sep = s[i];
  if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
  ++i;
  // The second separator must match the first, so 2024/5-1 is refused.
  if (!Digits(s, i, mo, 2) || i >= s.size() || s[i] != sep) return std::nullopt;
  ++i;
  if (!Digits(s, i, d, 2)) return std::nullopt;
  DateTimeKind kind = DateTimeKind::Untagged;
  if (i < s.size()) {
    if (s[i] != ' ' && s[i] != 'T') return std::nullopt;
    while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
    if (!Digits(s, i, h, 2) || i >= s.size() || s[i] != ':') return std::nullopt;
    ++i;
    if (!Digits(s, i, mi, 2)) return std::nullopt;
    if (i < s.size() && s[i] == ':') {
      ++i;
      if (!Digits(s, i, se, 2)) return std::nullopt;
      if (i < s.size() && s[i] == '.') {
        ++i;
        size_t start = i;
        int frac = 0;
        if (!Digits(s, i, frac, 9)) return std::nullopt;
        // Milliseconds from however many fraction digits there are.
        std::string digits = s.substr(start, i - start) + "000";
        // The added zeros make .5 into "5000" and so 500 ms, while .123456 is cut to 123.
        ms = std::stoi(digits.substr(0, 3));
      }
    }
    if (i < s.size() && s[i] == 'Z') {
      kind = DateTimeKind::Utc;
      ++i;
    }
    if (i != s.size()) return std::nullopt;
  }
  // The scan checks only the shape, so 2023/2/29 or 24:00 gets this far and is refused here.
  if (y < 1 || !DaysInMonthOk(y, mo, d) || h > 23 || mi > 59 || se > 59) return std::nullopt;
  return DateTime(y, mo, d, h, mi, se, ms, kind);
}

std::optional<int64_t> WholeNumber(const std::string& s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole text: trailing characters, a leading space or a plus sign are
  // refused, and overflow comes back through ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// A number by a pattern of zeros: padded to at least that many digits.
std::string Pad(int v, const std::string& pattern) {
  const int width = static_cast<int>(std::count(pattern.begin(), pattern.end(), '0'));
  // Widened before negating, since the lowest int has no positive counterpart. The sign is added
  // after padding, so -5 by "00" gives "-05".
  std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

}  // namespace

int64_t Common::To时间戳(const DateTime& dateTime) {
  // A reading not tagged Utc is taken as device-local: at UTC+8, 28800 seconds come off.
  const int offset = dateTime.Kind() == DateTimeKind::Utc ? 0 : DeviceOffset();
  // Truncated toward zero, as a total of seconds is.
  return (dateTime.ReadingTicks() - offset * TimeSpan::TicksPerSecond) / TimeSpan::TicksPerSecond;
}

DateTime Common::From时间戳(int64_t lon) {
  return DateTime::FromReadingTicks(lon * TimeSpan::TicksPerSecond, DateTimeKind::Untagged);
}

DateTime Common::的今天(const DateTime& d) { return d.Date().WithKind(DateTimeKind::Untagged); }

DateTime Common::这一周周一(const DateTime& d) {
  const int wd = d.DayOfWeek();
  // Sunday is day 0 but closes the week, so it goes back six days; Wednesday, day 3, goes back
  // two.
  const int shift = wd == 0 ? -6 : 1 - wd;
  return d.AddDays(shift).Date();
}

std::vector<DateTime> Common::今天分区间(int s) {
  std::vector<DateTime> out;
  if (s < 1) {
    eng::Log::Error("今天分区间: 分区长度必须大于0，收到 " + std::to_string(s));
    return out;
  }
  const DateTime midnight = 的今天(DateTime(M0::GameClock().GetNow()));
  int offset = 0;
  // Lists only slots that fit whole into 86400 seconds: 3600 gives 24 starts, while 50000 gives
  // one and drops the rest of the day.
  for (int a = 86400; a >= s; a -= s) {
    out.push_back(midnight.AddSeconds(offset));
    offset += s;
  }
  return out;
}

void Common::Get时间分区(const DateTime& time, int s, MyDate& mt) {
  if (s < 1) {
    eng::Log::Error("Get时间分区: 分区长度必须大于0，收到 " + std::to_string(s));
    return;
  }
  const DateTime midnight = 的今天(time);
  const double seconds = (time - midnight).TotalSeconds();
  // Slots count from 0 at midnight: 3:25 is 12300 seconds, and with 3600 per slot that is 3.4, so
  // slot 3 from 3:00 to 4:00.
  const int b = static_cast<int>(seconds / s);
  mt.Date = time;
  mt.DateBegin = midnight.AddSeconds(static_cast<double>(s) * b);
  mt.DateEnd = midnight.AddSeconds(static_cast<double>(s) * (b + 1));
  mt.时间分区 = b;
  mt.每隔时间 = s;
}

std::optional<DateTime> Common::转时间(const std::string& s) {
  if (auto d = ParseDateText(s)) return d;
  // Bare digits such as 1700000000 fail as a date for want of a separator after four digits, then
  // pass here as seconds. Zero and negative numbers are refused.
  if (auto v = WholeNumber(s); v && *v > 0) return From时间戳(*v);
  return std::nullopt;
}

DateTime Common::TO转时间(const std::string& s) {
  if (auto d = ParseDateText(s)) return *d;
  // Unreadable text becomes the current time, which the caller cannot tell from a parsed date; 转时间
  // reports the failure instead.
  return DateTime::Now();
}

std::string Common::今天倒计时() {
  M0::GameClock clock;
  return MToString(DateTime(clock.Get明天()) - DateTime(clock.GetNow()), "00:00:00");
}

std::string Common::MToString(const TimeSpan& span, const std::string& key) {
  if (key.find(':') == std::string::npos) return span.ToString();
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t c = key.find(':', start);
    parts.push_back(key.substr(start, c == std::string::npos ? std::string::npos : c - start));
    if (c == std::string::npos) break;
    start = c + 1;
  }
  const size_t n = parts.size();
  // Parts are matched from the right, so "00:00" gives minutes and seconds, and parts before the
  // third from the end are ignored.
  std::string out = Pad(span.Seconds(), parts[n - 1]);
  if (n >= 2) out = Pad(span.Minutes(), parts[n - 2]) + ":" + out;
  if (n >= 3) out = Pad(span.Hours(), parts[n - 3]) + ":" + out;
  return out;
}

std::string Common::转中文(int64_t num) {
  if (num < 0) return "请输入正整数";
  if (num == 0) return "零";
  static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* const kUnits[] = {"", "十", "百", "千"};
  static const char* const kGroups[] = {"", "万", "亿", "万亿"};
  const std::string digits = std::to_string(num);
  const int L = static_cast<int>(digits.size());
  // Sixteen digits make four groups, as many as kGroups holds; a seventeenth would index past its
  // end.
  if (L > 16) {
    eng::Log::Error("转中文: 超出万亿范围 " + digits);
    return {};
  }
  std::string out;
  for (int i = 0; i < L; ++i) {
    const int d = digits[static_cast<size_t>(i)] - '0';
    const int r = L - i - 1;
    if (d != 0) {
      out += kDigits[d];
      out += kUnits[r % 4];
    } else if (i != L - 1 && digits[static_cast<size_t>(i) + 1] != '0') {
      out += "零";
    }
    if (r > 0 && r % 4 == 0) {
      const int from = std::max(0, i - 3);
      // A group whose four digits are all zero gets no group word, so 100000000 is 一亿 with no 万
      // after it.
      if (digits.substr(static_cast<size_t>(from), static_cast<size_t>(i - from + 1)) != "0000")
        out += kGroups[r / 4];
    }
  }
  static const std::string kTen = "一十";
  // Only a leading 一十 is shortened: 12 becomes 十二, while 110 stays 一百一十. The erase counts bytes,
  // hence the size of the character's string.
  if (out.compare(0, kTen.size(), kTen) == 0) out.erase(0, std::string("一").size());
  return out;
}
