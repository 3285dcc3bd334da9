#pragma once

// What the combat-power popup reports to the layers above it: the task
// progress of the power tasks (the task manager, lobby) and the power the
// character screen shows (装备界面). Filled by those layers; while nothing
// is installed nothing is reported and no screen is updated.
class 战斗力提示接口 {
 public:
  virtual ~战斗力提示接口() = default;
  // 任务管理器.更新任务进度(type, value).
  virtual void 更新任务进度(int type, int value) { (void)type, (void)value; }
  // The character screen's power texts, when that window exists.
  virtual void 装备界面战斗力(int value) { (void)value; }
};
