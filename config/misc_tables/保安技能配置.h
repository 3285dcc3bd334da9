#pragma once

#include <string>
#include <vector>

#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// One level of a guard skill; 技能Id is the owner's 主角Enum value + an index.
struct 保安技能Data {
  int Id = 0;
  int 技能Id = 0;
  int 等级 = 0;  // the system level at which the skill is reached
  float 参数 = 0;
  std::string 技能;  // "冻结", "击退" or "全屏伤害": the guard-skill class
  std::string 标题;
  std::string 详情;
  std::string path;
  cfg::SpriteRef Icon;
  std::string path灰色;
  cfg::SpriteRef Icon灰色;
};

class 保安技能配置 : public M1::BaseModel<保安技能配置, 保安技能Data> {
 public:
  static const cfg::TableSchema<保安技能配置, 保安技能Data>& Schema();
  CFG_TABLE_FROM_JSON(保安技能配置, 保安技能Data)

  static const std::vector<std::string>& 技能类();

  // The skills of owner n (技能Id / n == 1; n = 0 counts as 100), in table order.
  std::vector<行> Get谁的全部技能(int n) const;
};
