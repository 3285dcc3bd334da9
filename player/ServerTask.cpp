/*
 * Converts the task record to the server's compact form and back. GetServerTask copies the lists
 * and folds the main-line tasks into one cursor. ToTask walks the rows of the task table and fills
 * each from the form, so tasks unknown to the table are dropped and new ones start fresh.
 * Level-select progress is not in the form but is worked out from the player record.
 */
#include "player/ServerTask.h"

#include <stdexcept>

#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "engine/log/Log.h"
#include "player/Task数据.h"

namespace {

// Taken off by GetServerTask and added back by ToTask: 10000012 travels as 12. Both directions
// must use the same value.
constexpr int k收集偏移 = 10000000;

std::vector<std::vector<int>> 写领取(const std::vector<组合类<int, bool>>& list) {
  std::vector<std::vector<int>> out;
  for (const auto& e : list) out.push_back({e.t1, e.t2 ? 1 : 0});
  return out;
}

}  // namespace

ServerTask ServerTask::GetServerTask(const Task数据& t) {
  ServerTask f;
  f.I = t.I;
  if (t.签到数据) {
    ServerTask签到数据 s;
    s.start = t.签到数据->活动开启时间;
    s.today = t.签到数据->今日时间;
    s.days = t.签到数据->签到天数;
    for (const auto& d : t.签到数据->签到情况列表) s.infos.push_back({d.普通奖励领取情况, d.广告奖励领取情况});
    f.sign = std::move(s);
  }
  for (const auto& e : t.List每日数据) f.daily.push_back({e.key, e.进度, e.拿过奖励, e.日期检查});
  // With no main-line tasks the cursor stays unset, and ToTask refuses such a form.
  if (!t.List主线数据.empty()) {
    const 每日任务数据* cursor = nullptr;
    // With tasks 1, 2 and 3 and only 1 claimed, the cursor is task 2 with its progress; with all
    // claimed it is task 3, marked as rewarded.
    for (const auto& e : t.List主线数据)
      if (!e.拿过奖励) {
        cursor = &e;
        break;
      }
    if (cursor) {
      f.main = ServerTask主线{cursor->key, cursor->进度, false};
    } else {
      const 每日任务数据& last = t.List主线数据.back();
      f.main = ServerTask主线{last.key, last.进度, true};
    }
  }
  f.day = t.活跃度日;
  f.week = t.活跃度周;
  f.sday = t.活跃度日的日期;
  f.weekone = t.活跃度周的周一;
  f.dayreward = 写领取(t.日活跃值领取);
  f.weekreward = 写领取(t.周活跃值领取);
  for (const auto& e : t.ListLevelSelectReward) f.level[std::to_string(e.key)] = e.alreadyReceived;
  f.op = std::vector<int>{t.op, t.op2};
  if (t.I) f.op->push_back(1);
  std::vector<int> collect;
  for (int v : t.收集完成) collect.push_back(v - k收集偏移);
  f.collect = std::move(collect);
  return f;
}

std::optional<Task数据> ServerTask::ToTask() const {
  // A form without these cannot say what the tasks stand at.
  if (!sign || !main || !level.is_object()) return std::nullopt;
  // Made once up front, only to be quoted in the error lines below.
  const std::string formText = eng::ToJsonText(*this);
  const DateTime now(M0::Boot::Instance()->GetNow());
  Task数据 t;
  t.I = I;

  签到数据 s;
  s.活动开启时间 = sign->start;
  s.今日时间 = sign->today;
  s.签到天数 = sign->days;
  for (const auto& d : sign->infos) {
    // A short entry is logged and left out, so the list can end with fewer than seven days; 处理读取缓存
    // then does not accept the record.
    if (d.size() < 2) {
      eng::Log::Error("数据不对" + formText);
      continue;
    }
    s.签到情况列表.push_back({d[0], d[1]});
  }
  std::optional<DateTime> start = Common::转时间(sign->start);
  std::optional<DateTime> today = Common::转时间(sign->today);
  if (start) s.活动开启时间DateTime = *start;
  if (today) s.今日开启时间DateTime = *today;
  // An unreadable date is only logged: the texts are kept and the parsed time stays at its
  // default.
  if (!start || !today) eng::Log::Error("活动时间解析失败+" + sign->start + "=>" + sign->today);
  t.签到数据 = std::move(s);

  任务数据* table = 任务数据::Instance();
  if (table) {
    for (const auto& row : table->Get每日任务表()) {
      每日任务数据 e;
      e.key = row->id;
      e.Target = row->conditionNum;
      e.任务类型 = row->conditionType;
      e.日期检查 = now.ToString();
      // A row without an entry in the form keeps zero progress and today's stamp.
      for (const auto& d : daily)
        if (d.key == row->id) {
          e.拿过奖励 = d.reward;
          e.进度 = d.p;
          e.日期检查 = d.date;
          break;
        }
      t.List每日数据.push_back(std::move(e));
    }
    for (const auto& row : table->Get主线任务表()) {
      每日任务数据 e;
      e.key = row->id;
      e.任务类型 = row->conditionType;
      e.Target = row->conditionNum;
      e.日期检查 = now.ToString();
      // Ids stand for the order of the main line. With the cursor at 12, task 11 is claimed with
      // full progress, 12 takes the cursor's values and 13 starts from zero.
      if (row->id < main->key) {
        e.拿过奖励 = true;
        e.进度 = e.Target;
      } else if (row->id == main->key) {
        e.拿过奖励 = main->reward;
        e.进度 = main->p;
      }
      t.List主线数据.push_back(std::move(e));
    }
  }

  // Each pair joins a form list to the record list it fills, so both activity lists share one
  // loop; only a second number of 1 means claimed.
  for (auto [form, list] : {std::pair{&dayreward, &t.日活跃值领取}, std::pair{&weekreward, &t.周活跃值领取}})
    for (const auto& e : *form) {
      if (e.size() < 2) {
        eng::Log::Error("数据不对" + formText);
        continue;
      }
      list->push_back({e[0], e[1] == 1});
    }
  t.活跃度日 = day;
  t.活跃度周 = week;
  t.活跃度日的日期 = sday;
  t.活跃度周的周一 = weekone;

  if (table)
    for (const auto& row : table->Get全通任务表()) {
      关卡选择界面任务数据 e;
      e.key = row->id;
      e.taskType = row->function;
      e.targetLevel = row->conditionNum;
      e.rewardId = row->reward;
      // 通关位 reads the installed User, so the player record has to be loaded before this
      // conversion.
      e.curLevel = Task数据::通关位(e.targetLevel);
      auto it = level.find(std::to_string(row->id));
      if (it != level.end()) {
        // A level entry that is not true or false rejects the whole form, while a missing one
        // leaves the reward unclaimed.
        if (!it->is_boolean()) return std::nullopt;
        e.alreadyReceived = it->get<bool>();
      }
      t.ListLevelSelectReward.push_back(e);
    }

  if (op && op->size() >= 2) {
    t.op = (*op)[0];
    t.op2 = (*op)[1];
  }
  t.收集完成.clear();
  if (collect)
    for (int v : *collect) t.收集完成.push_back(v + k收集偏移);
  return t;
}

std::optional<ServerTask> ServerTask::Parse(const std::string& text) {
  ServerTask f;
  if (!eng::FromJsonText(text, f)) return std::nullopt;
  return f;
}
