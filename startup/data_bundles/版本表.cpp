/*
 * Converts version tables between a map and JSON text. Parsing is all or nothing: one bad entry
 * rejects the whole table.
 */
#include "startup/data_bundles/版本表.h"

#include <limits>

#include "engine/json/Json.h"

namespace 启动::kAB {

std::string 版本表::ToText(const std::map<std::string, int>& v) {
  // Starting from an object makes an empty map "{}", which Parse accepts.
  eng::Json j = eng::Json::object();
  for (const auto& [k, n] : v) j[k] = n;
  return eng::DumpJson(j);
}

std::optional<std::map<std::string, int>> 版本表::Parse(std::string_view text, std::string& error) {
  auto j = eng::ParseJson(text, &error);
  if (!j) return std::nullopt;
  if (!j->is_object()) {
    error = "expected an object";
    return std::nullopt;
  }
  std::map<std::string, int> out;
  for (auto it = j->begin(); it != j->end(); ++it) {
    const eng::Json& v = it.value();
    // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping. A value written as 3.0 is refused too.
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int>::min() ||
        v.get<int64_t>() > std::numeric_limits<int>::max()) {
      error = it.key() + ": expected a whole number";
      return std::nullopt;
    }
    out[it.key()] = v.get<int>();
  }
  return out;
}

}  // namespace 启动::kAB
