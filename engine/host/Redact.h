#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace eng {

// Login secrets must never reach a log line or a recorded file. These helpers
// blank the values of secret keys in JSON texts before they are written.

// Keys whose values are secret, in any letter case: "code", "auth_code",
// every key ending in "token" (token, access_token, refreshToken, ...),
// "password", "passwd" or "secret", and the advertising ids ("adid",
// "googleAdid", "androidAdid", "advertisingId", "gaid", "oaid", "idfa").
bool IsSecretKey(std::string_view key);

inline constexpr const char* kRedacted = "***";

// Replaces the values of secret keys, at any depth and inside strings that
// hold JSON themselves. True when something was replaced.
bool RedactJson(Json& j);

// The text with secret values replaced. Valid JSON keeps its exact text when
// there is nothing to hide and is written compactly otherwise; text that
// does not parse is scanned for "key": value pairs, so a cut or broken
// payload does not leak either.
std::string RedactJsonText(std::string_view text);

// The same for a server's reply, whose top-level "code" is its status and
// stays readable (a "code" deeper down, or in text that does not parse, is
// still hidden: there it may be a login code).
std::string RedactReplyText(std::string_view text);

// A JSON parser's error message without the text it quotes ("last read:
// ..."), which may be part of a secret.
std::string DescribeParseError(std::string_view why);

// At most maxBytes of the text for a log line, cut on a character boundary,
// with the full size noted when cut.
std::string TruncateForLog(std::string_view text, size_t maxBytes = 300);

}  // namespace eng
