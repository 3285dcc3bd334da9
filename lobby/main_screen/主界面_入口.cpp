// The side entries of the main screen: their badges, the offline-reward
// bar, the green-gourd countdown and the too-hard hint.
#include <cstdlib>
#include <string>

#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/任务数据.h"
#include "config/misc_tables/引导配置.h"
#include "config/neighbours/引导界面接口.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include <algorithm>
#include "lobby/main_screen/功能占位界面.h"
#include "lobby/main_screen/主界面.h"
#include "lobby/tutorial_view/引导界面.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "ui/widgets/Comp红点.h"

namespace {

// Eight hours in seconds, matching the 8H in the label; the bar is full from here on.
constexpr int k离线上限 = 28800;

// The offline bar runs on the server-anchored clock, as the offline popup does.
int64_t 现在() { return M0::Boot::Instance()->Getlong精准时间(); }

// Pads to two digits: 5 becomes 05, while 123 stays as it is.
std::string 两位(int64_t v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// Called from Awake and again from 更新右边侧边栏, so the predicates are attached anew when the screen
// opens. They are plain function pointers without captures and therefore read their state from the
// global services.
void 主界面::设置徽章() {
  eng::Ref<主界面> self(this);
  auto badge = [&](const std::string& path, bool (*predicate)()) {
    eng::GameObject* g = 部件(path);
    if (auto* dot = g ? g->GetComponent<Comp红点>() : nullptr) dot->SetShow红点(predicate);
  };
  badge("主体/左侧/七日签到", [] { return !Task数据::Instance().b签到完成(); });
  badge("主体/左侧/七日签到/红点", [] { return Task数据::Instance().签到有奖励(); });
  badge("主体/左侧/任务/红点", &主界面::任务系统红点图标检查);
  badge("主体/右侧/关卡选择/红点", &主界面::关卡选择红点图标检查);
  badge("主体/左侧/收集/红点", &主界面::武器收集红点);
  badge("主体/左侧/小师妹/红点", &主界面::小师妹红点检查);
  badge("主体/右侧/离线/扫荡红点", &主界面::扫荡红点检查);
  // The entry itself stays hidden while the list is empty.
  if (eng::GameObject* g = 部件("主体/左侧/小师妹")) g->SetActive(!User::Instance().小师妹数据列表.empty());
}

bool 主界面::任务系统红点图标检查() {
  Task数据& task = Task数据::Instance();
  if (task.每日任务检查红点()) return true;
  const 任务数据* table = 任务数据::Instance();
  if (!table) return false;
  // One pass for the daily table and one for the weekly. With 50 points, an unclaimed row of type
  // 10001 that needs 40 lights the badge; once it is claimed it no longer counts.
  for (bool 日 : {true, false}) {
    const int points = task.Get活跃(日);
    for (const auto& row : 日 ? table->Get日活跃任务表() : table->Get周活跃任务表())
      if (row && row->conditionType == 10001 && row->conditionNum <= points && !task.活跃奖励是否领取(row->id, 日))
        return true;
  }
  return false;
}

// Looks for a stage whose threshold has been reached but whose key is not among the claimed ones.
// It stops at the first hit, since the badge needs only a yes or no.
bool 主界面::关卡选择红点图标检查() {
  eng::Log::Info("检查关卡红点");
  const User& u = User::Instance();
  const 关卡配置* table = 关卡配置::Instance();
  if (!table) return false;
  for (const auto& e : u.Finish) {
    if (e.t1 > 9999) continue;
    const 关卡Data* row = table->Find序号(e.t1);
    if (!row) continue;
    for (int i = 0; i < static_cast<int>(row->奖励阶段.size()); ++i) {
      if (row->奖励阶段[static_cast<size_t>(i)] > e.t2) continue;
      // Level number followed by the stage index: level 21, stage 2 gives 212. It has to match the
      // form kept in Reward序号, or claimed chests would light the badge again.
      const int key = e.t1 * 10 + i;
      bool claimed = false;
      for (int k : u.Reward序号) claimed = claimed || k == key;
      if (!claimed) {
        eng::Log::Info("这个奖励没有领！" + std::to_string(e.t1 * 10) + " " + std::to_string(i));
        return true;
      }
    }
  }
  return false;
}

bool 主界面::达成条件(const 任务Data* task) {
  if (!task) return false;
  const int c = task->conditionType;
  const int n = task->conditionNum;
  if (c >= 20000 && c <= 20009) {
    // Both halves of the range map to sets 1 to 5, so 20002 and 20007 both mean set 3. The lower
    // half counts the owned weapons of the set, the upper half sums level + 1: two weapons at
    // levels 0 and 2 give 2 and 4.
    const int kind = c <= 20004 ? c - 19999 : c - 20004;
    int sum = 0;
    for (const auto& [weapon, level] : UserHelp::Instance().已获得武器())
      if (weapon && static_cast<int>(weapon->套装) == kind) sum += c <= 20004 ? 1 : level + 1;
    return sum >= n;
  }
  // Other condition types are not evaluated here and hold only when they ask for nothing.
  return n <= 0;
}

bool 主界面::武器收集红点() {
  const 任务数据* table = 任务数据::Instance();
  if (!table) return false;
  const auto& done = Task数据::Instance().收集完成;
  for (const auto& [id, row] : table->Get收集任务表()) {
    // Tasks already completed are passed over, so they cannot keep the badge lit.
    if (std::find(done.begin(), done.end(), id) != done.end()) continue;
    if (达成条件(row.get())) return true;
  }
  return false;
}

bool 主界面::小师妹红点检查() {
  eng::Log::Info("检查小师妹红点");
  const User& u = User::Instance();
  const int64_t now = M0::Boot::Instance()->Getlong精准时间();
  // End times are kept as decimal text. A time equal to now counts as reached, and text without a
  // leading number reads as 0, which also counts as reached.
  auto up = [now](const std::string& end) { return std::strtoll(end.c_str(), nullptr, 10) - now <= 0; };
  // Cleared by the first seat that is still waiting. From then on seats without a fruit entry are
  // passed over, while seats with one are still checked.
  bool fresh = true;
  for (const auto& seat : u.小师妹数据列表) {
    const 组合类3<int, std::string, std::string>* fruit = nullptr;
    for (const auto& f : u.果实buff列表)
      if (f.t1 == seat.t1) {
        fruit = &f;
        break;
      }
    if (fruit) {
      // A seat with a fruit entry needs both times reached, the fruit's and its own.
      if (!up(fruit->t3)) {
        fresh = false;
      } else if (up(seat.t3)) {
        return true;
      } else {
        fresh = false;
      }
    } else if (fresh) {
      if (up(seat.t3)) return true;
      fresh = false;
    }
  }
  return false;
}

// ---- The offline bar and the gourd countdown ---------------------------------

void 主界面::更新离线记录时间() {
  const std::optional<eng::LocalDateTime> t = User::Instance().Get记录时间("离线", false);
  user离线记录 = t ? eng::UnixFromLocal(*t) : 现在();
  // Must be cleared before the redraw, because 离线倒计时 returns at once while it is set.
  最大收益 = false;
  离线倒计时();
}

// Called each frame by Update. Once the bar is full the flag ends the work until 更新离线记录时间 sets a
// new start.
void 主界面::离线倒计时() {
  if (最大收益) return;
  const int64_t elapsed = 现在() - user离线记录;
  eng::GameObject* bar = 部件("主体/右侧/离线/进度");
  eng::Image* fill = bar ? bar->GetComponent<eng::Image>() : nullptr;
  ZanvLocalization::本地化组件txt* time = 文字("主体/右侧/离线/时间");
  eng::GameObject* full = 部件("主体/右侧/离线/红点");
  if (elapsed >= k离线上限) {
    if (time) time->Text("8H/8H");
    最大收益 = true;
    if (fill) fill->set_fillAmount(1.f);
    if (full) full->SetActive(true);
    return;
  }
  // A start time ahead of the clock shows an empty bar. After 14400 seconds the fill is 14400 /
  // 28800 = 0.5.
  if (fill) fill->set_fillAmount(static_cast<float>(std::max<int64_t>(elapsed, 0)) / k离线上限);
  if (time) time->Text(Common::MToString(TimeSpan::FromSeconds(static_cast<double>(elapsed)), "00:00:00") + "/8H");
  if (full) full->SetActive(false);
}

void 主界面::葫芦倒计时() {
  const M0::Boot* b = M0::Boot::Instance();
  eng::GameObject* count = 部件("主体/右侧/葫芦/数量底");
  // The record is dereferenced below, so it has to be present as well as the check finished;
  // otherwise -1 selects the not-connected text.
  if (b && b->完成双端检查 && b->记录) {
    显示倒计时(static_cast<int>(static_cast<double>(b->next记录) - *b->记录));
    const int n = User::Instance().Get获得绿宝箱数量(false, true, false, false);
    if (eng::GameObject* g = 部件("主体/右侧/葫芦/数量底/数量"))
      if (auto* t = g->GetComponent<eng::Text>()) t->set_text(std::to_string(n));
    if (count) count->SetActive(n > 0);
  } else {
    显示倒计时(-1);
    if (count) count->SetActive(false);
  }
}

void 主界面::显示倒计时(int f) {
  ZanvLocalization::本地化组件txt* t = 文字("主体/右侧/葫芦/倒计时");
  if (!t) return;
  if (f < 0) {
    t->Set词条ID("服务器未连接");
    t->刷新();
    return;
  }
  // Minutes are not carried into hours: 125 gives 02:05 and 3600 gives 60:00.
  t->Text(两位(f / 60) + ":" + 两位(f % 60));
}

// ---- The too-hard hint ---------------------------------------------------------

void 主界面::挑战失败归来(const 关卡Data& data, bool b) {
  // No hint when b is set or for ids from 10000 up.
  if (b || data.Id >= 10000) return;
  eng::Ref<主界面> self(this);
  // The hint is chosen from the number handed to the callback, and the Ref covers a window that is
  // gone by then.
  M0::Boot::Instance()->Set挑战了哪关(data.关卡序号, [self](int key) {
    if (self) self->挑战失败累计(key);
  });
}

void 主界面::挑战失败累计(int 关卡序号) {
  const 关卡配置* table = 关卡配置::Instance();
  const 关卡Data* hard = table ? table->Find序号(11) : nullptr;
  std::string key, copy, dialogue;
  eng::GameObject* target = nullptr;
  // The last digit is the difficulty. A failed level 30 points to the second difficulty card if
  // level 11 is unlocked; a failed 31 is already on that difficulty, so the hint points to the
  // weapon button instead.
  if (关卡序号 % 10 != 1 && hard && hard->bIs解锁()) {
    key = "Kavo太难了困难";
    copy = "太难了困难";
    dialogue = "太难了_困难";
    target = 部件("主体/难度/卡片1");
  } else {
    key = "Kavo太难了升级";
    copy = "太难了升级";
    dialogue = "太难了_升级";
    if (eng::GameObject* top = 打开或占位::窗口对象("Top栏")) target = top->FindChild("底部栏/按钮底部/武器");
  }
  eng::SettingsStore* store = eng::Context::Current().settings();
  // Each of the two hints has its own key and is shown once; a stored nonzero value ends it here.
  // Without a settings store there is no hint, since it could not be remembered.
  if (!store || store->GetInt(key, 0) != 0) return;
  引导界面接口* overlay = eng::Seam<引导窗口接口>::Get().OpenWindow();
  // Without an overlay nothing was shown: the hint waits for a later time.
  if (!overlay) return;
  // The button the hint points at is lifted above the mask.
  if (auto* window = dynamic_cast<引导界面*>(overlay))
    if (auto* button = target ? target->GetComponent<M0::GameButton>() : nullptr)
      window->拷贝点击操作(button, copy).Forget();
  if (引导配置* guide = 引导配置::Instance()) guide->设置对话(dialogue, 2, 6);
  store->SetInt(key, 1);
}
