#pragma once

#include <string>

#include "engine/json/FieldTable.h"

// One daily or main-line task of the task record.
class 每日任务数据 {
 public:
  // Row id in the task table.
  int key = 0;
  int 进度 = 0;
  // The row's conditionNum.
  int Target = 0;
  // The row's conditionType.
  int 任务类型 = 0;
  bool 拿过奖励 = false;
  // Date text of the day the entry was made or last reset.
  std::string 日期检查;

  bool 可领取() const { return 进度 > Target; }
};

ENG_FIELDS(每日任务数据, key, 进度, Target, 任务类型, 拿过奖励, 日期检查)
