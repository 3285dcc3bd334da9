#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"

// Currencies: ten million of the chosen one.
class 资源作弊 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
  int selectedEnum = 0;  // 货币枚举, 金币 at start
  下拉列表 列表;
};
