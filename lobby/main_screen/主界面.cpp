/*
 * Runs the lobby hub's lifecycle and its choice of chapter and difficulty. Awake answers the
 * main-screen seam, subscribes to item changes and attaches the button listeners; OpenWindow then
 * refreshes stamina, the offline bar and the side entries, and Update keeps the countdowns moving.
 * The entry operations share one pattern: they set cur章节 and cur难度, then redraw through 当前章节 and
 * 更新阶段奖励OnClick, which work from those two fields. Parts are looked up by path, so a lookup can
 * give null and callers test for it.
 */
#include "lobby/main_screen/主界面.h"

#include <algorithm>
#include <string>

#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/UiRef.h"
#include "ui/widgets/Comp主任务.h"
#include "ui/widgets/NumberRunTran.h"
#include "lobby/chapter_view/Comp关卡选择.h"
#include "lobby/chapter_view/Comp阶段奖励.h"
#include "lobby/difficulty/难度选择界面.h"
#include "lobby/level_select/关卡选择界面.h"
#include "lobby/main_screen/功能占位界面.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(主界面)

eng::GameObject* 主界面::部件(const std::string& path) const {
  return eng::ui_detail::ResolveNamePath(gameObject(), path);
}

ZanvLocalization::本地化组件txt* 主界面::文字(const std::string& path) const {
  eng::GameObject* g = 部件(path);
  return g ? g->GetComponent<ZanvLocalization::本地化组件txt>() : nullptr;
}

// Missing cards are left out, so a position in the result need not equal the difficulty index.
std::vector<Comp关卡选择*> 主界面::难度卡片() const {
  std::vector<Comp关卡选择*> out;
  for (int i = 0; i < 3; ++i)
    if (eng::GameObject* g = 部件("主体/难度/卡片" + std::to_string(i)))
      if (auto* c = g->GetComponent<Comp关卡选择>()) out.push_back(c);
  return out;
}

std::vector<Comp阶段奖励*> 主界面::阶段奖励() const {
  std::vector<Comp阶段奖励*> out;
  for (int i = 0; i < 3; ++i)
    if (eng::GameObject* g = 部件("主体/阶段奖励/宝箱" + std::to_string(i)))
      if (auto* c = g->GetComponent<Comp阶段奖励>()) out.push_back(c);
  return out;
}

void 主界面::Awake() {
  reg_ = eng::Seam<主界面接口>::Install(*this);
  if (auto* audio = 音效管理器::Instance()) audio->PlayMusic(音效枚举::bg);
  M0::MyEvent::Instance().AddEvent(M0::EventKey_更新物品, this, &主界面::货币变化);
  if (eng::GameObject* g = 部件("主体/龙头滚动"))
    if (auto* counter = g->GetComponent<NumberRunTran>()) {
      // The callback tests this Ref on each call, so a roll that reports after the window is gone
      // does nothing.
      eng::Ref<主界面> self(this);
      counter->Call = [self](int index, int level) {
        if (self) self->滚动Call(index, level);
      };
    }
  连接按钮();
  设置徽章();
}

void 主界面::OnDestroy() {
  // During world teardown the context may already be gone, so the event bus is reached only while
  // one exists.
  if (eng::Context::Exists()) M0::MyEvent::Instance().RemoveEvent(M0::EventKey_更新物品, this, &主界面::货币变化);
  BaseWindow::OnDestroy();
}

// Listeners are never copied with a template: each window wires its own.
void 主界面::连接按钮() {
  eng::Ref<主界面> self(this);
  // Looks the part up once, at wiring time. A path without an object or a GameButton is passed
  // over, so a smaller template still works.
  auto wire = [&](const std::string& path, auto fn) {
    eng::GameObject* g = 部件(path);
    if (!g) return;
    if (auto* b = g->GetComponent<M0::GameButton>())
      b->GetEvent().AddListener([self, fn] {
        if (self) fn(*self.Get());
      });
  };
  wire("主体/关卡开始按钮/开始按钮", [](主界面& m) { m.开始游戏(); });
  wire("主体/关卡开始按钮/解锁按钮", [](主界面& m) { m.开始游戏(); });
  wire("主体/上一关", [](主界面& m) { m.上一关OnClick(); });
  wire("主体/下一关", [](主界面& m) { m.下一关OnClick(); });
  // Each listener captures its own i, which is the difficulty it selects. The badge event follows
  // the switch so that badges are judged on the new state.
  for (int i = 0; i < 3; ++i)
    wire("主体/难度/卡片" + std::to_string(i), [i](主界面& m) {
      m.更新阶段奖励OnClick(i);
      M0::MyEvent::Instance().DoEvent(M0::EventKey_红点更新);
    });
  wire("主体/右侧/关卡选择", [](主界面& m) { m.打开关卡选择(); });
  wire("主体/特点J节点/推荐节点/推荐武器1", [](主界面& m) { m.查看武器详情(1); });
  wire("主体/特点J节点/推荐节点/推荐武器2", [](主界面& m) { m.查看武器详情(2); });
  wire("主体/右侧/难度选择", [](主界面& m) { m.打开关卡难度选择界面(m.cur难度); });
  wire("主体/顶部任务/内容", [](主界面& m) {
    if (Comp主任务* card = m.主线任务()) card->领取主线任务奖励();
  });
  wire("主体/左侧/排行榜", [](主界面& m) { m.打开排行榜(); });
  wire("主体/右侧/聊天群", [](主界面& m) { m.打开群聊(); });
  wire("主体/右侧/订阅", [](主界面& m) { m.打开抖音推荐流直出订阅界面(); });
  // Entries of screens still to come: each opens its window when its
  // template ships, else the placeholder naming the feature.
  const std::pair<const char*, const char*> 入口[] = {
      {"主体/左侧/七日签到", "七日签到界面"}, {"主体/左侧/任务", "任务界面"},   {"主体/左侧/收集", "收集武器界面"},
      {"主体/右侧/葫芦", "葫芦界面"},         {"主体/右侧/离线", "离线弹窗"},   {"主体/右侧/设置", "设置界面"},
      {"主体/左侧/小师妹", "小师妹界面"},
      {"主体/右侧/侧边栏", "微信侧边栏"},
  };
  for (const auto& [path, win] : 入口) {
    const std::string name = win;
    wire(path, [name](主界面& m) { m.打开指定窗口(name); });
  }
}

bool 主界面::显示中() const { return gameObject()->activeInHierarchy(); }

// ---- Opening ---------------------------------------------------------------

void 主界面::OpenWindow() {
  BaseWindow::OpenWindow();
  打开或占位::若有("云移动");
  eng::Log::Info("主界面Open");
  if (Comp主任务* card = 主线任务()) card->Open();
  打开或占位::若有("Top栏");
  // Comes after the top bar's turn because it ends by switching the stamina labels inside that
  // bar.
  体力刷新Init();
  Common::控制时间倍数(1);
  更新离线记录时间();
  更新右边侧边栏();
  if (auto* boot = M0::Boot::Instance()) boot->进入主界面 = true;
  出现效果();
  更新形象();
  打开或占位::若有("云移动");
}

void 主界面::CloseWindow() {
  if (Comp主任务* card = 主线任务()) card->Close();
  // Stops the start button's pulse, which would otherwise run on behind a closed window.
  if (开始按钮脉动.IsActive()) 开始按钮脉动.Kill(false);
  BaseWindow::CloseWindow();
}

void 主界面::Update() {
  // The stamina countdown.
  if (!满体力 && 体力恢复刷新倒计时) {
    const int64_t now = eng::UnixFromLocal(M0::Boot::Instance()->GetNow());
    const int64_t remaining = *体力恢复刷新倒计时 - now;
    // Strictly below zero: with a deadline of 1000, second 1000 still shows a zero countdown and
    // second 1001 triggers the refresh, which grants the due points and sets the next deadline.
    if (remaining < 0) {
      体力刷新Init();
    } else if (eng::GameObject* top = 打开或占位::窗口对象("Top栏")) {
      if (auto* t = eng::ui_detail::ResolveNamePath(top, "顶部栏/体力/倒计时"))
        if (auto* label = t->GetComponent<ZanvLocalization::本地化组件txt>())
          label->Text(Common::MToString(TimeSpan::FromSeconds(static_cast<double>(remaining)), "00:00"));
    }
  }
  // With no battle present nothing should hold the lobby frozen, so a time scale left at 0 goes
  // back to 1.
  if (eng::Context::Current().time().timeScale() == 0.f && !战场管理::GetInstance()) Common::控制时间倍数(1);
  葫芦倒计时();
  离线倒计时();
}

// ---- Entry operations --------------------------------------------------------

void 主界面::最新章节() {
  // A progress of 0 still shows chapter 1.
  cur章节 = std::max(1, User::Instance().Level进度1);
  cur难度 = 0;
  当前章节();
  更新阶段奖励OnClick(0);
  单选按钮还原(0);
}

void 主界面::最新章节难度不变() {
  // The first call only sets the flag and leaves the view as it is; the selection below starts
  // with the second call.
  if (!第一次打开) {
    第一次打开 = true;
    return;
  }
  // A level number is chapter * 10 + difficulty, so 32 is chapter 3, difficulty 2. Only entries of
  // the current difficulty from 10 to 9999 are kept.
  std::vector<组合类<int, int>> f;
  for (const auto& e : User::Instance().Finish)
    if (e.t1 >= 10 && e.t1 <= 9999 && e.t1 % 10 == cur难度) f.push_back(e);
  if (f.empty()) {
    最新章节();
    return;
  }
  // Highest chapter first, so the search finds the latest level below 100. With 11 at 100, 21 at
  // 60 and 31 at 100 the choice is chapter 2; if all three stood at 100 it would be chapter 4, one
  // past the highest.
  std::stable_sort(f.begin(), f.end(), [](const auto& a, const auto& b) { return a.t1 > b.t1; });
  auto open = std::find_if(f.begin(), f.end(), [](const auto& e) { return e.t2 < 100; });
  if (open != f.end()) {
    cur章节 = open->t1 / 10;
    cur难度 = open->t1 % 10;
  } else {
    cur章节 = f.front().t1 / 10 + 1;
    cur难度 = f.front().t1 % 10;
  }
  当前章节();
  更新阶段奖励OnClick(cur难度);
}

void 主界面::跳转章节(const 关卡Data& data) {
  // The level that has to be cleared before this one is shown.
  关卡Data* target = const_cast<关卡Data&>(data).解锁目标();
  // Without a level to clear first, the requested level itself is shown.
  if (!target) target = const_cast<关卡Data*>(&data);
  cur章节 = target->章节;
  // Any other difficulty text leaves cur难度 unchanged. The choice has to be settled here, before
  // the cards and the chapter are redrawn from it.
  if (target->难度 == "普通")
    cur难度 = 0;
  else if (target->难度 == "困难")
    cur难度 = 1;
  else if (target->难度 == "噩梦")
    cur难度 = 2;
  单选按钮还原(cur难度);
  当前章节();
  更新阶段奖励OnClick(cur难度);
}

// Goes straight to the level start without redrawing the chapter view, always at difficulty 0.
void 主界面::打开指定关卡(int 关卡) {
  cur章节 = 关卡;
  cur难度 = 0;
  开始游戏();
}

void 主界面::单选按钮还原(int index) {
  for (Comp关卡选择* c : 难度卡片()) c->单选按钮还原(index);
}

void 主界面::切换难度(int d) {
  // Runs before cur难度 is assigned, so on entry it still sees the previous difficulty.
  切换难度切换章节(d);
  单选按钮还原(d);
  cur难度 = d;
  延迟更新主界面形象();
}

// ---- Entries -------------------------------------------------------------------

void 主界面::打开关卡选择() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  // The real window wins; the by-name route is the fallback when there is no window manager or the
  // window did not open.
  if (wm && wm->OpenWindow<关卡选择界面>()) return;
  打开指定窗口("关卡选择界面");
}

void 主界面::打开关卡难度选择界面(int 第一次选择难度) {
  if (难度选择界面::打开(cur难度, cur章节, 第一次选择难度)) return;
  打开指定窗口("难度选择界面");
}

void 主界面::打开指定窗口(const std::string& swin) { 打开或占位::打开(swin); }

Comp主任务* 主界面::主线任务() const {
  eng::GameObject* g = 部件("主体/顶部任务");
  return g ? g->GetComponent<Comp主任务>() : nullptr;
}
