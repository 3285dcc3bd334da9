#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"

// Deletes every stored setting and starts the player over at full stamina; its path has one entry, so the menu never shows it.
class z清除缓存 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
};
