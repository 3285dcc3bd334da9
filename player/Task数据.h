#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/event_bus/事件列表.h"
#include "core/persisted_record/Base数据缓存.h"
#include "core/persisted_record/组合类.h"
#include "player/关卡选择界面任务数据.h"
#include "player/可空值.h"
#include "player/每日任务数据.h"
#include "player/签到数据.h"

// The task record: the seven-day sign-in, the daily, main-line and
// level-select tasks, the activity points with their claimed rewards and the
// completed collection tasks. Stored under "Task数据Hc".
class Task数据 : public M1::Base数据缓存<Task数据> {
 public:
  bool I = false;
  std::optional<::签到数据> 签到数据;
  // One entry per daily row of the task table.
  std::vector<每日任务数据> List每日数据;
  std::vector<关卡选择界面任务数据> ListLevelSelectReward;
  int 活跃度日 = 0;
  int 活跃度周 = 0;
  // Date text of the midnight of the day the daily points belong to.
  std::optional<std::string> 活跃度日的日期;
  // Date text of the Monday of the week the weekly points belong to.
  std::optional<std::string> 活跃度周的周一;
  // Activity rewards: (reward id, claimed).
  std::vector<组合类<int, bool>> 日活跃值领取;
  std::vector<组合类<int, bool>> 周活跃值领取;
  std::vector<每日任务数据> List主线数据;
  std::vector<int> 收集完成;
  // Save version as received from the game server; nothing here changes it.
  int op = 0;
  int op2 = 0;

  bool 处理读取缓存(const std::string& s, bool p) override;
  void 及时保存数据(bool 同时保存服务端) override;
  void 默认数据(const std::vector<int>& p) override;
  void Init() override;
  Task数据& GetData() override;

 private:
  // Raised after every save; nothing listens.
  M0::事件列表<> 同时保存事件;
  // Raised when task progress or a daily claim changed.
  M0::事件列表<> 任务进度更新;
};

ENG_FIELDS(Task数据, I, 签到数据, List每日数据, ListLevelSelectReward, 活跃度日, 活跃度周, 活跃度日的日期, 活跃度周的周一,
           日活跃值领取, 周活跃值领取, List主线数据, 收集完成, op, op2)
