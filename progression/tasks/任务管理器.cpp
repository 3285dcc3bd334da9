/*
 * Keeps task progress counters and done flags in the settings store, with the flags mirrored in
 * memory, and handles task navigation and the sign-in record. Loading reads the table rows, fills
 * the flag maps and collects the task types in use, and clearing relies on those type lists to
 * know which counters to delete. Progress is stored per task type, so tasks of one type share a
 * counter, while done flags are stored per task key. Sign-in data is not copied: the manager
 * points into the record held by Task数据.
 */
#include "progression/tasks/任务管理器.h"

#include <algorithm>
#include <ctime>

#include "config/level_tables/关卡配置.h"
#include "core/dialogs/通用提示.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "player/UserHelp.h"
#include "progression/tasks/任务类型字典.h"

ENG_REGISTER_COMPONENT(任务管理器)

namespace {
eng::SettingsStore* 存储() { return eng::Context::Current().settings(); }
// Without a store, or with the key absent, the counter reads as 0.
int 读数(const std::string& key) {
  eng::SettingsStore* s = 存储();
  return s ? s->GetInt(key, 0) : 0;
}
void 写数(const std::string& key, int v) {
  if (eng::SettingsStore* s = 存储()) s->SetInt(key, v);
}
void 写文(const std::string& key, const std::string& v) {
  if (eng::SettingsStore* s = 存储()) s->SetString(key, v);
}
void 删(const std::string& key) {
  if (eng::SettingsStore* s = 存储()) s->DeleteKey(key);
}
bool 含(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
void 底部栏(int n) { eng::Seam<Top栏接口>::Get().底部栏切换(n); }
}  // namespace

任务管理器::任务管理器(const 任务管理器& o) : BaseSingleMono(o) {}

std::string 任务管理器::完成Key(const 任务Data& row) { return row.Key(); }

// Only the exact text "true" counts as done. A missing key or a missing store reads as not done.
bool 任务管理器::读旗(const std::string& key) {
  eng::SettingsStore* s = 存储();
  return s && s->GetString(key, "false") == "true";
}

void 任务管理器::AwakeInit() {
  BaseSingleMono::AwakeInit();
  M0::MyEvent::Instance().AddEvent(M0::EventKey_广告成功回调, this, &任务管理器::判断广告播放任务);
  读取保存的签到数据();
  加载每日();
  加载主线();
}

void 任务管理器::OnDestroy() {
  // Mirrors the subscription in AwakeInit and comes before the base class tears the object down.
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_广告成功回调, this, &任务管理器::判断广告播放任务);
  BaseSingleMono::OnDestroy();
}

void 任务管理器::加载每日() {
  const 任务数据* t = 任务数据::Instance();
  每日任务数据 = t ? t->Get每日任务表() : std::vector<任务数据::行>{};
  for (const auto& r : 每日任务数据) {
    const std::string key = 完成Key(*r);
    // emplace does not overwrite, so a flag already in memory wins over the stored one. A reload
    // that should follow storage has to clear the map first.
    当前每日任务完成情况.emplace(key, 读旗(key));
    if (!含(每日任务类型列表, r->conditionType)) 每日任务类型列表.push_back(r->conditionType);
  }
  if (刷新每日任务UI) 刷新每日任务UI();
  if (更新活跃度了) 更新活跃度了();
}

void 任务管理器::加载主线() {
  const 任务数据* t = 任务数据::Instance();
  主线任务数据 = t ? t->Get主线任务表() : std::vector<任务数据::行>{};
  for (const auto& r : 主线任务数据) {
    const std::string key = 完成Key(*r);
    当前主线任务完成情况.emplace(key, 读旗(key));
    if (!含(主线任务类型列表, r->conditionType)) 主线任务类型列表.push_back(r->conditionType);
  }
}

// ---- Progress ---------------------------------------------------------------------

bool 任务管理器::Get每日任务中是否存在此类型任务(int 任务类型) const {
  return std::any_of(每日任务数据.begin(), 每日任务数据.end(),
                     [任务类型](const auto& r) { return r && r->conditionType == 任务类型; });
}

bool 任务管理器::Get主线任务中是否存在此类型任务(int 任务类型) const {
  return std::any_of(主线任务数据.begin(), 主线任务数据.end(),
                     [任务类型](const auto& r) { return r && r->conditionType == 任务类型; });
}

int 任务管理器::Get当前每日任务进度(int 任务类型) const {
  return 读数(std::string(每日任务类型完成情况Key) + std::to_string(任务类型));
}

int 任务管理器::Get当前主线任务进度(int 任务类型) const {
  return 读数(std::string(主线任务类型完成情况Key) + std::to_string(任务类型));
}

void 任务管理器::更新任务进度(int 任务类型, int 进度数) {
  // Refreshes the daily rows first, because the type test below runs on them.
  if (const 任务数据* t = 任务数据::Instance()) 每日任务数据 = t->Get每日任务表();
  auto 写 = [&](const std::string& key) {
    int v = 进度数;
    // Steps of one and stamina spent add up; larger values (a combat power,
    // a level) replace; the cleared level always replaces.
    if ((进度数 < 2 || 任务类型 == 10012) && 任务类型 != 10015) v = 读数(key) + 进度数;
    写数(key, v);
  };
  if (Get主线任务中是否存在此类型任务(任务类型)) {
    写(std::string(主线任务类型完成情况Key) + std::to_string(任务类型));
    // The main screen is redrawn only while its scene is active and it is showing. The counter has
    // been written by then, so the redraw can read the new value.
    if (eng::Context::Current().scenes().activeSceneName() == "主界面" && eng::Seam<主界面接口>::Get().显示中() &&
        主界面任务刷新)
      主界面任务刷新();
  }
  // A type found in both tables is counted under two separate keys, so clearing the daily counter
  // leaves the main-line one intact.
  if (Get每日任务中是否存在此类型任务(任务类型)) 写(std::string(每日任务类型完成情况Key) + std::to_string(任务类型));
}

void 任务管理器::判断广告播放任务(bool 播放状态) {
  // A playback reported as false adds nothing.
  if (播放状态) 更新任务进度(*任务类型字典::类型("看任意广告{0}次"), 1);
}

// ---- Done flags ---------------------------------------------------------------------

bool 任务管理器::Get当前每日任务完成情况(const std::string& key) {
  // Answers from memory. A key not seen before is added as not done, and its type is noted below
  // so that a later clear also deletes that type's counter.
  auto [it, added] = 当前每日任务完成情况.emplace(key, false);
  if (const 任务数据* t = 任务数据::Instance())
    if (const 任务Data* row = t->Get通过Key获取任务(key))
      if (!含(每日任务类型列表, row->conditionType)) 每日任务类型列表.push_back(row->conditionType);
  return it->second;
}

void 任务管理器::更新每日任务完成状态(const std::string& key) {
  // Memory and storage are both updated before the callback, so a redraw that asks for the flag
  // already sees it done.
  当前每日任务完成情况[key] = true;
  写文(key, "true");
  if (刷新每日任务UI) 刷新每日任务UI();
}

void 任务管理器::更新主线任务完成状态(const std::string& key) {
  当前主线任务完成情况[key] = true;
  写文(key, "true");
}

bool 任务管理器::Get当前主线任务完成情况(const std::string& key) const {
  (void)key;
  return false;
}

bool 任务管理器::判断任务界面红点() {
  for (const auto& r : 每日任务数据)
    if (r && !读旗(完成Key(*r)) && Get当前每日任务进度(r->conditionType) >= r->conditionNum) return true;
  return false;
}

// ---- Navigation ---------------------------------------------------------------------

void 任务管理器::执行任务(int 任务类型, bool 主线任务) {
  (void)主线任务;
  switch (任务类型) {
    case 10003:
    case 10016:
      底部栏(1);
      return;
    case 10007:
    case 10008:
    case 10009:
    case 10010:
    case 10011:
      底部栏(0);
      return;
    case 10013:
    case 10019:
    case 10020:
      底部栏(3);
      return;
    case 10018:
      if (UserHelp::Instance().完成该关卡(90)) 底部栏(4);
      else 通用提示::Play("通关第{0}章后解锁", {ZanvLocalization::参数值(9)}, 提示类型::锁);
      return;
    case 10005:
    case 10006: {
      const int d = 任务类型 == 10005 ? 1 : 2;
      const 多语言文本 lock = 关卡配置::大解锁条件多语言(d == 1 ? "困难" : "噩梦");
      // A non-empty text is the reason the difficulty is still locked: it is shown as a hint and
      // the switch is not made.
      if (!lock.first.empty()) {
        std::vector<ZanvLocalization::参数值> ps;
        // Numbers go in as numbers: only the words are translated.
        for (const auto& a : lock.second) {
          // "12" is passed as the number 12. An empty string, "-3" and "1.5" fail the digit test
          // and go in as words.
          const bool number = !a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
          if (number) ps.emplace_back(std::stoi(a));
          else ps.emplace_back(a);
        }
        通用提示::Play2(lock.first, ps, 提示类型::锁);
        return;
      }
      auto& main = eng::Seam<主界面接口>::Get();
      // Asks for a switch only when the difficulty would really change.
      if (main.当前难度() != d) main.切换难度(d);
      return;
    }
    case 10015:
      eng::Seam<主界面接口>::Get().最新章节();
      return;
    default:
      // 10017 leads to the offline popup, which is not part of the game yet.
      return;
  }
}

// ---- Sign-in ------------------------------------------------------------------------

void 任务管理器::读取保存的签到数据() {
  七日签到任务列表.clear();
  if (const 任务数据* t = 任务数据::Instance()) 七日签到任务列表 = t->Get获取七日任务表();
  Task数据& task = Task数据::Instance();
  if (!task.签到数据 || !task.I) task.默认数据({});
  // A pointer into the Task数据 record, not a copy. It has to be fetched again whenever that record
  // is replaced, which is why the refresh method reloads before returning it.
  当前签到数据 = task.签到数据 ? &*task.签到数据 : nullptr;
  数据有效 = true;
}

签到数据* 任务管理器::刷新当前七日签到数据() {
  读取保存的签到数据();
  return 当前签到数据;
}

int 任务管理器::Get签到奖励(int 签到天数) const {
  // The first row for that day wins, and -1 means that no row matches.
  for (const auto& r : 七日签到任务列表)
    if (r && r->conditionNum == 签到天数) return r->reward;
  return -1;
}

int 任务管理器::Get签到广告奖励(int 签到天数) const {
  for (const auto& r : 七日签到任务列表)
    if (r && r->conditionNum == 签到天数) return r->adReward;
  return -1;
}

bool 任务管理器::是否完成七日签到() const {
  if (!当前签到数据) return false;
  const auto& days = 当前签到数据->签到情况列表;
  // Each day needs both its normal and its ad reward taken. Entries past the maximum day are
  // ignored.
  for (size_t i = 0; i < days.size() && i < static_cast<size_t>(允许签到的最大天数); ++i)
    if (!days[i].普通奖励领取情况 || !days[i].广告奖励领取情况) return false;
  return true;
}

void 任务管理器::保存签到数据() { Task数据::Instance().及时保存数据(true); }

void 任务管理器::清除七日签到数据() {
  // Copied before anything is deleted, since the per-day keys begin with this start time. The
  // first day's keys end in "0普通" and "0广告".
  const std::string start = 当前签到数据 ? 当前签到数据->活动开启时间 : std::string();
  for (int i = 0; i < 允许签到的最大天数; ++i) {
    删(start + std::to_string(i) + "普通");
    删(start + std::to_string(i) + "广告");
  }
  删(活动开启时间Key);
  删(玩家签到数据Key);
  eng::Log::Info("清楚数据成功");
  读取保存的签到数据();
  // Called after the reload, so listeners see the fresh record.
  if (更新七日签到UI事件) 更新七日签到UI事件();
}

// ---- Clearing -----------------------------------------------------------------------

void 任务管理器::清除每日任务进度数据() {
  // Emptied first because the reload at the end keeps flags it finds in the map, and a finished
  // task would otherwise stay finished.
  当前每日任务完成情况.clear();
  for (const auto& r : 每日任务数据)
    if (r) 删(完成Key(*r));
  // The counters are deleted while the type list still names them. Clearing the list earlier would
  // leave them in storage.
  for (int t : 每日任务类型列表) 删(std::string(每日任务类型完成情况Key) + std::to_string(t));
  每日任务类型列表.clear();
  加载每日();
}

void 任务管理器::清除主线任务进度数据() {
  当前主线任务完成情况.clear();
  for (const auto& r : 主线任务数据)
    if (r) 删(完成Key(*r));
  for (int t : 主线任务类型列表) 删(std::string(主线任务类型完成情况Key) + std::to_string(t));
  主线任务类型列表.clear();
}

void 任务管理器::清除任务面板数据() {
  清除每日任务进度数据();
  // Beyond the daily flags and counters, the stored activity points and the last reset mark go
  // too.
  删(活跃度数据Key);
  删(lastResetKey);
}

double 任务管理器::GetRemainingTimeUntilTomorrow() const {
  const eng::LocalDateTime now = eng::Context::Current().clock().Now();
  // Seconds left in a day of 86400: 23:59:30 gives 30, and exactly midnight gives the full 86400,
  // not 0.
  return 86400.0 - (now.hour * 3600.0 + now.minute * 60.0 + now.second);
}

bool 任务管理器::Get是否完成七日签到() const {
  eng::SettingsStore* s = 存储();
  const std::string text = s ? s->GetString(玩家签到数据Key) : std::string();
  if (!text.empty()) (void)eng::ParseJson(text, nullptr);
  return false;
}
