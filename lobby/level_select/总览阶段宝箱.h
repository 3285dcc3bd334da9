#pragma once

#include <memory>

#include "config/level_tables/关卡配置.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp状态.h"

class Comp关卡总览选择;

// One stage chest of a level-select row: state 0 below its threshold, 1
// claimable, 2 claimed (stage 第几阶段 of the row's 奖励阶段 and 奖励s). The
// rows draw their chests through it; it reads what the main screen's stage
// chests read, and the real chest card can take its place. A press claims a
// claimable chest into the reward popup and previews any other.
class 总览阶段宝箱 : public Comp状态 {
  ENG_COMPONENT(总览阶段宝箱)

 public:
  int 第几阶段 = 0;
  std::shared_ptr<关卡Data> curdata;
  int 对应奖励 = 0;
  场景引用<M0::GameButton> 按钮;
  Comp关卡总览选择* 父级关卡 = nullptr;

  // Draws the chest for the row; answers whether it is claimed.
  bool SetUp(const std::shared_ptr<关卡Data>& data, bool 需要进度展示, Comp关卡总览选择* 父, int 度);
  // Grants the stage once, only while claimable (below the threshold
  // nothing is granted), and shows it in the reward popup.
  void 领奖励OnClick();
  void 奖励预览Onclick();

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(总览阶段宝箱, Comp状态, 第几阶段, 按钮)
