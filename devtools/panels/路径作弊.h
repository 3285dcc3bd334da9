#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"

// The art bundles' switch.
class 路径作弊 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
};
