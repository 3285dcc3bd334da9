#pragma once

#include <vector>

#include "config/config_enums.h"
#include "config/level_tables/奖励配置.h"

class Comp奖励Icon;

// What the interface kit's cards use of the reward-granting service
// 奖励Help. Filled by the progression layer (progression/: 奖励Help,
// installed by progression层::安装()).
//
// Nothing installed: no cell is made and nothing is granted; no popup opens.
class 奖励Help接口 {
 public:
  virtual ~奖励Help接口() = default;
  // 奖励Help.获取奖励Comp: preview cells of the rows; grants nothing.
  virtual std::vector<Comp奖励Icon*> 获取奖励Comp(const std::vector<奖励配置::行>& rows, float 比例, bool 金色,
                                                 bool needComp, bool 允许加成) {
    (void)rows, (void)比例, (void)金色, (void)needComp, (void)允许加成;
    return {};
  }
  // 奖励Help.获得奖励弹出弹窗: grants reward Id and shows the popup.
  virtual void 获得奖励弹出弹窗(int Id, float big, 奖励来源 来源, int 章节) { (void)Id, (void)big, (void)来源, (void)章节; }
};
