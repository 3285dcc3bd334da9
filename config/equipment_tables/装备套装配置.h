#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器配置.h"

// One bonus of an equipment set: worn pieces needed and the affix granted.
struct 套装Data {
  int Id = 0;
  ::套装类型 套装类型 = ::套装类型::无;
  std::string 装备套装;  // set name, as the items' 套装 text
  int 套装数量 = 0;      // worn pieces needed
  int 套装词条 = 0;      // 武器词条Data.Id granted
};

class 装备套装配置 : public M1::BaseModel<装备套装配置, 套装Data> {
 public:
  static const cfg::TableSchema<装备套装配置, 套装Data>& Schema();
  CFG_TABLE_FROM_JSON(装备套装配置, 套装Data)

  // Worn pieces per set name, sets in the order first met (empty slots and unknown items skipped).
  std::vector<std::pair<std::string, int>> Get已激活的套装() const;
  // The affixes of every reached bonus: per worn set, its rows in table order.
  std::vector<int> Get已触发套装效果() const;
  // The set's name once for each reached bonus.
  std::vector<std::string> Get已触发套装Type() const;
  // Every bonus affix of the item's set, reached or not; empty for an unknown item.
  std::vector<int> Get某装备套装效果(int id) const;
};
