#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/singleton/BaseSingleMono.h"
#include "player/签到数据.h"

class Task数据;

// Ties the task table to the player: progress per task type in stored
// settings ("主线任务" / "每日任务" + type), the done flags of daily and
// main-line tasks, the seven-day sign-in data for the sign-in window, and
// where each task type sends the player (a task's "go"). It counts the
// ads watched from the bus. Every counter write is durable at once.
class 任务管理器 : public M0::BaseSingleMono<任务管理器> {
  ENG_COMPONENT(任务管理器)

 public:
  static constexpr const char* 玩家签到数据Key = "PlayerSignDataKey";
  static constexpr const char* 活动开启时间Key = "SignInEnableKey";
  static constexpr int 允许签到的最大天数 = 7;
  static constexpr const char* 活跃度数据Key = "ActiveDataKey";
  static constexpr const char* 每日任务类型完成情况Key = "每日任务";
  static constexpr const char* 主线任务类型完成情况Key = "主线任务";
  static constexpr const char* lastResetKey = "LastResetDate";

  任务管理器() = default;
  任务管理器(const 任务管理器& o);

  签到数据* 当前签到数据 = nullptr;
  std::vector<任务数据::行> 七日签到任务列表;
  std::vector<任务数据::行> 每日任务数据;
  std::vector<任务数据::行> 主线任务数据;
  std::map<std::string, bool> 当前每日任务完成情况;
  std::map<std::string, bool> 当前主线任务完成情况;
  std::vector<int> 每日任务类型列表;
  std::vector<int> 主线任务类型列表;
  bool 数据有效 = false;
  std::function<void()> 更新七日签到UI事件;
  std::function<void()> 刷新每日任务UI;
  std::function<void()> 更新活跃度了;
  std::function<void()> 主界面任务刷新;

  // ---- Progress ------------------------------------------------------------
  void 更新任务进度(int 任务类型, int 进度数);
  int Get当前每日任务进度(int 任务类型) const;
  int Get当前主线任务进度(int 任务类型) const;
  bool Get每日任务中是否存在此类型任务(int 任务类型) const;
  bool Get主线任务中是否存在此类型任务(int 任务类型) const;
  void 判断广告播放任务(bool 播放状态);

  // ---- Done flags ------------------------------------------------------------
  bool Get当前每日任务完成情况(const std::string& 任务状态Key);
  void 更新每日任务完成状态(const std::string& 任务状态Key);
  void 更新主线任务完成状态(const std::string& 任务状态Key);
  bool Get当前主线任务完成情况(const std::string& 任务状态Key) const;
  bool 判断任务界面红点();

  // ---- Navigation ("go") -----------------------------------------------------
  void 执行任务(int 任务类型, bool 主线任务);

  // ---- Sign-in ---------------------------------------------------------------
  签到数据* 刷新当前七日签到数据();
  int Get签到奖励(int 签到天数) const;
  int Get签到广告奖励(int 签到天数) const;
  bool 是否完成七日签到() const;
  void 保存签到数据();
  void 清除七日签到数据();

  // ---- Clearing --------------------------------------------------------------
  void 清除任务面板数据();
  void 清除每日任务进度数据();
  void 清除主线任务进度数据();

  // ---- Kept with their behaviour; nothing calls them -------------------------
  double GetRemainingTimeUntilTomorrow() const;
  bool Get是否完成七日签到() const;
  bool Get是否能签到() const { return false; }
  void 更新累计天数() {}

  // The done-flag key of a row: id, condition type and formatted text.
  static std::string 完成Key(const 任务Data& row);

 protected:
  void AwakeInit() override;
  void OnDestroy() override;

 private:
  void 读取保存的签到数据();
  void 加载每日();
  void 加载主线();
  static bool 读旗(const std::string& key);
  int 订阅 = 0;
};
