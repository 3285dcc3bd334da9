#pragma once

#include <vector>

#include "config/table_format/table_reader.h"

// A companion seat of the main screen.
struct 小师妹配置Data {
  int Id = 0;
  int 出现的关卡序号 = 0;   // level key from which the seat is open
  int 出现的小师妹编号 = 0;  // seat number; the lookup key
  int 产生Buff间隔 = 0;     // seconds the seat rests after its fruit was collected
};

class 小师妹配置 : public M1::BaseModel<小师妹配置, 小师妹配置Data> {
 public:
  static const cfg::TableSchema<小师妹配置, 小师妹配置Data>& Schema();
  CFG_TABLE_FROM_JSON(小师妹配置, 小师妹配置Data)

  // The table's own rows (not a copy).
  const std::vector<行>& 获取所有小师妹数据() const { return Datas; }
  小师妹配置Data* 根据座位号号获取小师妹数据(int n) const;
};
