#pragma once

#include <string>

#include "config/table_format/table_reader.h"

// A sound entry (no operation of the game reads these rows).
struct 音效Data {
  int Id = 0;
  std::string Name;
  float 音量 = 0;
  float 音量延迟 = 0;
  std::string Path1;
  std::string Path2;
  std::string Path3;
  std::string key;
  bool 循环 = false;
};

class 音效配置 : public M1::BaseModel<音效配置, 音效Data> {
 public:
  static const cfg::TableSchema<音效配置, 音效Data>& Schema();
  CFG_TABLE_FROM_JSON(音效配置, 音效Data)
};
