#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/table_format/table_schema.h"

namespace cfg {

// Every art bundle the design data names, with the assets asked of it: what
// the tables' art loaders ask (dragon bodies, dragon icons and skeletons,
// level backgrounds and railings, equipment icons, hero looks), what the
// templates' bundle-backed parts and lazily loaded skeletons ask, and the
// bundles of the extra list data/content/content.json ("art": bundle ->
// asset -> "sprite" or "skeleton"; the bundles the game's own code names go
// there). The content packer builds exactly these bundles, and --check-data
// fails on any the packer could not build: so adding a bundle to the
// shipped art is a matter of data.
//
// content.json holds besides: "art_versions" (bundle -> version, 1 when
// absent), "dependencies" (bundle -> bundles loaded first) and "switches"
// (the version file's feature switches).
class 内容清单 {
 public:
  enum class 种类 { 图片, 骨骼 };

  static constexpr const char* k附加清单 = "content/content.json";
  static constexpr const char* k示例骨骼 = "skeletons/示例.json";

  // bundle (lower case) -> asset -> kind.
  std::map<std::string, std::map<std::string, 种类>> 美术包;
  // content.json's sections: versions (bundle -> version), dependencies
  // (bundle -> bundles, lower case) and the switches.
  std::map<std::string, int> 版本;
  std::map<std::string, std::vector<std::string>> 依赖;
  std::map<std::string, int> 开关;
  // What the packer could not build, by the file that names it.
  std::vector<DataError> 问题;

  // Reads the tables, templates and extra list under dataDir, checking
  // every name and, when the data has a skeletons folder, that every
  // skeleton asked for can be had (its own file there, else the sample
  // skeleton).
  static 内容清单 读取(const std::filesystem::path& dataDir);

  // The art-bundle manager's rule for bundle names (files and addresses).
  static bool 可用包名(const std::string& name);
};

}  // namespace cfg
