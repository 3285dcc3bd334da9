#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/table_format/table_schema.h"

namespace ZanvLocalization {

// A text id the game uses and where it comes from.
struct 文本出处 {
  std::string id;
  std::string 出处;
};

// Where the game's text ids come from: the ids written in code (listed in
// localization/代码文本ID.txt, which a test keeps in step with the
// sources), the ids the design tables make (talent texts, affix and fruit
// descriptions, difficulties, enum members shown by name) and the ids
// templates carry. Later layers add their own sources.
class 文本清单 {
 public:
  using 来源 = std::function<void(const std::filesystem::path& dataDir, std::vector<文本出处>& out)>;
  static void 登记(std::string 名称, 来源 fn);
  static std::vector<文本出处> 收集(const std::filesystem::path& dataDir);

  static constexpr const char* 代码文本文件 = "localization/代码文本ID.txt";
  static constexpr const char* 文本表文件 = "localization/多语言.csv";
  static constexpr const char* 图片表文件 = "localization/多语言图片.csv";
};

// The translation tables of a data directory against the game: each table
// reads strictly, every id in use has a row, every row has a text in every
// language and the same placeholders ("{0}", "{1}", …) in each. Problems by
// file and line (from 1; -1 for an id without a row). Part of --check-data
// for a data directory that has translation tables.
std::vector<cfg::DataError> 检查翻译(const std::filesystem::path& dataDir);

}  // namespace ZanvLocalization
