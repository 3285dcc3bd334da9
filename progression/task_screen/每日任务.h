#pragma once

#include <string>

#include "config/misc_tables/任务数据.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// One daily task row: title, progress, its activity points and a claim or
// "go" button. Claiming adds the points to the day's and the week's
// activity, saved with the task's claimed mark.
class 每日任务 : public eng::Component {
  ENG_COMPONENT(每日任务)

 public:
  每日任务() = default;
  每日任务(const 每日任务& o);

  场景引用<eng::Text> 活跃度;
  场景引用<ZanvLocalization::本地化组件txt> 任务标题;
  场景引用<eng::Slider> 任务进度;
  场景引用<eng::Text> 任务进度文本;
  场景引用<eng::GameObject> 领取按钮;
  场景引用<eng::GameObject> 前往按钮;
  场景引用<eng::GameObject> 领取完成OBJ;

  // Runtime.
  std::string 任务状态Key;
  int 任务奖励活跃度 = 0;
  int 任务类型 = 0;
  int 任务当前进度 = 0;
  int 任务目标数 = 0;
  int id = 0;
  任务数据::行 data;
  bool 拿过奖励 = false;

  void 设置每日任务(int 奖励活跃度, const std::string& 任务标题文本, int 任务类型, int 任务目标数, int 任务Id,
                   const 任务数据::行& Data);
  bool 是否是可领取状态();
  void 领取奖励();
  void 执行任务();

 protected:
  void Awake() override;
};

ENG_FIELDS(每日任务, 活跃度, 任务标题, 任务进度, 任务进度文本, 领取按钮, 前往按钮, 领取完成OBJ)
