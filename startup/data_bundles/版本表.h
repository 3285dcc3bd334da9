#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace 启动::kAB {

// A version table's text form: a JSON object of bundle name to whole
// number, {"taskdata": 3}.
struct 版本表 {
  static std::string ToText(const std::map<std::string, int>& v);
  // None, with the reason, for anything else (checked with the nesting
  // limit, as outside input).
  static std::optional<std::map<std::string, int>> Parse(std::string_view text, std::string& error);
};

}  // namespace 启动::kAB
