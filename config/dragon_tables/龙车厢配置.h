#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/dragon_tables/LoongBodyModel.h"
#include "config/table_format/table_reader.h"

struct 关卡Data;

// One carriage of a dragon's chain (rows of a dragon in chain order).
struct 龙车厢Data {
  int Id = 0;
  int 龙ID = 0;
  int 生命值 = 0;  // before the level's multiplier
  // What the carriage carries: a 宝箱类型 member name, or "小怪" followed by
  // a minion id; empty: nothing.
  std::string 宝箱ID;
  std::string 龙身1;  // colour key of the same-colour chain kill; empty: none
  std::string 龙身2;  // not read
  std::string 龙身3;

  // Hit points in that level: 生命值 × the level's multiplier, truncated.
  int Get血量(const 关卡Data& data) const;
  龙身外观 GetIcon(LoongState state) const;
};

class 龙车厢配置 : public M1::BaseModel<龙车厢配置, 龙车厢Data> {
 public:
  static const cfg::TableSchema<龙车厢配置, 龙车厢Data>& Schema();
  CFG_TABLE_FROM_JSON(龙车厢配置, 龙车厢Data)

  // Copies of the dragon's carriage rows, in chain order, for the caller to own.
  std::vector<行> Get龙配置(int id) const;
  int Get总血量(const 关卡Data& data, int id) const;
};
