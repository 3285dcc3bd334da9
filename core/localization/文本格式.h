#pragma once

#include <string>
#include <vector>

// Positional placeholders of translated texts.
class 文本格式 {
 public:
  // "{0}", "{1}", … of the format replaced by the parameters in order; a
  // placeholder without its parameter is left as it stands.
  static std::string 格式化(const std::string& 格式, const std::vector<std::string>& 参数);
};
