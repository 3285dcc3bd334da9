/*
 * Blanks secret values in JSON texts and shortens texts for log lines. Text that parses is walked
 * as a tree by RedactNode, which also opens strings that hold JSON; text that does not parse goes
 * through ScanRedact, which looks for key and value pairs character by character. Both ask
 * IsSecretKey which keys to hide, so a new secret key needs adding only there. Nothing is shared
 * between calls.
 */
#include "engine/host/Redact.h"

#include <cctype>
#include <initializer_list>

namespace eng {

namespace {

// Secrets nest only so deep in any payload we read; deeper is left alone
// rather than recursing without bound.
constexpr int kMaxDepth = 64;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
  // bytes of UTF-8 text can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A cheap test on the first non-blank character, so that plain strings are not sent to the parser.
bool LooksLikeJson(std::string_view s) {
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return c == '{' || c == '[';
  }
  return false;
}

bool IsKeyChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Declared early because RedactNode falls back on it for embedded strings that do not parse.
std::string ScanRedact(std::string_view text);

// keepStatus: the top-level "code" is a reply's status, not a secret.
bool RedactNode(Json& j, int depth, bool keepStatus = false) {
  // Depth also grows when a string is opened as JSON, so the limit covers texts nested in texts.
  if (depth > kMaxDepth) return false;
  bool changed = false;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool status = keepStatus && depth == 0 && Lower(it.key()) == "code";
      if (!status && IsSecretKey(it.key())) {
        // Null, empty and already blanked values do not count as a change, which lets the callers
        // return the original text untouched.
        bool blank = it->is_null() || (it->is_string() && (it->get_ref<const std::string&>().empty() ||
                                                           it->get_ref<const std::string&>() == kRedacted));
        if (!blank) {
          *it = kRedacted;
          changed = true;
        }
      } else {
        // The recursive call stands before "|| changed" on purpose: the other way round, the first
        // change would short-circuit and leave the later siblings unvisited.
        changed = RedactNode(*it, depth + 1) || changed;
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) changed = RedactNode(e, depth + 1) || changed;
  } else if (j.is_string()) {
    // Bridges often pass JSON inside a JSON string.
    const std::string& s = j.get_ref<const std::string&>();
    if (!LooksLikeJson(s)) return false;
    if (auto inner = ParseJson(s)) {
      if (RedactNode(*inner, depth + 1)) {
        j = DumpJson(*inner);
        return true;
      }
      return false;
    }
    std::string scanned = ScanRedact(s);
    if (scanned != s) {
      j = std::move(scanned);
      return true;
    }
  }
  return changed;
}

// End of a quoted value starting after its opening quote: the index after the
// closing quote, or the end of the text.
size_t SkipQuoted(std::string_view t, size_t i) {
  while (i < t.size()) {
    if (t[i] == '\\') {
      // Skips the escaped character too, so \" does not end the value. This may step past the end
      // of a cut text, hence the return of t.size() below.
      i += 2;
    } else if (t[i] == '"') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return t.size();
}

// End of a bracketed value starting at its opening bracket (strings skipped).
size_t SkipBracketed(std::string_view t, size_t i) {
  // Both bracket kinds share one count. In [1,{"a":"}"}] the brace inside the string is skipped,
  // and the count goes 1, 2, 1, 0, ending at the last bracket. An unclosed value runs to the end
  // of the text.
  int depth = 0;
  while (i < t.size()) {
    char c = t[i];
    if (c == '"') {
      i = SkipQuoted(t, i + 1);
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') {
      if (--depth == 0) return i + 1;
    }
    ++i;
  }
  return t.size();
}

// For text that does not parse: finds "key": value pairs (also escaped ones,
// \"key\":\"value\") and blanks the values of secret keys.
std::string ScanRedact(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] != '"') {
      out += t[i++];
      continue;
    }
    size_t k = i + 1;
    size_t j = k;
    while (j < t.size() && IsKeyChar(t[j])) ++j;
    std::string_view key = t.substr(k, j - k);
    size_t m = j;
    bool escaped = m < t.size() && t[m] == '\\';
    if (escaped) ++m;
    // Not a key followed by a closing quote: only the opening quote is copied, and the scan goes
    // on right behind it.
    if (key.empty() || m >= t.size() || t[m] != '"') {
      out += t[i++];
      continue;
    }
    ++m;
    while (m < t.size() && IsSpace(t[m])) ++m;
    if (m >= t.size() || t[m] != ':' || !IsSecretKey(key)) {
      // Copies up to but not including the closing quote, so that this quote is looked at again as
      // a possible opening one.
      out.append(t.substr(i, j - i));
      i = j;
      continue;
    }
    ++m;
    while (m < t.size() && IsSpace(t[m])) ++m;
    out.append(t.substr(i, m - i));
    size_t end;
    // An escaped value keeps its escaped quotes: \"token\":\"abc\" becomes \"token\":\"***\". If
    // the closing quote was cut off, the rest of the text is replaced.
    if (m + 1 < t.size() && t[m] == '\\' && t[m + 1] == '"') {
      size_t close = t.find("\\\"", m + 2);
      end = close == std::string_view::npos ? t.size() : close + 2;
      out += "\\\"";
      out += kRedacted;
      out += "\\\"";
      i = end;
      continue;
    }
    if (m < t.size() && t[m] == '"') {
      end = SkipQuoted(t, m + 1);
    } else if (m < t.size() && (t[m] == '{' || t[m] == '[')) {
      end = SkipBracketed(t, m);
    } else {
      // A bare value ends at a comma, closing bracket or blank: {"code":123} becomes
      // {"code":"***"}.
      end = m;
      while (end < t.size() && t[end] != ',' && t[end] != '}' && t[end] != ']' && !IsSpace(t[end])) ++end;
    }
    // Text cut off right after the colon has no value, so nothing is put in.
    if (end > m) {
      out += '"';
      out += kRedacted;
      out += '"';
    }
    i = end;
  }
  return out;
}

}  // namespace

bool IsSecretKey(std::string_view key) {
  if (key.empty()) return false;
  std::string k = Lower(key);
  if (k == "code" || k == "auth_code" || k == "authcode" || EndsWith(k, "token") || EndsWith(k, "password") ||
      EndsWith(k, "passwd") || EndsWith(k, "secret"))
    return true;
  // Advertising ids identify the device's owner across apps.
  for (const char* id : {"adid", "googleadid", "androidadid", "advertisingid", "gaid", "oaid", "idfa"})
    if (k == id) return true;
  return false;
}

bool RedactJson(Json& j) { return RedactNode(j, 0); }

std::string RedactJsonText(std::string_view text) {
  if (auto j = ParseJson(text)) {
    if (RedactJson(*j)) return DumpJson(*j);
    return std::string(text);
  }
  return ScanRedact(text);
}

std::string RedactReplyText(std::string_view text) {
  if (auto j = ParseJson(text)) {
    // keepStatus is not handed down by the recursion, so it spares the top-level "code" alone.
    if (RedactNode(*j, 0, true)) return DumpJson(*j);
    return std::string(text);
  }
  return ScanRedact(text);
}

std::string DescribeParseError(std::string_view why) {
  // Drops the quoted input first, then the bracketed prefix: "[x] bad value; last read: 'ab'"
  // becomes "bad value".
  if (size_t quoted = why.find("; last read"); quoted != std::string_view::npos) why = why.substr(0, quoted);
  if (!why.empty() && why.front() == '[') {
    if (size_t end = why.find("] "); end != std::string_view::npos) why = why.substr(end + 2);
  }
  return std::string(why);
}

std::string TruncateForLog(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Steps back over continuation bytes to the start of a character. With two three-byte characters
  // and maxBytes 4, byte 4 is a continuation and byte 3 a start, so one whole character stays. The
  // size note is added on top of maxBytes.
  size_t cut = maxBytes;
  // Never split a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…(" + std::to_string(text.size()) + " 字节)";
}

}  // namespace eng
