#include "player/Task数据.h"

#include <algorithm>

#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "engine/log/Log.h"
#include "player/ServerTask.h"
#include "player/User.h"
#include "player/player层.h"

namespace {

DateTime Now() { return DateTime(M0::Boot::Instance()->GetNow()); }
std::string 文本(const DateTime& d) { return d.ToString(); }

// Day-based rules compare the whole calendar date: a stamp of the same day
// of another month is another day. A stamp of a later date than the day
// (the clock was set back) still holds: the day's state starts again only
// when the date passes the one stamped, so a clock moved back and forth
// never clears a day's limits twice.
bool 同一天(const std::optional<std::string>& text, const DateTime& day) {
  // A missing or unreadable stamp counts as another day, so the callers start that state again.
  if (!text) return false;
  std::optional<DateTime> d = Common::转时间(*text);
  if (!d) return false;
  // Packs the date into one ordered number: 2026-03-01 gives 20260301, so a plain comparison
  // follows the calendar.
  const auto key = [](const DateTime& t) { return (t.Year() * 100 + t.Month()) * 100 + t.Day(); };
  return key(*d) >= key(day);
}

std::vector<任务数据::行> 表(std::vector<任务数据::行> (任务数据::*select)() const) {
  任务数据* t = 任务数据::Instance();
  // Without a table the list is empty, and loops over it do nothing.
  if (!t) return {};
  return (t->*select)();
}

// Gives the first match or null. The pointer leads into the list, so it must not be kept while the
// list grows or shrinks.
template <class E>
E* 按Key(std::vector<E>& list, int key) {
  for (auto& e : list)
    if (e.key == key) return &e;
  return nullptr;
}
template <class E>
const E* 按Key(const std::vector<E>& list, int key) {
  for (const auto& e : list)
    if (e.key == key) return &e;
  return nullptr;
}

每日任务数据 新任务(const 任务Data& row) {
  每日任务数据 e;
  e.key = row.id;
  e.Target = row.conditionNum;
  e.任务类型 = row.conditionType;
  e.日期检查 = 文本(Now());
  return e;
}

// The condition types by condition text.
std::optional<int> 任务类型(const std::string& key) {
  // Looks the table up backwards, from text to type; the text must match exactly.
  for (const auto& [type, text] : 任务数据::任务条件文本())
    if (text == key) return type;
  return std::nullopt;
}

// A fresh all-clear entry for that task row: nothing reached or claimed.
关卡选择界面任务数据 全通任务(const 任务Data& row) {
  关卡选择界面任务数据 n;
  n.key = row.id;
  n.taskType = row.function;
  n.targetLevel = row.conditionNum;
  n.rewardId = row.reward;
  return n;
}

}  // namespace

// ---- Record life ------------------------------------------------------------

bool Task数据::处理读取缓存(const std::string& s, bool p) {
  if (s.empty()) return false;
  if (p) {
    std::shared_ptr<Task数据> parsed = 解析(s);
    if (!parsed) {
      GetData().I = false;
      return false;
    }
    设置实例(std::move(parsed));
  } else {
    std::optional<ServerTask> form = ServerTask::Parse(s);
    // If parsing or rebuilding fails, the record already installed stays as it was.
    std::optional<Task数据> t = form ? form->ToTask() : std::nullopt;
    if (!t) {
      eng::Log::Warning("缓存 NoServerTask");
      return false;
    }
    设置实例(std::make_shared<Task数据>(std::move(*t)));
  }
  Task数据& cur = GetData();
  if (cur.签到数据 && cur.签到数据->签到情况列表.size() == 7) return true;
  cur.I = false;
  return false;
}

void Task数据::及时保存数据(bool 同时保存服务端) {
  Base数据缓存::及时保存数据(同时保存服务端);
  GetData().同时保存事件.Invoke();
}

void Task数据::默认数据(const std::vector<int>& p) {
  (void)p;
  if (I) return;
  const DateTime now = Now();
  ::签到数据 sign;
  sign.活动开启时间 = 文本(now);
  sign.今日时间 = 文本(now);
  sign.签到天数 = 7;
  // Seven entries, the number 处理读取缓存 insists on when the record is loaded again.
  sign.签到情况列表.assign(7, {});
  签到数据 = std::move(sign);
  更新每日任务列表(true);
  活跃度日的日期 = 文本(Common::的今天(now));
  活跃度周的周一 = 文本(Common::这一周周一(now));
  I = true;
  及时保存数据(true);
  // A value of 0 without a claim creates a missing entry and leaves an existing one unchanged.
  // Each call also saves the record.
  for (const auto& row : 表(&任务数据::Get主线任务表)) Set主线完成(*row, 0, false);
  更新全通任务列表(false);
}

void Task数据::Init() {
  player层::安装();
  默认数据({});
  if (签到数据) {
    签到数据->今日开启时间DateTime = Now();
    签到数据->今日时间 = 文本(签到数据->今日开启时间DateTime);
  }
  // Unsubscribing first keeps a second Init on the same record from handling each event twice.
  退订总线();
  订阅总线();
  检查全通任务数据();
}

Task数据& Task数据::GetData() { return Instance(); }

void Task数据::订阅总线() {
  M0::MyEvent::Instance().AddEvent(M0::EventKey_隔天触发, this, &Task数据::隔天触发);
  M0::MyEvent::Instance().AddEvent(M0::EventKey_广告成功回调, this, &Task数据::判断广告播放任务);
}

void Task数据::退订总线() {
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_隔天触发, this, &Task数据::隔天触发);
  M0::MyEvent::Instance().RemoveEvent(M0::EventKey_广告成功回调, this, &Task数据::判断广告播放任务);
}

void Task数据::服务端数据覆盖(const Task数据& t) {
  // The handlers are bound to the old object, so it has to leave the bus before it is replaced;
  // Init then subscribes the new one.
  GetData().退订总线();
  设置实例(std::make_shared<Task数据>(t));
  GetData().Init();
}

void Task数据::检查过期数据() {
  // The results are dropped: the calls are made for the reset Get活跃 does when a stamp is out of
  // date.
  Get活跃(true);
  Get活跃(false);
}

// ---- Sign-in ----------------------------------------------------------------

bool Task数据::b签到完成() {
  // No sign-in record counts as finished here, while 签到有奖励 reports nothing to claim.
  if (!签到数据) return true;
  if (签到数据->累计天数() < 签到数据->签到天数) return false;
  for (const auto& d : 签到数据->签到情况列表)
    if (!d.普通奖励领取情况 || !d.广告奖励领取情况) return false;
  return true;
}

bool Task数据::签到有奖励() {
  if (!签到数据) return false;
  const int days = 签到数据->累计天数();
  const auto& list = 签到数据->签到情况列表;
  // Only days already reached count. The index is compared as a signed number, so a negative day
  // count ends the loop at once instead of turning into a huge limit.
  for (size_t i = 0; i < list.size() && static_cast<int64_t>(i) < days; ++i)
    if (!list[i].普通奖励领取情况 || !list[i].广告奖励领取情况) return true;
  return false;
}

bool Task数据::是否完成七日签到() const {
  if (!签到数据) return false;
  const auto& list = 签到数据->签到情况列表;
  for (size_t i = 0; i < list.size() && i < 7; ++i)
    if (!list[i].普通奖励领取情况 || !list[i].广告奖励领取情况) return false;
  return true;
}

// ---- Activity -----------------------------------------------------------------

int Task数据::Get活跃(bool 日) {
  // Reading can change the record: an outdated stamp is renewed and the points and claims are
  // cleared. Nothing is saved here.
  const DateTime now = Now();
  if (日) {
    if (同一天(活跃度日的日期, now)) return 活跃度日;
    活跃度日的日期 = 文本(Common::的今天(now));
    活跃度日 = 0;
    日活跃值领取.clear();
    return 0;
  }
  const DateTime monday = Common::这一周周一(now);
  // The weekly stamp is held against this week's Monday: on Wednesday 2026-03-04 the stamp must be
  // 2026-03-02 or later to keep the points.
  if (同一天(活跃度周的周一, monday)) return 活跃度周;
  活跃度周的周一 = 文本(monday);
  周活跃值领取.clear();
  活跃度周 = 0;
  return 0;
}

void Task数据::Set活跃奖励(int id, bool 日) {
  auto& list = 日 ? 日活跃值领取 : 周活跃值领取;
  // An existing entry is updated in place, so claiming twice does not add the id again.
  for (auto& e : list)
    if (e.t1 == id) {
      e.t2 = true;
      return;
    }
  list.push_back({id, true});
}

bool Task数据::活跃奖励是否领取(int id, bool 日) const {
  const auto& list = 日 ? 日活跃值领取 : 周活跃值领取;
  for (const auto& e : list)
    if (e.t1 == id) return e.t2;
  return false;
}

// ---- Daily tasks ------------------------------------------------------------------

每日任务数据& Task数据::Get每日缓存数据(const 任务Data& data) {
  const DateTime now = Now();
  if (每日任务数据* e = 按Key(List每日数据, data.id)) {
    if (同一天(e->日期检查, now)) return *e;
    // An entry from an earlier day restarts in place, with target and type taken again from the
    // table row.
    e->拿过奖励 = false;
    e->进度 = 0;
    e->Target = data.conditionNum;
    e->任务类型 = data.conditionType;
    e->日期检查 = 文本(now);
    return *e;
  }
  List每日数据.push_back(新任务(data));
  // The reference leads into List每日数据 and is no longer valid once the list grows or is cleared.
  return List每日数据.back();
}

void Task数据::更新每日任务列表(bool clear) {
  // Without clear, existing entries keep their progress and only rows not yet listed are added.
  if (clear) List每日数据.clear();
  for (const auto& row : 表(&任务数据::Get每日任务表))
    if (!按Key(List每日数据, row->id)) List每日数据.push_back(新任务(*row));
}

void Task数据::完成任务并领取奖励(const 任务Data& data) {
  每日任务数据* e = 按Key(List每日数据, data.id);
  if (!e) return;
  e->拿过奖励 = true;
  任务进度更新.Invoke();
  及时保存数据(true);
}

bool Task数据::每日任务检查红点() const {
  for (const auto& e : List每日数据)
    if (e.进度 >= e.Target && !e.拿过奖励) return true;
  return false;
}

// ---- Main-line tasks ----------------------------------------------------------------

bool Task数据::判断主线任务完成(int id) {
  if (const 每日任务数据* e = 按Key(List主线数据, id)) return e->拿过奖励;
  // An id that is no row of the table has nothing to make an entry from.
  任务数据* t = 任务数据::Instance();
  const 任务Data* row = nullptr;
  if (t)
    for (const auto& r : t->GetData())
      if (r->id == id) {
        row = r.get();
        break;
      }
  // The query also adds the entry it did not find, so that later progress for this task has
  // somewhere to go.
  if (row) List主线数据.push_back(新任务(*row));
  return false;
}

int Task数据::Get主线任务进度(int id) const {
  const 每日任务数据* e = 按Key(List主线数据, id);
  if (!e) return 0;
  if (e->任务类型 != 10015) return e->进度;
  // For this type the stored progress is ignored and the level decides. With Target 3, level 30 is
  // checked: passed gives 100003, which is above any comparison with the target, otherwise 0.
  return 关卡算通过(e->Target * 10) ? e->Target + 100000 : 0;
}

bool Task数据::HasReward(int id) const {
  const 每日任务数据* e = 按Key(List主线数据, id);
  return e && e->拿过奖励;
}

void Task数据::Set主线完成(const 任务Data& data, int value, bool 领奖) {
  if (每日任务数据* e = 按Key(List主线数据, data.id)) {
    if (领奖) {
      e->拿过奖励 = true;
    } else {
      e->进度 += value;
    }
  } else {
    每日任务数据 n = 新任务(data);
    n.拿过奖励 = 领奖;
    // A task claimed without an entry counts as complete, so its progress is the row's target.
    n.进度 = 领奖 ? data.conditionNum : 0;
    List主线数据.push_back(std::move(n));
  }
  及时保存数据(true);
}

void Task数据::CheckWuqiTask() {
  int purple = 0, gold = 0;
  武器单独配置* weapons = 武器单独配置::Instance();
  if (weapons)
    for (const auto& owned : User::Instance().L2) {
      const 武器单独Data* row = weapons->Find(owned.t1);
      if (!row) continue;
      std::optional<武器品质枚举> q = row->Get品质();
      if (!q) continue;
      if (*q == 武器品质枚举::紫色) ++purple;
      if (*q == 武器品质枚举::金色) ++gold;
    }
  for (auto& e : List主线数据) {
    // Set rather than added: the counts are taken afresh from the player's weapons, so repeated
    // calls give the same result. Nothing is saved or announced here.
    if (e.任务类型 == 10019) e.进度 = purple;
    if (e.任务类型 == 10020) e.进度 = gold;
  }
}

// ---- Progress by condition -----------------------------------------------------------

void Task数据::添加每日任务进度(const std::string& key, int c) {
  if (std::optional<int> type = 任务类型(key)) 添加每日任务进度(*type, c);
}

void Task数据::添加每日任务进度(int type, int c) {
  eng::Log::Info("更新进度+>" + std::to_string(type) + "=>" + std::to_string(c));
  for (auto& e : List每日数据)
    if (e.任务类型 == type) {
      if (type == 10015 && e.Target == c) {
        e.进度 = e.Target;
      } else {
        e.进度 += c;
      }
      任务进度更新.Invoke();
      // Only the first daily entry of the type advances; the main-line loop below goes on through
      // all its matches.
      break;
    }
  for (auto& e : List主线数据) {
    if (e.任务类型 != type) continue;
    // With 3 stored and c = 5, type 10016 replaces the value and gives 5, while a summing type
    // gives 8. Type 10015 compares c with the target and fills the entry only when they are equal.
    if (type == 10016) {
      e.进度 = c;
    } else if (type == 10015) {
      if (e.Target == c) e.进度 = e.Target;
    } else {
      e.进度 += c;
    }
  }
  检查全通任务数据();
  任务进度更新.Invoke();
  及时保存数据(true);
}

void Task数据::判断广告播放任务(bool obj) {
  // The placeholder stays in the text because the lookup compares it whole with the condition
  // table.
  if (obj) 添加每日任务进度(std::string("看任意广告{0}次"), 1);
}

// ---- Level-select and all-clear tasks ---------------------------------------------------

bool Task数据::关卡已完成(int 关卡序号) { return User::Instance().Get关卡进度(关卡序号) >= 100; }

bool Task数据::关卡算通过(int 关卡序号) {
  if (关卡已完成(关卡序号)) return true;
  // A later level with the same last digit vouches for the earlier ones: level 12 counts as passed
  // when 22 has reached 100, but not through 21. Ids from 10000 up are left out.
  for (const auto& e : User::Instance().Finish)
    if (e.t2 >= 100 && e.t1 < 10000 && e.t1 % 10 == 关卡序号 % 10 && e.t1 > 关卡序号) return true;
  return false;
}

int Task数据::通关位(int 目标章节) {
  // Each of the chapter's three levels has its own decimal digit: for chapter 3, level 30 gives 1,
  // 31 gives 10 and 32 gives 100, so 30 and 31 make 11 and all three 111.
  return (关卡算通过(目标章节 * 10) ? 1 : 0) + (关卡算通过(目标章节 * 10 + 1) ? 10 : 0) +
         (关卡算通过(目标章节 * 10 + 2) ? 100 : 0);
}

关卡选择界面任务数据& Task数据::Get关选择界面任务数据(const 任务Data& data) {
  if (关卡选择界面任务数据* e = 按Key(ListLevelSelectReward, data.id)) return *e;
  关卡选择界面任务数据 n;
  n.key = data.id;
  n.taskType = data.function;
  n.curLevel = 关卡已完成(data.conditionNum * 10 + 2) ? 1 : 0;
  n.targetLevel = data.conditionNum;
  n.rewardId = data.reward;
  const auto& got = User::Instance().Reward序号;
  // A newly made entry takes its claim from the player record, so a reward already listed there is
  // not offered again.
  n.alreadyReceived = std::find(got.begin(), got.end(), data.id) != got.end();
  ListLevelSelectReward.push_back(n);
  return ListLevelSelectReward.back();
}

void Task数据::检查全通任务数据() {
  const std::vector<任务数据::行> rows = 表(&任务数据::Get全通任务表);
  for (const auto& row : rows) {
    关卡选择界面任务数据* e = 按Key(ListLevelSelectReward, row->id);
    if (e) {
      e->rewardId = row->reward;
    } else {
      ListLevelSelectReward.push_back(全通任务(*row));
      // Adding can move the elements, so the pointer is used only within this pass and looked up
      // again for the next row.
      e = &ListLevelSelectReward.back();
    }
    e->curLevel = 通关位(e->targetLevel);
  }
  std::erase_if(ListLevelSelectReward, [&](const 关卡选择界面任务数据& e) {
    return std::none_of(rows.begin(), rows.end(), [&](const 任务数据::行& r) { return r->id == e.key; });
  });
}

void Task数据::更新全通任务列表(bool clear) {
  (void)clear;
  // Claims are lost with the old entries. curLevel is worked out by 检查全通任务数据, which Init calls
  // after 默认数据.
  ListLevelSelectReward.clear();
  for (const auto& row : 表(&任务数据::Get全通任务表)) {
    ListLevelSelectReward.push_back(全通任务(*row));
  }
}

// ---- Change of day ----------------------------------------------------------------------

void Task数据::隔天触发() {
  const DateTime now = Now();
  if (签到数据) {
    签到数据->今日开启时间DateTime = now;
    签到数据->今日时间 = 文本(now);
  }
  活跃度日 = 0;
  日活跃值领取.clear();
  const DateTime monday = Common::这一周周一(now);
  // Weekly points and claims go only when the Monday has changed, so an ordinary change of day
  // leaves them alone.
  if (!同一天(活跃度周的周一, monday)) {
    活跃度周的周一 = 文本(monday);
    周活跃值领取.clear();
    活跃度周 = 0;
  }
  更新每日任务列表(true);
  及时保存数据(true);
}
