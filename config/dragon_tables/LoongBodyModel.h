#pragma once

#include <string>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

namespace eng {
struct Sprite;
}

// A carriage look: the body picture, its white copy for the hit flash, and
// the body index (0-9 normal, index + 10 the angry look of index).
struct 龙身外观 {
  const eng::Sprite* body = nullptr;
  const eng::Sprite* white = nullptr;
  int index = -1;
  bool operator==(const 龙身外观&) const = default;
};

// One body look of a dragon kind (a dragon row's 龙头动作).
struct LoongBodyData {
  std::string name;
  int Id = 0;
  std::string key;
  int Index = 0;
  cfg::SpriteRef body;
  cfg::SpriteRef bodywhite;
  bool AB = false;  // the look is held in an art bundle: LoongBodyABModel has it
};

class LoongBodyModel : public M1::BaseModel<LoongBodyModel, LoongBodyData> {
 public:
  static const cfg::TableSchema<LoongBodyModel, LoongBodyData>& Schema();
  CFG_TABLE_FROM_JSON(LoongBodyModel, LoongBodyData)

  // A random body of that state for the dragon's kind (angry falls back to normal).
  龙身外观 GetIcon(int 龙id, LoongState state) const;
  // The body of that index.
  龙身外观 GetIcon(int 龙id, int index) const;
  // A random normal body picture; none (logged) when the kind has no body.
  const eng::Sprite* GetRandomIcon(int id) const;

 private:
  static 龙身外观 LookOf(const LoongBodyData& row, const std::string& kind);
};
