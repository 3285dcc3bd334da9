#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"

// The ad switches: rewarded ads answered at once, today's ad counts cleared.
class 广告作弊 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
};
