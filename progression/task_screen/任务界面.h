#pragma once

#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "progression/task_screen/活跃.h"

// The day's tasks and the two activity bars, with the clock to the next
// midnight, and the system-level page. Every change of task progress
// rebuilds the rows and bars while the screen exists.
class 任务界面 : public BaseWindow {
  ENG_COMPONENT(任务界面)

 public:
  任务界面() = default;
  任务界面(const 任务界面& o);

  场景引用<活跃> 周活跃;
  场景引用<活跃> 日活跃;
  场景引用<ZanvLocalization::本地化组件txt> 时间文本;
  场景引用<eng::GameObject> 每日任务生成位置;
  场景引用<eng::GameObject> 每日任务预制体;
  // The two pages and their tabs; the buttons carry the names of what they do.
  场景引用<eng::GameObject> 每日任务页;
  场景引用<eng::GameObject> 系统等级页;
  场景引用<eng::GameObject> 每日任务页按钮;
  场景引用<eng::GameObject> 系统等级页按钮;
  场景引用<eng::GameObject> 关闭按钮;
  场景引用<eng::GameObject> 清除按钮;

  // Runtime.
  int 日活跃度数据 = 0;
  int 周活跃度数据 = 0;
  std::vector<任务数据::行> 周活跃任务数据;
  std::vector<任务数据::行> 日活跃任务数据;
  std::vector<任务数据::行> 每日任务数据;
  std::vector<int> 可领取的任务ID列表;

  void OpenWindow() override;
  void 读取活跃奖励配置();
  void 更新活跃度();
  void 获取每日任务();
  // Test hook: refused unless cheats are on.
  void 清除任务数据();
  void 显示页(bool 系统);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

ENG_FIELDS_DERIVED(任务界面, BaseWindow, 周活跃, 日活跃, 时间文本, 每日任务生成位置, 每日任务预制体, 每日任务页, 系统等级页,
                   每日任务页按钮, 系统等级页按钮, 关闭按钮, 清除按钮)
