#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Objects keep their keys in insertion order, as the stored records and the
// host payloads need.
using Json = nlohmann::ordered_json;

// Deepest nesting accepted from outside the program: deeper documents are
// refused because they can crash the library's writer.
inline constexpr int kJsonMaxDepth = 64;

// Parses text from a file or the network. Fails (with a reason) on bad
// syntax or nesting deeper than maxDepth; never throws.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, int maxDepth = kJsonMaxDepth);

// Compact text ({"a":1}) as records are stored.
std::string DumpJson(const Json& j);

}  // namespace eng
