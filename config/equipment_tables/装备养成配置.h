#pragma once

#include <map>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器词条配置.h"

// One level of one equipment upgrade line: the cost of the next upgrade, the
// stat bonus at this level and the affix the level unlocks.
struct 装备养成Data {
  int Id = 0;
  int 装备 = 0;  // the upgrade line (装备配置Data.养成)
  int level = 0;  // level index as the player record stores it
  int 等级 = 0;   // level number shown
  int 星级 = 1;   // quality = 星级 - 1
  int 属性加成 = 0;
  int 所需金币 = 0;
  int 所需钻石 = 0;
  int 所需碎片 = 0;
  int 解锁词条 = 0;  // 0 or less: none
  装备加成类型 加成类型 = 装备加成类型::基础攻击;
  float 加成数值 = 0;  // the total at this level, not an increment

  武器品质枚举 Get品质() const { return static_cast<武器品质枚举>(星级 - 1); }
  // Whether the player can pay the next upgrade of item 装备Id (all three amounts are read).
  bool 资源充足(int 装备Id, bool 已装备) const;
  // The level's stat bonus, each key once.
  std::map<玩家常用属性, float> 转常用属性() const;
  // This row when its bonus raises the damage of a weapon family (剑类伤害 to 名器类伤害), else null.
  const 装备养成Data* Get特殊养成() const;
};

class 装备养成配置 : public M1::BaseModel<装备养成配置, 装备养成Data> {
 public:
  static const cfg::TableSchema<装备养成配置, 装备养成Data>& Schema();
  CFG_TABLE_FROM_JSON(装备养成配置, 装备养成Data)

  // The row of line 武器 at that level, or null.
  行 Get当前装备等级(int 武器, int level) const;
  std::vector<行> Get装备培养数据(int 武器) const;
  // The rows of line id up to that level.
  std::vector<行> 装备有效养成(int id, int level) const;
  // The largest 等级 of the line; 0 without rows.
  int Max等级(int 养成) const;
  // 1 + the fragments of the line's levels below d1Level: the copies an item consumes to get there.
  int 到此级需要碎片(int d1装备, int d1Level) const;
  // The affixes that the line's levels up to 培养 unlock, in table order (missing affixes skipped).
  std::vector<武器词条配置::行> Get装备养成词条(int id, int 培养) const;
  // The current row of each worn item, in slot order (empty slots and unknown
  // items skipped); null where the line has no row at the item's level.
  std::vector<行> Get玩家上阵装备数据() const;
};
