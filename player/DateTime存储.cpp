/*
 * Converts a DateTime to its stored text and back, and plugs the reader into the JSON library. The
 * reader walks the text with one index that ReadInt and Expect move forward, and accepts it only
 * when every character is used and the date really exists.
 */
#include "player/DateTime存储.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Context.h"

namespace {

// Takes exactly the given number of digits. On failure neither i nor out changes; on success i
// stands just past the last digit.
bool ReadInt(const std::string& s, size_t& i, size_t digits, int& out) {
  if (i + digits > s.size()) return false;
  int v = 0;
  for (size_t k = 0; k < digits; ++k) {
    const char c = s[i + k];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  i += digits;
  out = v;
  return true;
}

bool Expect(const std::string& s, size_t& i, char c) {
  if (i >= s.size() || s[i] != c) return false;
  ++i;
  return true;
}

}  // namespace

std::string DateTime存储文本(const DateTime& d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.Year(), d.Month(), d.Day(), d.Hour(), d.Minute(),
                d.Second());
  std::string out = buf;
  int64_t frac = d.ReadingTicks() % TimeSpan::TicksPerSecond;
  // The C++ remainder takes the sign of the dividend, so a negative reading is folded back into 0
  // up to one second.
  if (frac < 0) frac += TimeSpan::TicksPerSecond;
  if (frac != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
    // Half a second is printed as ".5000000" and trimmed to ".5". The loop cannot eat the whole
    // text, because a non-zero fraction has a non-zero digit.
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  if (d.Kind() == DateTimeKind::Utc) {
    out += "Z";
  } else if (d.Kind() == DateTimeKind::Local) {
    // The offset is the device's at the moment of writing. For -19800 seconds the sign is printed
    // apart and 19800 gives 05 and 30, so "-05:30".
    const int off = eng::Context::Current().clock().Now().utcOffsetSeconds;
    const int a = std::abs(off);
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 3600, (a / 60) % 60);
    out += buf;
  }
  return out;
}

std::optional<DateTime> 读DateTime存储文本(const std::string& s) {
  size_t i = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  if (!ReadInt(s, i, 4, y) || !Expect(s, i, '-') || !ReadInt(s, i, 2, mo) || !Expect(s, i, '-') ||
      !ReadInt(s, i, 2, d) || !Expect(s, i, 'T') || !ReadInt(s, i, 2, h) || !Expect(s, i, ':') ||
      !ReadInt(s, i, 2, mi) || !Expect(s, i, ':') || !ReadInt(s, i, 2, se))
    return std::nullopt;
  int64_t frac = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    int64_t scale = TimeSpan::TicksPerSecond;
    size_t n = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      // Each digit is worth a tenth of the one before. Digits after the seventh are read past but
      // add nothing, so ".12345678" counts as ".1234567".
      if (n < 7) {
        scale /= 10;
        frac += (s[i] - '0') * scale;
      }
      ++n;
      ++i;
    }
    if (n == 0) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Untagged;
  if (i < s.size()) {
    if (s[i] == 'Z') {
      kind = DateTimeKind::Utc;
      ++i;
    } else if (s[i] == '+' || s[i] == '-') {
      // The reading is kept as written; the offset only marks it local.
      ++i;
      int oh = 0, om = 0;
      if (!ReadInt(s, i, 2, oh) || !Expect(s, i, ':') || !ReadInt(s, i, 2, om)) return std::nullopt;
      kind = DateTimeKind::Local;
    }
  }
  // Text left over after the zone makes the whole value unreadable.
  if (i != s.size()) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  DateTime t(y, mo, d, h, mi, se, 0, kind);
  // The range check lets through days such as 2026-02-30; they are refused here if the built date
  // does not read back as the same day and month.
  if (t.Day() != d || t.Month() != mo) return std::nullopt;
  return t.AddTicks(frac);
}

void nlohmann::adl_serializer<DateTime>::from_json(const ::eng::Json& j, DateTime& d) {
  if (!j.is_string()) throw std::runtime_error("expected a date text");
  std::optional<DateTime> t = 读DateTime存储文本(j.get<std::string>());
  if (!t) throw std::runtime_error("unreadable date text");
  // Assigned only after both checks, so a failed read leaves d as it was.
  d = *t;
}
