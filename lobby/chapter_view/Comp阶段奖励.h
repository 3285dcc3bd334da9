#pragma once

#include <functional>

#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp状态.h"

struct 关卡Data;
class Comp红点;
namespace eng {
class CanvasGroup;
}
namespace ZanvLocalization {
class 本地化组件txt;
}

// One stage-reward chest of a level (stage 第几阶段, 0 to 2, at the
// progress thresholds of the row): below its threshold (state 0, showing
// the threshold), claimable (1) or claimed (2). A tap claims a claimable
// chest into the reward popup and previews any other.
class Comp阶段奖励 : public Comp状态 {
  ENG_COMPONENT(Comp阶段奖励)

 public:
  Comp阶段奖励() = default;
  Comp阶段奖励(const Comp阶段奖励& o);

  int 第几阶段 = 0;
  场景引用<Comp红点> 红点;
  场景引用<eng::CanvasGroup> CanvasGroup;
  场景引用<ZanvLocalization::本地化组件txt> 进度;
  关卡Data* curdata = nullptr;
  int 对应奖励 = 0;
  // Run after a claim by the list that holds the chest (the level-select
  // cell re-judges its row); none on the main screen.
  std::function<void()> 父级刷新;

  // Draws the chest; answers whether it is claimed.
  bool SetUp(关卡Data* data, bool 需要进度展示, std::function<void()> 父 = nullptr);
  bool 检查奖励红点() const;
  // The guard id of this stage of the row.
  int 序号() const;
  void 领奖励OnClick();
  void 奖励预览Onclick();
  // The tap: claims in state 1, else previews.
  void 点击();

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(Comp阶段奖励, Comp状态, 第几阶段, 红点, CanvasGroup, 进度)
