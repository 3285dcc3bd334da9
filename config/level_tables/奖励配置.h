#pragma once

#include <memory>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"

// One reward row. Rows sharing a 奖励ID make up that reward; rows made at
// run time (settlement content, previews) leave Id and 奖励ID at 0.
struct 奖励Data {
  int Id = 0;
  int 奖励ID = 0;
  ::奖励类型 奖励类型 = ::奖励类型::货币;
  int item = 0;   // by kind: currency, weapon id, quality, hero id
  int Count = 0;  // scaled by the grant's ratio and truncated
  // 1 to 99: the chance in percent at each grant; anything else: always.
  // On a 指定武器 row a value above 100 also carries 100 + fragments of that weapon.
  int 概率 = 0;
};

// The reward table: rewards by reward id (tasks, sign-in, activity tiers, all-clear rewards).
class 奖励配置 : public M1::BaseModel<奖励配置, 奖励Data> {
 public:
  static const cfg::TableSchema<奖励配置, 奖励Data>& Schema();
  CFG_TABLE_FROM_JSON(奖励配置, 奖励Data)

  // Every row of that reward, in table order; empty when there is none.
  std::vector<行> Get奖励数据(int id) const;
  // Appends a reward row of that kind, item, count and chance to out when
  // the count is above 0 (how the settlement and dungeon tables list their
  // rewards).
  static void 添加奖励行(std::vector<行>& out, ::奖励类型 kind, int item, int count, int chance = 0);
  // A drawn preview of a reward: random weapon and equipment fragments are
  // drawn at once into fragments of chosen weapons and pieces; other rows are copied.
  std::vector<行> 预设奖励(int 离线奖励) const;
};
