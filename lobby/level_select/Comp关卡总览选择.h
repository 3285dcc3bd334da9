#pragma once

#include <memory>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/chapter_view/Comp阶段奖励.h"

// One difficulty row of a level-select cell: cleared, go, or locked (dimmed,
// with a cover), with its three stage chests. Pressing it goes to that
// level on the main screen, or, locked, says how to open it.
class Comp关卡总览选择 : public eng::Component {
  ENG_COMPONENT(Comp关卡总览选择)

 public:
  std::vector<场景引用<Comp阶段奖励>> 奖励s;
  场景引用<eng::GameObject> 前往;
  场景引用<eng::GameObject> 未解锁;
  场景引用<eng::GameObject> 已通关;
  场景引用<eng::GameObject> 未解锁遮挡;
  场景引用<eng::GameObject> 前往Obj;
  场景引用<eng::CanvasGroup> 透明;
  场景引用<M0::GameButton> 按钮;
  float 不透明 = 0.5f;
  bool 已通关并且领取奖励 = false;
  bool 解锁 = false;
  std::shared_ptr<关卡Data> 准备跳转;

  void SetUp(int cur章节, int cur难度);
  bool 阶段全通判断();
  void 更新全通关情况();
  void OnClick前往();
  void 全体提示();

 protected:
  void Awake() override;
};

ENG_FIELDS(Comp关卡总览选择, 奖励s, 前往, 未解锁, 已通关, 未解锁遮挡, 前往Obj, 透明, 按钮, 不透明)
