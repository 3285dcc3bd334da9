#pragma once

#include <string>

#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// A level background and railing by key (no operation of the game reads
// these rows; level rows carry their own art fields).
struct LevelBgData {
  int Id = 0;
  std::string key;
  cfg::SpriteRef Bg;
  cfg::SpriteRef LanG;
  std::string 背景;
  std::string 栏杆;
};

class LevelBgModel : public M1::BaseModel<LevelBgModel, LevelBgData> {
 public:
  static const cfg::TableSchema<LevelBgModel, LevelBgData>& Schema();
  CFG_TABLE_FROM_JSON(LevelBgModel, LevelBgData)
};
