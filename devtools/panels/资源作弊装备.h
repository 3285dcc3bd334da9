#pragma once

#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "devtools/menu/base作弊.h"

// Equipment, weapons and heroes: all of them at once, or one piece raised.
class 资源作弊装备 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
  std::vector<const 装备配置Data*> all装备;
  int selectedEnum = 0;
  下拉列表 列表;
  void 触发作弊() override;
};
