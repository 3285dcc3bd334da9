/*
 * Splits web addresses into the parts a transport needs, encodes form bodies, and makes addresses
 * and forms fit for log lines. Parsing checks the whole text for spaces and control characters
 * first, then takes scheme, host, port and target from left to right and stops at the first
 * problem. The logging helpers share one test for names that carry secrets. All functions work on
 * their arguments alone and keep no state.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Fills the reason only if the caller wants one, so each check can call it without testing for
// null.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower on a negative char is undefined, and UTF-8 bytes
  // are negative where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ValidHost(std::string_view host, bool ipv6) {
  if (host.empty() || host.size() > 253) return false;
  for (char ch : host) {
    unsigned char c = static_cast<unsigned char>(ch);
    // A bracketed literal may hold dots for an embedded IPv4 part; "%" is refused, so zone
    // suffixes do not pass.
    bool ok = ipv6 ? (std::isxdigit(c) || c == ':' || c == '.') : (std::isalnum(c) || c == '-' || c == '.' || c == '_');
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url, std::string* error) {
  for (char ch : url) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) {
      Fail(error, "address contains a space or control character");
      return std::nullopt;
    }
  }
  UrlParts parts;
  size_t sep = url.find("://");
  if (sep == std::string_view::npos) {
    Fail(error, "address has no scheme");
    return std::nullopt;
  }
  parts.scheme = Lower(url.substr(0, sep));
  if (parts.scheme != "http" && parts.scheme != "https") {
    Fail(error, "unsupported scheme \"" + parts.scheme + "\"");
    return std::nullopt;
  }
  std::string_view rest = url.substr(sep + 3);
  size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  if (authority.find('@') != std::string_view::npos) {
    Fail(error, "user info in addresses is not supported");
    return std::nullopt;
  }
  std::string_view host = authority, port;
  bool ipv6 = false;
  // Brackets are handled first because the colons inside them are not port separators:
  // "[::1]:8080" gives host "::1" and port "8080". A bare "::1" would split at its first colon and
  // fail on the empty host.
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      Fail(error, "unterminated IPv6 address");
      return std::nullopt;
    }
    host = authority.substr(1, close - 1);
    ipv6 = true;
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        Fail(error, "malformed host");
        return std::nullopt;
      }
      port = after.substr(1);
    }
  } else if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!ValidHost(host, ipv6)) {
    Fail(error, "malformed host");
    return std::nullopt;
  }
  parts.host = std::string(host);
  parts.port = parts.scheme == "https" ? 443 : 80;
  // The second test catches "host:", where a colon is present but the port is empty; it is refused
  // instead of taking the default.
  if (!port.empty() || authority.ends_with(':')) {
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      Fail(error, "malformed port");
      return std::nullopt;
    }
    // At most five digits got here, so the value is 99999 at most and stoi cannot overflow.
    int p = std::stoi(std::string(port));
    if (p <= 0 || p > 65535) {
      Fail(error, "port out of range");
      return std::nullopt;
    }
    parts.port = p;
  }
  // The fragment never goes to the server.
  if (size_t hash = tail.find('#'); hash != std::string_view::npos) tail = tail.substr(0, hash);
  std::string target;
  // Runs after the fragment is cut, so "#top" alone becomes "/" and "?a=1" becomes "/?a=1".
  if (tail.empty() || tail.front() != '/') target = "/";
  for (char ch : tail) {
    unsigned char c = static_cast<unsigned char>(ch);
    // 汉 (E6 B1 89) becomes "%E6%B1%89". A "%" already in the address is copied as it is, so
    // escapes are not encoded twice.
    if (c >= 0x80) {
      target += '%';
      target += kHex[c >> 4];
      target += kHex[c & 15];
    } else {
      target += ch;
    }
  }
  parts.target = std::move(target);
  return parts;
}

std::string FormEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string EncodeForm(const FormFields& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    // Each pair adds at least "=", so an empty out means the first pair, even when names and
    // values are empty.
    if (!out.empty()) out += '&';
    out += FormEncode(name);
    out += '=';
    out += FormEncode(value);
  }
  return out;
}

bool IsSensitiveName(std::string_view name) {
  static const char* kParts[] = {"token", "code", "password", "passwd", "secret", "auth", "key", "session", "sign"};
  std::string lower = Lower(name);
  // Matching parts of names hides too much rather than too little: "keyboard" and "design" count
  // as well, through "key" and "sign".
  for (const char* p : kParts)
    if (lower.find(p) != std::string::npos) return true;
  return false;
}

std::string RedactUrl(std::string_view raw) {
  // A log line must stay one line, whatever the caller passed.
  std::string clean;
  for (char ch : raw) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      clean += '%';
      clean += kHex[c >> 4];
      clean += kHex[c & 15];
    } else {
      clean += ch;
    }
  }
  // The views below point into clean, so it must not change from here on.
  std::string_view url = clean;
  size_t q = url.find('?');
  if (q == std::string_view::npos) return clean;
  std::string out(url.substr(0, q + 1));
  std::string_view query = url.substr(q + 1);
  std::string_view fragment;
  if (size_t hash = query.find('#'); hash != std::string_view::npos) {
    fragment = query.substr(hash);
    query = query.substr(0, hash);
  }
  bool first = true;
  // "?token=abc&n=1#f" comes out as "?token=***&n=1#f". A pair without "=" has no value to hide
  // and is copied whole.
  while (true) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    if (!first) out += '&';
    first = false;
    size_t eq = pair.find('=');
    std::string_view name = pair.substr(0, eq);
    if (eq != std::string_view::npos && IsSensitiveName(name)) {
      out += name;
      out += "=***";
    } else {
      out += pair;
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  out += fragment;
  return out;
}

Json RedactedFormJson(const FormFields& form) {
  Json j = Json::object();
  // A JSON object holds a name once, so of repeated fields the log shows the last, though
  // EncodeForm sends them all.
  for (const auto& [name, value] : form) j[name] = IsSensitiveName(name) ? std::string("***") : value;
  return j;
}

}  // namespace eng
