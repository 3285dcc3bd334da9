#pragma once

#include <string>
#include <vector>

namespace ZanvLocalization {

// Positional composite formatting of translated texts: "{0}" is the first
// argument, "{1}" the second, "{{" and "}}" stand for single braces; an
// alignment ("{0,5}", "{0,-5}") pads, a format part ("{0:0.0}") is ignored
// since the arguments are texts already. It never fails: a placeholder
// without its argument, or a brace that opens no placeholder, stays as
// written and is warned about.
std::string 格式化文本(const std::string& 格式, const std::vector<std::string>& 参数);

// The placeholder numbers a text uses ("{0}", "{1}", …), sorted and unique.
std::vector<int> 占位符(const std::string& 文本);

}  // namespace ZanvLocalization
