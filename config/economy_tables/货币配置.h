#pragma once

#include <string>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// One currency: its name, icon and cap.
struct 货币Data {
  int Id = 0;  // 货币枚举 value
  std::string 名字;
  std::string path;
  cfg::SpriteRef Icon;
  int 上限 = 0;

  static constexpr M1::Path转SpriteAttribute path_sprite{"Icon"};
};

class 货币配置 : public M1::BaseModel<货币配置, 货币Data> {
 public:
  static const cfg::TableSchema<货币配置, 货币Data>& Schema();
  CFG_TABLE_FROM_JSON(货币配置, 货币Data)

  // The row of that currency, or null.
  const 货币Data* Get货币(货币枚举 id) const;
  // The currency's cap; 0 when it has no row.
  int Get上限(货币枚举 id) const;
  // Gives a player without a stamina entry one at the stamina cap; an
  // existing entry (even at 0) stays. Does not save.
  void 检查体力() const;
};
