#pragma once

#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"

class Comp奖励Icon;

enum class 活跃类别 { 日活跃 = 0, 周活跃 = 1 };

// One tier slot of an activity bar: its reward, its threshold, the frame
// shown once it can be claimed and the mark once it was.
class 活跃度奖励 : public eng::Component {
  ENG_COMPONENT(活跃度奖励)

 public:
  活跃度奖励() = default;
  活跃度奖励(const 活跃度奖励& o);

  // Where the slot's reward cell sits.
  场景引用<eng::GameObject> 奖励UI配置;
  场景引用<eng::GameObject> 当前外框;
  场景引用<eng::GameObject> 已领取;
  场景引用<eng::Text> 活跃度;
  场景引用<M0::GameButton> 奖励按钮;

  // Runtime.
  活跃类别 当前类别 = 活跃类别::日活跃;
  int 当前活跃度 = 0;
  bool 当前领取状态 = false;
  int 当前奖励Id = 0;
  int 任务Id = 0;
  int 玩家活跃度 = 0;
  Comp奖励Icon* 格子 = nullptr;

  void 更新奖励(int 活跃, int 玩家活跃度, bool 领取状态, 活跃类别 类别, int 奖励Id);
  // Takes the cell that shows the reward (handing back the one before).
  void 放入格子(Comp奖励Icon* cell);
  void 领取奖励();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

ENG_FIELDS(活跃度奖励, 奖励UI配置, 当前外框, 已领取, 活跃度, 奖励按钮)
