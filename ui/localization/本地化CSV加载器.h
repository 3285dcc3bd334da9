#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/localization/翻译图片.h"
#include "ui/localization/翻译词条.h"

namespace ZanvLocalization {

// A text asset as the scene holds it: its text, or none when it is unset.
using 文本资源 = std::optional<std::string>;

// Reads and writes the translation tables: comma-separated texts whose
// header is "ID" and the language names, one row per text id. Cells know no
// quoting: a comma in a cell is written "{comma}" (or "\,"), a line break
// "{newLine}" (or "\n"), a double quote doubled.
class 本地化CSV加载器 {
 public:
  static constexpr const char* 文件路径 = "Assets/本地化/多语言.csv";

  // The text table; replaces the list of languages with the header's.
  static 所有翻译文本 从路径加载CSV(const 文本资源& asset);
  static 所有翻译文本 从路径加载CSV(const std::vector<std::string>& lines);
  // The image table ("[AB]" rows load from the language bundle, others
  // from the built-in resources); the language list is left alone.
  static 所有翻译图片 从路径加载多语言图片(const 文本资源& asset);
  static 所有翻译图片 从路径加载多语言图片(const std::vector<std::string>& lines);

  // Files (UTF-8): read a text table, write one (with a byte-order mark).
  static 所有翻译文本 从路径加载CSV(const std::filesystem::path& file);
  static 所有翻译文本 加载CSV(const std::filesystem::path& file) { return 从路径加载CSV(file); }
  static 所有翻译文本 导入CSV(const std::filesystem::path& file) { return 从路径加载CSV(file); }
  // The project's table under the data folder.
  static 所有翻译文本 加载CSV();
  static void 保存CSV(const 所有翻译文本& table);
  static void 保存CSV(const 所有翻译文本& table, const std::filesystem::path& file);
  static void 导出CSV(const 所有翻译文本& table, const std::filesystem::path& file);

  // The table as text: header from the language list, each cell escaped.
  static std::string 转换为CSV(const 所有翻译文本& table);
  static std::string 转义CSV字段(const std::string& field);

  // The cell as the table means it: {newLine}, {comma}, \n, \, and "" read
  // back, in that order.
  static std::string 反转义(const std::string& cell);
  // The text cut into lines at every line feed, empty lines kept.
  static std::vector<std::string> 分行(const std::string& text);

  // One fault of a table, by line (from 1).
  struct 问题 {
    int 行 = 0;
    std::string 说明;
    bool operator==(const 问题&) const = default;
  };
  // The faults of a table that comes from outside the shipped data: not
  // UTF-8, no "ID" header, no language, no row, a row with fewer cells than
  // the header, an image row without its mark. A table with faults is not
  // taken.
  static std::vector<问题> 校验(const std::string& text, bool 图片表);

 private:
  static bool 写文件(const std::string& text, const std::filesystem::path& file);
};

}  // namespace ZanvLocalization
