#pragma once

#include <string>

#include "config/dragon_tables/LoongBodyModel.h"
#include "config/table_format/table_reader.h"

// (name, bodyIndex): that body of that dragon kind has an angry look.
struct ChangeColorData {
  int Id = 0;
  std::string name;
  int bodyIndex = 0;
  int angryIndex = 0;  // not read
};

class ChangeColorConfig : public M1::BaseModel<ChangeColorConfig, ChangeColorData> {
 public:
  static const cfg::TableSchema<ChangeColorConfig, ChangeColorData>& Schema();
  CFG_TABLE_FROM_JSON(ChangeColorConfig, ChangeColorData)

  // A random body of that state.
  龙身外观 GetAngrySprite(int id, LoongState state) const;
  // The angry look of a body when it has one, else its normal look.
  龙身外观 GetAngrySprite(int id, int bodyIndex) const;
};
