#pragma once

#include <filesystem>
#include <vector>

#include "config/table_format/table_schema.h"

// The data check of the dragon paths (--check-data): every path set under
// <data>/templates/path/ must bring a dragon to an end (a waypoint whose
// branches close a cycle would keep the head sampling for ever), and no
// curve may ask for more samples than a head takes, at the speed of any
// dragon that walks it.
class 龙路径检查 {
 public:
  static std::vector<cfg::DataError> 检查(const std::filesystem::path& dataDir);
};
