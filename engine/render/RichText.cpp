/*
 * Splits tagged text into coloured runs in a single pass. ParseRichText() collects plain
 * characters in a buffer and keeps the open colours on a stack; each recognised tag first flushes
 * the buffer under the colour in force so far, then changes the stack.
 */
#include "engine/render/RichText.h"

#include <cctype>

#include "engine/render/ColorUtil.h"

namespace eng {

namespace {

// `word` must be lower case, since only `s` is folded. `at` must not exceed s.size(), or the
// unsigned subtraction wraps.
bool StartsWithNoCase(std::string_view s, size_t at, std::string_view word) {
  if (s.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) return false;
  return true;
}

void SkipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

// At s[at] == '<': an opening colour tag; on success `end` is one past '>'.
bool MatchOpen(std::string_view s, size_t at, Color& color, size_t& end) {
  size_t i = at + 1;
  if (!StartsWithNoCase(s, i, "color")) return false;
  i += 5;
  SkipSpaces(s, i);
  if (i >= s.size() || s[i] != '=') return false;
  ++i;
  SkipSpaces(s, i);
  char quote = 0;
  if (i < s.size() && (s[i] == '"' || s[i] == '\'')) quote = s[i++];
  size_t start = i;
  while (i < s.size() && s[i] != '>' && (quote ? s[i] != quote : (s[i] != ' ' && s[i] != '\t'))) ++i;
  // A bare value ends at a blank or '>', a quoted one at its own quote mark; neither runs past
  // '>'.
  std::string_view value = s.substr(start, i - start);
  if (quote) {
    if (i >= s.size() || s[i] != quote) return false;
    ++i;
  }
  SkipSpaces(s, i);
  if (i >= s.size() || s[i] != '>') return false;
  if (!ParseHtmlColor(value, color)) return false;
  end = i + 1;
  return true;
}

bool MatchClose(std::string_view s, size_t at, size_t& end) {
  size_t i = at + 1;
  if (i >= s.size() || s[i] != '/') return false;
  ++i;
  if (!StartsWithNoCase(s, i, "color")) return false;
  i += 5;
  SkipSpaces(s, i);
  if (i >= s.size() || s[i] != '>') return false;
  end = i + 1;
  return true;
}

}  // namespace

std::vector<RichRun> ParseRichText(std::string_view text) {
  std::vector<RichRun> runs;
  std::vector<Color> stack;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    bool has = !stack.empty();
    Color c = has ? stack.back() : Color{};
    // Merging here joins text around an empty tag pair: in x<color=#FF0000></color>y nothing is
    // pending at the closing tag, so y is appended to the uncoloured x, giving one run xy.
    if (!runs.empty() && runs.back().hasColor == has && (!has || runs.back().color == c)) {
      runs.back().text += pending;
    } else {
      runs.push_back({std::move(pending), has, c});
    }
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      Color c;
      size_t end = 0;
      if (MatchOpen(text, i, c, end)) {
        flush();
        stack.push_back(c);
        i = end;
        continue;
      }
      if (MatchClose(text, i, end)) {
        flush();
        if (!stack.empty()) stack.pop_back();
        i = end;
        continue;
      }
    }
    // A '<' that opens no valid tag is kept, and the scan moves on by one character, so a real tag
    // right behind it is still found.
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const RichRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace eng
