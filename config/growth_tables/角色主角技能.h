#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// One hero level: its cost and the skill it brings. Rows of one skill share
// their key 解锁标识 and rise in 技能等级; "天赋技能" is the hero's active skill.
struct 角色主角技能Data {
  static constexpr const char* 主动技能标识 = "天赋技能";
  static constexpr const char* 被动技能名字 = "无";

  int Id = 0;
  int 角色 = 0;  // 主角Enum value
  std::string Name;
  int level = 0;  // the hero level from which the row counts
  int 品质 = 0;
  int 星级 = 0;
  int 金币 = 0;
  int 钻石 = 0;
  int 材料1 = 0;
  int 材料1Count = 0;
  int 词条Id = 0;              // affix granted; 0 for none
  std::string 解锁技能名字;    // "无" for a passive skill that only grants its affix
  std::string 解锁标识;        // skill key
  std::string 技能描述;
  int 技能等级 = 0;
  int 技能品质 = 0;
  std::string 技能图标;
  cfg::SpriteRef Icon;
};

class 角色主角技能 : public M1::BaseModel<角色主角技能, 角色主角技能Data> {
 public:
  static const cfg::TableSchema<角色主角技能, 角色主角技能Data>& Schema();
  CFG_TABLE_FROM_JSON(角色主角技能, 角色主角技能Data)

  // Skill key -> row, keys in the order first met.
  using 技能表 = std::vector<std::pair<std::string, 行>>;

  // Permanent stats of the heroes' passive skills: at most 伤害 and
  // 生命值百分比, one value per hero, summed over the heroes.
  std::map<玩家常用属性, float> Get特殊天赋加成() const;
  // The rows of hero id within curLevel, each key keeping its highest 技能等级.
  技能表 Get角色已学技能(int id, int curLevel) const;
  // The last row of each non-empty key within the hero's level.
  技能表 已学习(主角Enum 主角) const;
  // Each hero once with its name, in order of its first row.
  std::vector<std::pair<int, std::string>> GetAll角色() const;
  // Each hero's row at its current level (a negative level read as 0); heroes without one are left out.
  std::vector<std::pair<int, 行>> GetAll角色加当前等级() const;
  // Each skill of the hero once: its first row whatever its level, replaced by
  // a higher 技能等级 within `level`.
  技能表 Get角色不重复技能(int id, int level) const;
  // The hero's active skill at its level: the "天赋技能" row of highest 技能等级; null when none.
  行 学习的主动技能(int id) const;

  // The row kept under the key, or null.
  static 行 Find(const 技能表& skills, const std::string& key);
};
