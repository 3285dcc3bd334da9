/*
 * Reads and writes one row's text by scanning its entries for the exact language name; the first
 * match is used.
 */
#include "ui/localization/翻译词条.h"

namespace ZanvLocalization {

std::string 翻译词条::获取文本(const std::string& 语言) const {
  for (const auto& t : 翻译列表)
    if (t.语言名称 == 语言) return t.文本;
  return "";
}

void 翻译词条::设置文本(const std::string& 文本, const std::string& 语言) {
  for (auto& t : 翻译列表) {
    if (t.语言名称 != 语言) continue;
    t.文本 = 文本;
    return;
  }
  翻译列表.push_back({语言, 文本});
}

}  // namespace ZanvLocalization
