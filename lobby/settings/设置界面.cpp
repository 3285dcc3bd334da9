/*
 * Shows and changes the player's settings, pulls the player's record from the server, and leaves
 * or restarts a battle. OpenWindow fills the controls from UserHelp through SetUp, and the slider
 * and toggle handlers carry changes back. A pull has two independent halves: 虚假请求 drives a visible
 * countdown in Update, while 网络请求中 guards the real request in 请求过程, whose answer goes through
 * 处理下载. During a battle, opening and closing write a time value under the same key.
 */
#include "lobby/settings/设置界面.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <exception>

#include "battle/战场管理.h"
#include "battle_ui/settlement/结算出口.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/audio/音效管理器.h"
#include "core/boot/Boot.h"
#include "core/dialogs/通用提示.h"
#include "core/persisted_record/设置缓存.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "net/Server.h"
#include "net/双端同步.h"
#include "net/同步双端数据界面.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/localization/本地化管理器.h"

ENG_REGISTER_COMPONENT(设置界面)

namespace {
// A float as the readouts print it: up to seven significant digits.
std::string 默认格式(float v) {
  std::ostringstream o;
  // Seven digits drop the float's noise: 12.5 prints as "12.5" and 123.456789 as "123.4568". From
  // ten million upwards the stream changes to exponent form.
  o << std::setprecision(7) << v;
  return o.str();
}

template <class T>
场景引用<T> 拷(const 场景引用<T>& r, const eng::Component& o) {
  return 场景引用<T>::ForCopy(r, o);
}
}  // namespace

// Only the two plain settings and the scene references are taken over. The runtime fields, such as
// 虚假请求 and cur冷却, fall back to their defaults in the class, so a copy does not inherit a running
// countdown. A new reference field has to be added here as well.
设置界面::设置界面(const 设置界面& o)
    : BaseWindow(o),
      请求冷却(o.请求冷却),
      显示版本(o.显示版本),
      音乐(拷(o.音乐, o)),
      音效(拷(o.音效, o)),
      text音乐(拷(o.text音乐, o)),
      text音效(拷(o.text音效, o)),
      单选震动(拷(o.单选震动, o)),
      单选多语言(拷(o.单选多语言, o)),
      单选性能(拷(o.单选性能, o)),
      语言名(拷(o.语言名, o)),
      按钮组(拷(o.按钮组, o)),
      提示卡顿Obj(拷(o.提示卡顿Obj, o)),
      GameProcess(拷(o.GameProcess, o)),
      OpenId(拷(o.OpenId, o)),
      当前数据(拷(o.当前数据, o)),
      进度(拷(o.进度, o)),
      时长(拷(o.时长, o)),
      数据加载中(拷(o.数据加载中, o)),
      数据加载中2(拷(o.数据加载中2, o)),
      网络请求中掩码(拷(o.网络请求中掩码, o)) {}

const std::vector<std::string>& 设置界面::语言列表() {
  static const std::vector<std::string> all = {"中文", "繁体中文", "英文"};
  return all;
}

void 设置界面::Awake() {
  eng::Ref<设置界面> self(this);
  // Binds a button under "主体/" to a method of this window. A missing node or button is skipped, so
  // a template may leave some of them out. The listener takes self and fn by value because wire's
  // own locals are gone when a click comes.
  auto wire = [&](const char* path, void (设置界面::*fn)()) {
    eng::GameObject* g = gameObject()->FindChild(std::string("主体/") + path);
    if (auto* b = g ? g->GetComponent<M0::GameButton>() : nullptr)
      b->GetEvent().AddListener([self, fn] {
        if (self) (self.Get()->*fn)();
      });
  };
  wire("关闭", &设置界面::CloseWindow);
  wire("单选震动", &设置界面::震动切换按钮OnClick);
  wire("单选多语言", &设置界面::多语言切换按钮OnClick);
  wire("单选性能", &设置界面::性能切换按钮OnClick);
  wire("OnClick请求网络", &设置界面::OnClick请求网络);
  wire("CheckWhith", &设置界面::CheckWhith);
  wire("BtnCopyId", &设置界面::BtnCopyId);
  wire("按钮组/返回主界面", &设置界面::返回主界面);
  wire("按钮组/重新开始", &设置界面::重新开始);
  if (eng::Slider* s = 音乐.Get(this))
    s->onValueChanged.AddListener([self](float v) {
      if (self) self->音乐音量修改(v);
    });
  if (eng::Slider* s = 音效.Get(this))
    s->onValueChanged.AddListener([self](float v) {
      if (self) self->音效音量修改(v);
    });
}

void 设置界面::OnDestroy() {
  // Saves here too, for a window destroyed without passing through CloseWindow.
  设置缓存::Instance().及时保存数据(true);
}

void 设置界面::OpenWindow() {
  BaseWindow::OpenWindow();
  战场管理* battle = 战场管理::GetInstance();
  if (进度条* bar = GameProcess.Get(this)) {
    bar->gameObject()->SetActive(battle != nullptr);
    if (battle) bar->Set进度(battle->get进度().second, 100);
  }
  // The value under "设置" stays 0 while the window is open in a battle. CloseWindow writes the
  // battle's 游戏倍数 under the same key, so the two calls must stay paired.
  if (battle) M0::Boot::Instance()->SetTime0("设置", 0);
  // The battle buttons show only for a battle; its HUD says more after.
  Set按钮组(battle != nullptr);
  // Worked out anew at each opening. It includes both readouts being present, which is why the
  // lines below use them without a test.
  可以作弊 = M0::Boot::Instance()->可以作弊 && battle && 进度.Get(this) && 时长.Get(this);
  if (可以作弊) {
    进度.Get(this)->gameObject()->SetActive(true);
    时长.Get(this)->gameObject()->SetActive(true);
  }
  SetUp();
  检查网络状态();
}

void 设置界面::CloseWindow() {
  BaseWindow::CloseWindow();
  // The speed is read at closing time, so a change made to it in the meantime is respected.
  if (战场管理* battle = 战场管理::GetInstance()) M0::Boot::Instance()->SetTime0("设置", battle->游戏倍数);
  设置缓存::Instance().及时保存数据(true);
}

// Hides the lag hint whatever b is, so 提示卡顿 has an effect only when called after this.
void 设置界面::Set按钮组(bool b) {
  if (eng::GameObject* g = 按钮组.Get(this)) g->SetActive(b);
  if (eng::GameObject* g = 提示卡顿Obj.Get(this)) g->SetActive(false);
}

void 设置界面::提示卡顿() {
  if (eng::GameObject* g = 提示卡顿Obj.Get(this)) g->SetActive(true);
}

void 设置界面::显示百分比(eng::Text* t, float v) {
  // The cast cuts off the fraction: 0.5 shows 50, and 0.999 shows 99.
  if (t) t->set_text(std::to_string(static_cast<int>(v * 100)));
}

void 设置界面::SetUp() {
  UserHelp& help = UserHelp::Instance();
  const float m = help.Get音乐(), e = help.Get音效();
  显示百分比(text音乐.Get(this), m);
  // Set without notifying, otherwise filling the slider would run 音乐音量修改 and write the value
  // straight back.
  if (eng::Slider* s = 音乐.Get(this)) s->SetValueWithoutNotify(m);
  显示百分比(text音效.Get(this), e);
  if (eng::Slider* s = 音效.Get(this)) s->SetValueWithoutNotify(e);
  b震动 = help.Get震动();
  b中文 = help.Get中文();
  b性能 = help.Get性能();
  if (切换按钮* t = 单选震动.Get(this)) t->更新状态(b震动);
  if (切换按钮* t = 单选多语言.Get(this)) t->更新状态(b中文);
  if (切换按钮* t = 单选性能.Get(this)) t->更新状态(b性能);
  显示语言();
}

void 设置界面::显示语言() {
  if (auto* t = 语言名.Get(this)) {
    // The name of the current language itself serves as the text id.
    t->Set词条ID(ZanvLocalization::本地化管理器::获取当前语言());
    t->刷新();
  }
}

void 设置界面::检查网络状态() {
  User& user = User::Instance();
  if (eng::Text* t = OpenId.Get(this)) t->set_text(user.唯一ID.value_or(""));
  // Takes over the server's own flag, so a download already running there keeps OnClick请求网络 from
  // starting another. Without a server the old value stays.
  if (Server* s = Server::Instance()) 网络请求中 = s->获取数据中;
  if (auto* t = 当前数据.Get(this)) {
    // The parameters are added in the order of the placeholders, and {1} exists only when 显示版本 is
    // set, so the condition here and the one below must agree.
    t->Set词条ID(显示版本 ? "进度:第{0}章\n数据:{1}" : "进度:第{0}章");
    t->Add参数(user.Level进度1);
    if (显示版本) t->Add参数(user.Op);
    t->刷新();
  }
  // The cover follows the countdown, not the real request.
  if (eng::GameObject* g = 网络请求中掩码.Get(this)) g->SetActive(虚假请求);
}

// A drag reaches the stored setting, the readout and the playing music at once. The audio manager
// may be absent, and the setting is still kept.
void 设置界面::音乐音量修改(float v) {
  UserHelp::Instance().Set音乐(v);
  显示百分比(text音乐.Get(this), v);
  if (音效管理器* a = 音效管理器::Instance()) a->SetMusic音量(v);
}

void 设置界面::音效音量修改(float v) {
  UserHelp::Instance().Set音效(v);
  显示百分比(text音效.Get(this), v);
  if (音效管理器* a = 音效管理器::Instance()) a->Set音效音量(v);
}

void 设置界面::震动切换按钮OnClick() {
  b震动 = !b震动;
  UserHelp::Instance().Set震动(b震动);
  if (切换按钮* t = 单选震动.Get(this)) t->更新状态(b震动);
}

void 设置界面::多语言切换按钮OnClick() {
  // Every language of the tables in turn (Simplified, Traditional, English).
  const auto& all = 语言列表();
  const std::string now = ZanvLocalization::本地化管理器::获取当前语言();
  size_t i = 0;
  while (i < all.size() && all[i] != now) ++i;
  // Steps to the next language and wraps round: "英文" is index 2, and (2 + 1) % 3 = 0 gives "中文". A
  // language not in the list leaves i at 3, so (3 + 1) % 3 = 1 gives "繁体中文".
  const std::string next = all[(i + 1) % all.size()];
  // The toggle has two states for three languages: on for "中文", off for both others.
  b中文 = next == "中文";
  eng::Log::Info(std::string("现在中文+") + (b中文 ? "True" : "False"));
  ZanvLocalization::本地化管理器::设置当前语言(next);
  if (切换按钮* t = 单选多语言.Get(this)) t->更新状态(b中文);
  显示语言();
}

void 设置界面::性能切换按钮OnClick() {
  b性能 = !b性能;
  UserHelp::Instance().Set性能(b性能);
  if (切换按钮* t = 单选性能.Get(this)) t->更新状态(b性能);
  // Switching in either direction takes the lag hint away.
  if (eng::GameObject* g = 提示卡顿Obj.Get(this)) g->SetActive(false);
}

void 设置界面::Update() {
  const float dt = eng::Context::Current().time().deltaTime();
  if (可以作弊)
    if (战场管理* b = 战场管理::GetInstance()) {
      if (eng::Text* t = 进度.Get(this)) t->set_text("游戏进度=" + std::to_string(b->get进度().second));
      if (eng::Text* t = 时长.Get(this)) t->set_text("游戏时长" + 默认格式(b->累计时长));
    }
  // Everything below belongs to the countdown and is skipped when none is running.
  if (!虚假请求) return;
  eng::GameObject* cover = 网络请求中掩码.Get(this);
  if (cover && !cover->activeSelf()) cover->SetActive(true);
  cur冷却 += dt;
  // Whole seconds, cut down: with 120 to wait and 0.5 gone it shows "119s".
  if (eng::Text* t = 数据加载中2.Get(this)) t->set_text(std::to_string(static_cast<int>(请求冷却 - cur冷却)) + "s");
  // Within this class only elapsed time ends the countdown; an answer from the server does not
  // clear 虚假请求.
  if (cur冷却 > 请求冷却) {
    虚假请求 = false;
    if (cover) cover->SetActive(false);
    if (eng::Text* t = 数据加载中2.Get(this)) t->set_text(ZanvLocalization::本地化管理器::获取文本("拉取数据"));
    if (!得到请求) 通用提示::Play("网络延迟，请重试！", 提示类型::刷新);
  }
  f点变化计时 += dt;
  if (f点变化计时 > 0.5f) {
    f点变化计时 = 0;
    // Runs 1, 2, 3, 4, 5, 6 and back to 1, since 6 % 6 + 1 = 1. It advances about every half
    // second.
    点数量 = 点数量 % 6 + 1;
  }
  if (eng::Text* t = 数据加载中.Get(this)) {
    std::string dots;
    // Padded with spaces to six characters, so the string keeps its length while the dots grow.
    for (int i = 0; i < 6; ++i) dots += i < 点数量 ? "." : " ";
    t->set_text(ZanvLocalization::本地化管理器::获取文本("数据加载中") + dots);
  }
}

void 设置界面::OnClick请求网络() {
  // Each press restarts the countdown, even when the request behind it is still running and the
  // guard below returns.
  虚假请求 = true;
  cur冷却 = 0;
  if (网络请求中) return;
  // Set before the start because 请求过程 clears it, possibly at its early return. Set afterwards, it
  // could stay true with no request running and block later presses.
  网络请求中 = true;
  请求过程(eng::Ref<设置界面>(this)).Forget();
}

// Static, with the window passed as a Ref, because the window may be destroyed while the answer is
// awaited. Each use after the wait tests self first.
eng::Task<> 设置界面::请求过程(eng::Ref<设置界面> self) {
  Server* server = Server::Instance();
  if (!User::Instance().唯一ID || User::Instance().唯一ID->empty() || !server) {
    if (self) self->网络请求中 = false;
    co_return;
  }
  int result = -1;
  // Writes into result, which lives in this coroutine's frame, so the server must not call it once
  // the coroutine has ended. If it is never called, result stays -1 and nothing opens.
  auto answer = [self, &result](ServerGetUser got) {
    if (self) result = self->处理下载(got);
  };
  eng::Task<std::string> req = server->Request(answer);
  co_await req;
  if (!self) co_return;
  if (result == 1) {
    eng::Log::Info("-----同步双端数据界面----------");
    self->CloseWindow();
    M1::Window管理器::Instance()->OpenWindow<同步双端数据界面>();
    self->得到请求 = true;
  }
  // Cleared whatever the result was, so the next press can ask again.
  self->网络请求中 = false;
}

// Reads the player record under "U" and the tasks under "T". Each is tried in its compact form
// first and as full JSON second. Nothing on the device changes until the player record has been
// parsed and accepted.
int 设置界面::处理下载(const ServerGetUser& got) {
  const auto& data = got.data.json_data;
  auto u = data.find("U");
  if (u == data.end()) return -1;
  std::optional<User> record;
  if (auto compact = ServerUser::Parse(u->second)) record = compact->ToUser();
  if (!record) {
    eng::Log::Info("安全第一，这个不是ServerUser");
    User whole;
    std::string why;
    if (!eng::FromJsonText(u->second, whole, &why)) {
      auto t = data.find("T");
      eng::Log::Warning(why + "解析错误==，\n" + u->second + (t == data.end() ? "" : t->second));
      return -1;
    }
    record = std::move(whole);
  }
  // Any verdict other than 1 keeps the device's record, and the tasks are then not looked at
  // either.
  if (双端同步::是否同步(*record) != 1) return -1;
  User::Instance().服务端数据覆盖(*record);
  if (auto t = data.find("T"); t != data.end()) {
    std::optional<Task数据> tasks;
    if (auto compact = ServerTask::Parse(t->second)) tasks = compact->ToTask();
    if (!tasks) {
      eng::Log::Info("安全第一，这个不是ServerTask");
      Task数据 whole;
      std::string why;
      if (eng::FromJsonText(t->second, whole, &why))
        tasks = std::move(whole);
      else
        eng::Log::Warning(why + "任务数据同步失败+" + t->second);
    }
    // Missing or unreadable tasks leave the local ones in place. The player record is replaced by
    // then, and the result is still 1.
    if (tasks) Task数据::Instance().服务端数据覆盖(*tasks);
  }
  if (UserHelp::Instance().完成该关卡(20))
    if (eng::SettingsStore* store = eng::Context::Current().settings())
      store->SetInt("Kavo引导" + cfg::EnumText(功能解锁::角色功能), 10);
  return 1;
}

void 设置界面::CheckWhith() { 白名单过程(eng::Ref<设置界面>(this)).Forget(); }

eng::Task<> 设置界面::白名单过程(eng::Ref<设置界面> self) {
  Server* server = Server::Instance();
  bool yes = false;
  if (server) {
    eng::Task<bool> check = server->CheckWhite();
    yes = co_await check;
  }
  // Without a server yes is still false, and that is passed on too. The result goes to Boot and
  // not to the window, so it does not matter whether self still exists.
  M0::Boot::Instance()->可以开启作弊(yes);
  (void)self;
}

void 设置界面::返回主界面() {
  战场管理* battle = 战场管理::GetInstance();
  if (!battle) return;
  关卡Data* row = battle->Cur关卡Data;
  // Level ids above 9999 count as dungeons. A row with id 10001 is reported by its id with kind 2,
  // one with id 15 by its 关卡序号 with kind 1, and a missing row as 0 with kind 1.
  const bool dungeon = row && row->Id > 9999;
  if (auto* app = startup::GameApp::Instance()) {
    const auto counts = battle->GameApp打点通关需要();
    // Fills up with 0 when the battle gives fewer than four counts.
    auto at = [&](size_t i) { return i < counts.size() ? counts[i] : 0; };
    app->自定义关卡结算打点(3, row ? (dungeon ? row->Id : row->关卡序号) : 0, dungeon ? 2 : 1,
                            static_cast<int>(battle->累计时长), battle->get进度().second, at(0), at(1), at(2), at(3));
  }
  结算出口::回主界面 r;
  // Only an ordinary level is handed over as the target. A dungeon or a missing row asks for the
  // latest chapter instead.
  r.目标 = dungeon ? nullptr : row;
  r.最新章节 = dungeon || !row;
  结算出口::开始(std::move(r));
}

void 设置界面::重新开始() {
  战场管理* battle = 战场管理::GetInstance();
  if (!battle) return;
  eng::Ref<设置界面> self(this);
  battle->重新开始([self](bool ok) {
    if (!ok) return;
    if (self) self->CloseWindow();
    // Looked up again instead of captured, so no pointer from before the restart is used. The
    // report is sent even when the window is gone by now.
    战场管理* b = 战场管理::GetInstance();
    关卡Data* row = b ? b->Cur关卡Data : nullptr;
    if (auto* app = startup::GameApp::Instance(); app && row) {
      if (row->Id > 9999)
        app->自定义关卡打点(5, row->Id, 2);
      else
        app->自定义关卡打点(5, row->关卡序号, 1);
    }
  });
}

bool 设置界面跳转应答::打开设置界面(bool 按钮组) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  设置界面* w = wm ? wm->OpenWindow<设置界面>() : nullptr;
  if (!w) return false;
  // Comes after OpenWindow, which has already set the buttons by whether a battle exists; the
  // caller's choice replaces that.
  w->Set按钮组(按钮组);
  return true;
}

// Fetches the window without asking for it to open. Call it after 打开设置界面, which hides the hint
// again.
void 设置界面跳转应答::设置界面提示卡顿() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (auto* w = wm ? wm->GetWindow<设置界面>() : nullptr) w->提示卡顿();
}
