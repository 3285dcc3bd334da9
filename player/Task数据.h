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

  // ---- Record life ------------------------------------------------------
  // With p true s is a whole task record's JSON, with p false the compact
  // form ServerTask. True when a record with a seven-day sign-in was
  // installed; a record installed with another sign-in is marked
  // uninitialised, so Init rebuilds its defaults.
  bool 处理读取缓存(const std::string& s, bool p) override;
  // Writes the record (its own op and op2 stay), then raises the save event.
  void 及时保存数据(bool 同时保存服务端) override;
  // The defaults of a new record, while I is false; p is unused. Saves.
  void 默认数据(const std::vector<int>& p) override;
  // Start of a run: defaults, today's date on the sign-in, the bus
  // subscriptions held once, the all-clear list brought in line. Does not save.
  void Init() override;
  Task数据& GetData() override;
  // Makes a downloaded record the process-wide one and runs its Init.
  void 服务端数据覆盖(const Task数据& t);
  // Renews the activity points whose date is stale.
  void 检查过期数据();

  // ---- Sign-in ------------------------------------------------------------
  bool b签到完成();
  bool 签到有奖励();
  bool 是否完成七日签到() const;

  // ---- Activity -------------------------------------------------------------
  // Today's (日) or this week's points; reset first when their date is not
  // today's (or this week's Monday).
  int Get活跃(bool 日);
  void Set活跃奖励(int id, bool 日);
  bool 活跃奖励是否领取(int id, bool 日) const;

  // ---- Daily tasks --------------------------------------------------------------
  // The daily entry of the row, made or reset for today. The reference holds
  // until the daily list next changes.
  每日任务数据& Get每日缓存数据(const 任务Data& data);
  void 更新每日任务列表(bool clear);
  void 完成任务并领取奖励(const 任务Data& data);  // saves when found
  bool 每日任务检查红点() const;

  // ---- Main-line tasks ------------------------------------------------------------
  // The entry's reward-taken flag; a missing entry of a table row is made first.
  bool 判断主线任务完成(int id);
  int Get主线任务进度(int id) const;
  bool HasReward(int id) const;
  void Set主线完成(const 任务Data& data, int value, bool 领奖);  // saves
  // Purple and gold weapon counts into the weapon-collection main-line tasks.
  void CheckWuqiTask();

  // ---- Progress by condition --------------------------------------------------------
  // A condition text the task types do not hold is ignored.
  void 添加每日任务进度(const std::string& key, int c);
  void 添加每日任务进度(int type, int c);  // saves
  // Handler of "广告成功回调".
  void 判断广告播放任务(bool obj);

  // ---- Level-select and all-clear tasks ------------------------------------------------
  关卡选择界面任务数据& Get关选择界面任务数据(const 任务Data& data);
  void 检查全通任务数据();
  // Empties the list (whatever clear says) and makes one entry per all-clear row.
  void 更新全通任务列表(bool clear);

  // Handler of "EventKey_隔天触发": today's points and tasks start again,
  // the week's when the week changed. Saves.
  void 隔天触发();

  void Add任务进度更新(M0::事件回调<> cb) { 任务进度更新.Add(std::move(cb)); }
  void Remove任务进度更新(const M0::事件回调<>& cb) { 任务进度更新.Remove(cb); }
  void Add同时保存事件(M0::事件回调<> cb) { 同时保存事件.Add(std::move(cb)); }
  void Remove同时保存事件(const M0::事件回调<>& cb) { 同时保存事件.Remove(cb); }

  // The player's level progress as the tasks judge it. Loose: the level is
  // at 100, or a later normal level of the same difficulty digit is.
  // Strict: the level itself is at 100.
  static bool 关卡算通过(int 关卡序号);
  static bool 关卡已完成(int 关卡序号);
  // Clear digits of a chapter by the loose test: 1 normal, 10 hard, 100
  // nightmare.
  static int 通关位(int 目标章节);

 private:
  void 订阅总线();
  void 退订总线();

  // Raised after every save; nothing listens.
  M0::事件列表<> 同时保存事件;
  // Raised when task progress or a daily claim changed.
  M0::事件列表<> 任务进度更新;
};

ENG_FIELDS(Task数据, I, 签到数据, List每日数据, ListLevelSelectReward, 活跃度日, 活跃度周, 活跃度日的日期, 活跃度周的周一,
           日活跃值领取, 周活跃值领取, List主线数据, 收集完成, op, op2)
