#pragma once

#include <string>

#include "config/dragon_tables/LoongBodyModel.h"
#include "config/table_format/table_reader.h"
#include "engine/async/Task.h"

// A body look held in an art bundle.
struct LoongBodyABData {
  int Id = 0;
  std::string name;
  int Index = 0;
  std::string ABName;
  std::string AssetName;
  std::string AssetNameWhite;
  const eng::Sprite* sprite = nullptr;  // filled by LoadIcon
  const eng::Sprite* spriteWhite = nullptr;
};

class LoongBodyABModel : public M1::BaseModel<LoongBodyABModel, LoongBodyABData> {
 public:
  static const cfg::TableSchema<LoongBodyABModel, LoongBodyABData>& Schema();
  CFG_TABLE_FROM_JSON(LoongBodyABModel, LoongBodyABData)

  // The loaded look of that kind and index; (none, none, index), logged, when no row has it.
  龙身外观 GetIcon(const std::string& name, int index) const;
  // Loads every row's two pictures, one at a time, in table order (once at launch).
  eng::Task<> LoadIcon();
};
