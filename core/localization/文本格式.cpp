/*
 * Scans translated texts for numbered placeholders and fills them in. Both public functions use
 * one parser, so they agree on what counts as a placeholder. Formatting goes once from left to
 * right and does not rescan inserted arguments, so braces inside an argument come out unchanged.
 */
#include "core/localization/文本格式.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "engine/log/Log.h"

namespace ZanvLocalization {

namespace {

// The placeholder that starts at `open` ("{"): its end and parts; false
// when the braces hold no placeholder.
bool 读占位(const std::string& s, size_t open, size_t& close, int& index, int& align) {
  size_t i = open + 1;
  size_t start = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At most six digits here, and four in the alignment below, keep atoi within the range of int.
  if (i == start || i - start > 6) return false;
  index = std::atoi(s.substr(start, i - start).c_str());
  align = 0;
  if (i < s.size() && s[i] == ',') {
    size_t j = i + 1;
    if (j < s.size() && s[j] == '-') ++j;
    size_t digits = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == digits || j - digits > 4) return false;
    align = std::atoi(s.substr(i + 1, j - i - 1).c_str());
    i = j;
  }
  // The format part is skipped up to the next brace; if that is an opening one, the check below
  // rejects the placeholder.
  if (i < s.size() && s[i] == ':') {
    while (i < s.size() && s[i] != '}' && s[i] != '{') ++i;
  }
  if (i >= s.size() || s[i] != '}') return false;
  close = i;
  return true;
}

// Characters of a UTF-8 text, for padding by alignment.
size_t 字数(const std::string& s) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "中a" has 4 bytes but
  // counts as 2.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string 格式化文本(const std::string& 格式, const std::vector<std::string>& 参数) {
  std::string out;
  // A set, so the same problem repeated in one text is warned about once per call.
  std::set<std::string> problems;
  for (size_t i = 0; i < 格式.size();) {
    const char c = 格式[i];
    // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" and takes no
    // argument.
    if (c == '{' && i + 1 < 格式.size() && 格式[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < 格式.size() && 格式[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t close = 0;
      int index = 0, align = 0;
      if (读占位(格式, i, close, index, align) && index >= 0 && static_cast<size_t>(index) < 参数.size()) {
        std::string v = 参数[static_cast<size_t>(index)];
        const size_t width = static_cast<size_t>(std::abs(align));
        const size_t n = 字数(v);
        if (n < width) {
          const std::string pad(width - n, ' ');
          // Positive alignment pads in front: "ab" under {0,5} gets three spaces before it, under
          // {0,-5} three after it.
          v = align > 0 ? pad + v : v + pad;
        }
        out += v;
        i = close + 1;
        continue;
      }
      const size_t end = 格式.find('}', i);
      problems.insert(格式.substr(i, end == std::string::npos ? 1 : end - i + 1));
    } else if (c == '}') {
      problems.insert("}");
    }
    out += c;
    ++i;
  }
  for (const auto& p : problems)
    eng::Log::Warning("文本参数不匹配: \"" + 格式 + "\" 的 " + p + " 没有对应的参数 (共 " + std::to_string(参数.size()) +
                      " 个)");
  return out;
}

std::vector<int> 占位符(const std::string& 文本) {
  std::set<int> found;
  for (size_t i = 0; i < 文本.size(); ++i) {
    if (文本[i] != '{') continue;
    if (i + 1 < 文本.size() && 文本[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t close = 0;
    int index = 0, align = 0;
    if (读占位(文本, i, close, index, align)) {
      found.insert(index);
      i = close;
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace ZanvLocalization
