#pragma once

#include <vector>

#include "config/table_format/table_reader.h"

// The dung-beetle mode's tuning; the battle reads the row with Id 1.
struct 推粪大作战配置Data {
  int Id = 0;
  float 初始刷新时间 = 0;  // seconds to the first beetle
  float 间隔刷新时间 = 0;  // seconds between beetles
  int 初始刷新血量 = 0;
  int 递增血量 = 0;  // added for each beetle destroyed
  float 移速 = 0;
  std::vector<int> Buff池;  // affix ids a beetle may carry
};

class 推粪大作战配置 : public M1::BaseModel<推粪大作战配置, 推粪大作战配置Data> {
 public:
  static const cfg::TableSchema<推粪大作战配置, 推粪大作战配置Data>& Schema();
  CFG_TABLE_FROM_JSON(推粪大作战配置, 推粪大作战配置Data)

  // The table's own rows (not a copy).
  const std::vector<行>& 获取所有果实数据() const { return Datas; }
  推粪大作战配置Data* 根据Id获取数据(int Id) const;
};
