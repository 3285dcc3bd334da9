#pragma once

#include "engine/json/FieldTable.h"

// One level-select or all-clear task of the task record.
class 关卡选择界面任务数据 {
 public:
  // Row id in the task table.
  int key = 0;
  // The row's function: 5 (nightmare clear) or 6 (all three difficulties).
  int taskType = 0;
  // Clear digits of the target chapter: 1 normal, 10 hard, 100 nightmare.
  int curLevel = 0;
  // The target chapter: the row's conditionNum.
  int targetLevel = 0;
  int rewardId = 0;
  bool alreadyReceived = false;

  bool CanReceived() const {
    if (taskType == 5) return curLevel >= 100;
    if (taskType == 6) return curLevel == 111;
    return false;
  }
};

ENG_FIELDS(关卡选择界面任务数据, key, taskType, curLevel, targetLevel, rewardId, alreadyReceived)
