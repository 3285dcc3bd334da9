#pragma once

#include <map>
#include <string>
#include <vector>

// The translation manager of the interface kit: one table of text ids for
// the current language, given by the loader. One per world. The layers below
// read it through 文本翻译接口, where ui层 installs it.
class 本地化管理器 {
 public:
  // The text of the id in the current language; "," in an id is looked up
  // as "{comma}". An unknown id logs "<id> 未找到" at error level, and with
  // no table loaded "<id> 未找到。请检查拼写或添加到设置窗口" as a warning;
  // both give "".
  static std::string 获取文本(const std::string& 词条ID);
  // The name of the current language as it heads its table column.
  static std::string 获取当前语言();
  // Installs the table of the language (replacing any earlier one).
  static void 载入文本(std::map<std::string, std::string> 表, std::string 语言 = "中文");
  static bool 已载入();

  // "{0}", "{1}", … of the format replaced by the parameters in order; a
  // placeholder without its parameter is left as it stands.
  static std::string 格式化(const std::string& 格式, const std::vector<std::string>& 参数);
};
