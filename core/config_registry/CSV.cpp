/*
 * Does the text work of the CSV template that does not depend on the row type: reading a file
 * whole, cutting text into lines and cells, and converting numbers both ways. The parsers answer a
 * bad cell with an empty optional and log nothing, so the template can add the source and line
 * number first. Numbers go through from_chars and to_chars, which ignore the locale, so a table
 * reads the same on every machine.
 */
#include "core/config_registry/CSV.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace csv_detail {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With the error_code overload a filesystem failure does not throw; it ends as "no file", like a
  // directory or a missing path.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// n separators give n + 1 parts: "a,,b" becomes "a", "", "b", and empty text gives one empty part.
// Text ending in a newline therefore yields a last empty line, which SetContent skips.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

std::string RemoveChar(std::string_view s, char c) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s)
    if (ch != c) out += ch;
  return out;
}

namespace {
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

namespace {
// An optional leading '+' (a '-' is the number's own); none when nothing is left.
std::optional<std::string_view> Unsigned(std::string_view s) {
  s = Trim(s);
  // from_chars takes a '-' but refuses a '+', so the plus is dropped here. Without the second
  // check "+-5" would read as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}
}  // namespace

std::optional<long long> ParseInteger(std::string_view text) {
  auto s = Unsigned(text);
  if (!s) return std::nullopt;
  long long v = 0;
  auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  // The end test refuses leftovers such as "12a" or "1.5"; a value too large for long long arrives
  // as an error in ec.
  if (ec != std::errc() || end != s->data() + s->size()) return std::nullopt;
  return v;
}

std::optional<double> ParseNumber(std::string_view text) {
  auto s = Unsigned(text);
  if (!s) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != s->data() + s->size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string NumberText(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// Kept apart from the double overload so the shortest digits are chosen for a float: 0.1f gives
// "0.1", while widened to double it would give 0.10000000149011612.
std::string NumberText(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

void LogError(const std::string& text) { eng::Log::Error(text); }

}  // namespace csv_detail
