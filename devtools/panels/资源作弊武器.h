#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"

// Weapons: fragments, a level up (granting the weapon first), the level back to 0.
class 资源作弊武器 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
  int selectedEnum = 0;
  std::string selectedName = "请选择武器";
  下拉列表 列表;
};
