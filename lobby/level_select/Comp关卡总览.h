#pragma once

#include <vector>

#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "lobby/level_select/Comp关卡总览选择.h"
#include "player/关卡选择界面任务数据.h"

class Comp奖励Icon;

// A cell of the level-select list: one open chapter with its number and
// name, its dragon head (a placeholder that flips over to the real head
// once its skeleton is there), a row per difficulty and the chapter's
// all-clear reward (0 not yet, 1 claimable, 2 claimed).
class Comp关卡总览 : public eng::ListCellView {
  ENG_COMPONENT(Comp关卡总览)

 public:
  场景引用<ZanvLocalization::本地化组件txt> 第几章节;
  场景引用<ZanvLocalization::本地化组件txt> 关卡名字;
  std::vector<场景引用<Comp关卡总览选择>> list总览;
  场景引用<eng::SkeletonGraphic> 龙头;
  场景引用<eng::GameObject> 真龙头;
  场景引用<eng::GameObject> 假龙头;
  场景引用<eng::RectTransform> 旋转龙头;
  int 状态 = -1;
  float curt = 0;
  float 旋转时间 = 0.5f;
  std::string 龙头路径;
  场景引用<eng::GameObject> obj全部已经通关;
  场景引用<Comp奖励Icon> 全通奖励;
  场景引用<eng::GameObject> 全通奖励父级;
  场景引用<eng::GameObject> 全通奖励可以领;
  场景引用<eng::GameObject> 全通奖励已领取;
  场景引用<M0::GameButton> 全通奖励按钮;
  int state = 0;
  int curLevel = 0;
  关卡选择界面任务数据* 任务进度 = nullptr;
  eng::Vec2 过渡值{0, -24};

  void SetUp(int Level);
  void RefreshCellView() override;
  void SetState(int i);
  void Set龙头状态(int b);
  std::string 告诉我蛇头Id和大小() const { return 龙头路径; }
  void 阶段奖励领取();
  void 全通奖励领取OnClick();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int 载入代 = 0;
};

ENG_FIELDS(Comp关卡总览, 第几章节, 关卡名字, list总览, 龙头, 真龙头, 假龙头, 旋转龙头, 旋转时间, obj全部已经通关, 全通奖励,
           全通奖励父级, 全通奖励可以领, 全通奖励已领取, 全通奖励按钮)
