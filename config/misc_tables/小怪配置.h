#pragma once

#include <string>

#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// A minion riding a carriage whose chest text is "小怪" + its Id.
struct 小怪Data {
  int Id = 0;  // 1000 and 2000 select the two minion looks
  float 龙攻击百分比 = 0;
  float 攻击速度 = 0;
  float 子弹速度 = 0;
  std::string 武器名字;  // a 武器枚举 member name of a minion weapon
  std::string 小怪形象;
  std::string 子弹路径;
  cfg::SpriteRef Icon;
};

// The minion table; readers take its rows through GetData.
class 小怪配置 : public M1::BaseModel<小怪配置, 小怪Data> {
 public:
  static const cfg::TableSchema<小怪配置, 小怪Data>& Schema();
  CFG_TABLE_FROM_JSON(小怪配置, 小怪Data)
};
