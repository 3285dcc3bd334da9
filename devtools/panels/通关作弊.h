#pragma once

#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"
#include "engine/async/Task.h"

// Levels and battles: pause, endless life, every level cleared, win or lose now, every affix of a weapon, the reset of the records.
class 通关作弊 : public base作弊 {
 public:
  std::vector<std::vector<作弊项>> 内容() override;
  int selectedEnum = 1000;
  std::string selectedName;
  下拉列表 列表;
  void 触发作弊() override;
  // The reset of both records, uploaded to the game server; stored settings deleted.
  static void 清除缓存();
  // After the reset: the main screen's scene, the art cache emptied, then
  // the launch sequence again (the device's check with the server first).
  static eng::Task<> 重新启动();
};
