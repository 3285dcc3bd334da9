#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace eng {

// Ordered name/value pairs: form fields and request headers keep the order
// the caller gave, as servers and request keys see it.
using FormFields = std::vector<std::pair<std::string, std::string>>;
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// An absolute http or https address split for the transport.
struct UrlParts {
  std::string scheme;  // "http" or "https"
  std::string host;    // without the brackets of an IPv6 literal
  int port = 0;        // the scheme's default when the address names none
  std::string target;  // path and query, percent-encoded, at least "/"
};

// Fails (with a reason) on other schemes, a missing or malformed host or
// port, user info, and control characters or spaces anywhere: those could
// smuggle extra header lines into the request. Bytes above 0x7F in the path
// and query are percent-encoded, so addresses such as ".../汉字.txt" work.
std::optional<UrlParts> ParseUrl(std::string_view url, std::string* error = nullptr);

// application/x-www-form-urlencoded: letters, digits and "-._~" stay, a
// space becomes "+", every other byte becomes %XX (UTF-8 bytes one by one).
std::string FormEncode(std::string_view text);
// "a=1&b=2" in the given order.
std::string EncodeForm(const FormFields& form);

// True for field and query names that carry secrets: token, code,
// password, secret, auth, key, session, sign (any letter case, as a part of
// the name, e.g. "access_token", "js_code").
bool IsSensitiveName(std::string_view name);
// The address for a log line: query values with sensitive names become
// "***", control characters %XX.
std::string RedactUrl(std::string_view url);
// The form as a JSON object for a log line, sensitive values as "***".
Json RedactedFormJson(const FormFields& form);

}  // namespace eng
