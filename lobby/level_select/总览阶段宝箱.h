#pragma once

#include <memory>

#include "config/level_tables/关卡配置.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp状态.h"

class Comp关卡总览选择;

// One stage chest of a level-select row: state 0 below its threshold, 1
// claimable, 2 claimed (stage 第几阶段 of the row's 奖励阶段 and 奖励s). The
// rows draw their chests through it; it reads what the main screen's stage
// chests read, and the real chest card can take its place.
class 总览阶段宝箱 : public Comp状态 {
  ENG_COMPONENT(总览阶段宝箱)

 public:
  int 第几阶段 = 0;
  std::shared_ptr<关卡Data> curdata;
  int 对应奖励 = 0;

  // Draws the chest for the row; answers whether it is claimed.
  bool SetUp(const std::shared_ptr<关卡Data>& data, bool 需要进度展示, Comp关卡总览选择* 父, int 度);
};

ENG_FIELDS_DERIVED(总览阶段宝箱, Comp状态, 第几阶段)
