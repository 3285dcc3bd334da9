#pragma once

#include <string>

// The translation lookup of the interface kit, for the layers below it:
// labels, toasts, level names, the player-data service's messages. Filled by
// the interface kit's translation manager (ui/: 本地化管理器, installed by
// ui层::安装).
//
// Nothing installed: a text id reads as itself (the design's text ids are
// the Simplified Chinese source texts) and the language is "中文".
class 文本翻译接口 {
 public:
  virtual ~文本翻译接口() = default;

  // 本地化管理器.获取文本: the text of the id in the current language.
  virtual std::string 获取文本(const std::string& 词条ID) { return 词条ID; }
  // 本地化管理器.获取当前语言: the language's name as it heads its column.
  virtual std::string 获取当前语言() { return "中文"; }

  // Shorthands for the installed lookup.
  static std::string 翻译(const std::string& 词条ID);
  static std::string 当前语言();
};
