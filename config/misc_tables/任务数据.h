#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/table_format/table_reader.h"
#include "engine/async/Task.h"

// One task: a sign-in day, an activity tier, a daily, main-line,
// level-select, all-clear or weapon-collection task.
struct 任务Data {
  int id = 0;
  int type = 0;      // 5: weapon-collection task
  int function = 0;  // the list: 0 sign-in, 1 weekly tier, 2 daily tier, 3 daily, 4 main line,
                     // 5 and 6 level select; a collection task's chain
  int refresh = 0;   // not read
  std::string des;   // task text, "{0}" takes conditionNum
  int conditionType = 0;
  int conditionNum = 0;
  int unlock = 0;  // daily tasks: offered once the current chapter exceeds it
  int reward = 0;
  int adReward = 0;
  bool 累计 = false;

  // The task's key text: id, condition type and the formatted text, written together.
  std::string Key() const;
  // des with the target in place of "{0}".
  std::string 描述() const;
};

class 任务数据 : public M1::BaseModel<任务数据, 任务Data> {
 public:
  static const cfg::TableSchema<任务数据, 任务Data>& Schema();
  CFG_TABLE_FROM_JSON(任务数据, 任务Data)

  static constexpr int k收集任务 = 5;
  static constexpr int k全通条件 = 10021;
  // The condition texts of the task manager's 任务类型字典, by condition type (10001 to 10021).
  static const std::map<int, std::string>& 任务条件文本();

  std::vector<行> Get获取七日任务表() const;
  std::vector<行> Get周活跃任务表() const;
  std::vector<行> Get日活跃任务表() const;
  // Daily tasks whose unlock is below the player's current chapter.
  std::vector<行> Get每日任务表() const;
  std::vector<行> Get主线任务表() const;
  std::vector<行> Get关卡选择界面任务表() const;
  std::vector<行> Get全通任务表() const;
  // Collection chain -> its first task the player has not completed (the last one once all are).
  std::map<int, 行> Get收集任务表() const;
  任务Data* Get通过Key获取任务(const std::string& key) const;

  // Loads the table from the data bundle "taskdata" when none is registered yet.
  static eng::Task<> CheckData();

 private:
  std::vector<行> Select(bool (*keep)(const 任务Data&), bool sortById) const;
};
