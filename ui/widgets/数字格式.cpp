/*
 * Writes a double as text by one of three routes: shortest fixed notation for an empty format, the
 * F and N forms, or a digit picture. The last two share 拆分, which rounds the magnitude and splits
 * it into digit strings, and 整数位, which groups them. The sign is added at the end, and only when a
 * nonzero figure remains: -0.001 with "F2" gives 0.00.
 */
#include "ui/widgets/数字格式.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The whole figures of a non-negative rounded value, grouped by thousands
// when asked.
std::string 整数位(const std::string& digits, bool group) {
  if (!group) return digits;
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes in where the figures left are a multiple of three: 1234567 gets one at i = 1
    // and i = 4.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

// |value| rounded to `decimals` places, halves away from zero, as whole
// figures and decimal figures.
void 拆分(double value, int decimals, std::string& whole, std::string& frac) {
  const double scale = std::pow(10.0, decimals);
  // Rounding the scaled number as one whole lets a carry reach the whole figures: 9.996 at 2
  // places becomes 1000, split into 10 and 00.
  const double r = std::round(std::fabs(value) * scale);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  std::string all = buf;
  // Pads so that at least one whole figure remains: 0.05 at 2 places is "5", then "005", split
  // into "0" and "05".
  if (static_cast<int>(all.size()) <= decimals) all.insert(0, static_cast<size_t>(decimals + 1) - all.size(), '0');
  whole = all.substr(0, all.size() - static_cast<size_t>(decimals));
  frac = all.substr(all.size() - static_cast<size_t>(decimals));
}

// Accepts F or N in either case, followed by digits alone; without digits it takes 2 places. On
// false the caller reads the format as a picture.
bool 标准格式(const std::string& f, char& kind, int& decimals) {
  if (f.empty() || !std::strchr("FfNn", f[0])) return false;
  for (size_t i = 1; i < f.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
  kind = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
  decimals = f.size() > 1 ? std::stoi(f.substr(1)) : 2;
  return decimals <= 20;
}

}  // namespace

std::string 格式化数字(double value, const std::string& format) {
  if (format.empty()) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    // to_chars writes no terminator, so the end comes from r.ptr.
    return std::string(buf, r.ptr);
  }
  char kind = 0;
  int decimals = 0;
  if (标准格式(format, kind, decimals)) {
    std::string whole, frac;
    拆分(value, decimals, whole, frac);
    std::string out = 整数位(whole, kind == 'N');
    if (decimals > 0) out += "." + frac;
    const bool zero = whole.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + out;
  }

  // A picture: the placeholders' span, with literal text before and after.
  const size_t first = format.find_first_of("0#");
  // Without a placeholder the format itself is returned and the value is not written.
  if (first == std::string::npos) return format;
  const size_t last = format.find_last_of("0#");
  std::string prefix = format.substr(0, first);
  const std::string body = format.substr(first, last - first + 1);
  std::string suffix = format.substr(last + 1);
  // Scaled before rounding, so the decimals apply to the percentage: 0.1234 with "0.0%" gives
  // 12.3%.
  if (prefix.find('%') != std::string::npos || suffix.find('%') != std::string::npos) value *= 100.0;

  const size_t point = body.find('.');
  const std::string intPart = body.substr(0, point);
  const std::string fracPart = point == std::string::npos ? std::string() : body.substr(point + 1);
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : intPart) minInt += c == '0';
  // "0.0#" gives minFrac 1 and maxFrac 2, so 1.5 is written 1.5 and 1.25 keeps both decimals.
  for (char c : fracPart) {
    if (c == '0') ++minFrac, ++maxFrac;
    if (c == '#') ++maxFrac;
  }
  const bool group = intPart.find(',') != std::string::npos;

  std::string whole, frac;
  拆分(value, maxFrac, whole, frac);
  // Leading zeros go down to the figures the picture always writes.
  size_t lead = whole.find_first_not_of('0');
  // With no 0 in the whole part nothing is left of a zero: 0.5 with "#.##" gives .5, while 7 with
  // "000" gives 007.
  whole = lead == std::string::npos ? std::string() : whole.substr(lead);
  if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
  // Optional decimals drop their trailing zeros.
  while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();

  const bool zero = whole.find_first_not_of('0') == std::string::npos && frac.find_first_not_of('0') == std::string::npos;
  std::string out = 整数位(whole, group);
  if (!frac.empty()) out += "." + frac;
  // The minus stands before the literal prefix: -5 with "x0" gives -x5.
  return (value < 0 && !zero ? "-" : "") + prefix + out + suffix;
}
