#include "core/localization/文本格式.h"

std::string 文本格式::格式化(const std::string& 格式, const std::vector<std::string>& 参数) {
  std::string out;
  for (size_t i = 0; i < 格式.size();) {
    if (格式[i] == '{') {
      size_t close = 格式.find('}', i + 1);
      if (close != std::string::npos && close > i + 1 && close - i <= 4) {
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) digits = digits && 格式[k] >= '0' && 格式[k] <= '9';
        if (digits) {
          size_t n = std::stoul(格式.substr(i + 1, close - i - 1));
          if (n < 参数.size()) {
            out += 参数[n];
            i = close + 1;
            continue;
          }
        }
      }
    }
    out += 格式[i];
    ++i;
  }
  return out;
}
