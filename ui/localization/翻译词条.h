#pragma once

#include <string>
#include <vector>

namespace ZanvLocalization {

// One translation of a text row.
struct 翻译文本 {
  std::string 语言名称;
  std::string 文本;
};

// One row of the text table: the text id and its translations, at most one
// per language, in column order.
struct 翻译词条 {
  bool 已折叠 = false;
  std::string ID;
  // The row's line in its table minus one (the header is line 0).
  int 枚举ID = 0;
  std::vector<翻译文本> 翻译列表;

  // The text of that language; "" when the row has none.
  std::string 获取文本(const std::string& 语言) const;
  // Overwrites the language's text, or appends it.
  void 设置文本(const std::string& 文本, const std::string& 语言);
};

// The text table, rows in file order.
struct 所有翻译文本 {
  std::vector<翻译词条> 所有文本;
};

}  // namespace ZanvLocalization
