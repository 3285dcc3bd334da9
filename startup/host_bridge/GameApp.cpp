/*
 * Outgoing calls log themselves, check that a host is bound and go out by method name; answers
 * come back through the one receiver set in 绑定宿主, and 收到 picks the handler. A rewarded ad takes
 * several steps: 播放广告 stores the callback, purpose and deadline and asks for readiness,
 * CheckAdReady then shows the ad, and a result callback or the deadline in Update ends it. These
 * paths meet in 结束广告, the one place that calls the stored callback. AwakeInit has to run before
 * host answers can arrive, and OnDestroy undoes its bindings.
 */
#include "startup/host_bridge/GameApp.h"

#include <SDL.h>

#include <charconv>
#include <utility>

#include "core/dialogs/通用提示.h"
#include "core/log/BDebug.h"
#include "engine/core/Context.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostService.h"
#include "core/boot/Boot.h"
#include "engine/host/Redact.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"
#include "player/User.h"
#include "startup/host_bridge/关卡打点.h"

namespace startup {

namespace {

// The payload as it may be logged: secrets blanked, cut to a line's size.
std::string 可记录(const std::string& data) { return eng::TruncateForLog(eng::RedactJsonText(data), 600); }

// Keeps three cases apart in the log without showing a value: absent prints null, empty prints
// nothing, and anything else prints the mask.
std::string 遮蔽(const std::optional<std::string>& v) {
  if (!v) return "null";
  return v->empty() ? std::string() : std::string(eng::kRedacted);
}

// A whole number written as C# would accept it: optional sign, digits.
std::optional<int> 整数(const std::string& s) {
  int v = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // from_chars accepts a minus sign but not a plus, so a leading plus is stepped over here.
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  // The whole text must be used up: "12" gives 12, while "12a", "", a lone "+" and a number too
  // large for int give none.
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

}  // namespace

// Only the advertising id is carried over. The host pointer, pending callback, deadline and
// listener handle stay at their defaults; with a copied handle, destroying the copy would remove
// the listener of the source.
GameApp::GameApp(const GameApp& o) : BaseSingleMono<GameApp>(o), 谷歌广告Id(o.谷歌广告Id) {}

void GameApp::AwakeInit() {
  BaseSingleMono::AwakeInit();
  eng::Context& ctx = eng::Context::Current();
  ctx.scenes().DontDestroyOnLoad(gameObject());
  // Read before the boot object raises it on its first frame.
  启动前Op2 = User::Instance().Op2;
  绑定宿主(&ctx.Service<eng::HostService>());
  eng::Ref<GameApp> self(this);
  // The handle is kept so that OnDestroy can remove the listener; 0 stands for no listener. The
  // lambda tests its Ref first, so an event that finds the component gone is ignored.
  窗口监听 = eng::Window::AddEventListener([self](const SDL_Event& e) {
    if (!self) return;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) self->OnApplicationFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) self->OnApplicationFocus(false);
    } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
      self->OnApplicationPause(false);
    } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
      self->OnApplicationPause(true);
    }
  });
  eng::Log::Info("=============Current Activity 的完整类名是: " +
                 std::string(jo ? "eng::HostService (桌面宿主)" : "无"));
}

void GameApp::OnDestroy() {
  if (窗口监听) eng::Window::RemoveEventListener(窗口监听);
  窗口监听 = 0;
  // A world being torn down answers nobody: its callers are going too.
  广告回调 = nullptr;
  // Takes the receiver off the host, so later callbacks are no longer delivered here.
  绑定宿主(nullptr);
}

void GameApp::绑定宿主(eng::HostService* host) {
  // The previous host is released before the pointer changes. Otherwise a rebind would leave the
  // old host still delivering into this object.
  if (jo) jo->SetReceiver(nullptr);
  jo = host;
  if (!jo) return;
  eng::Ref<GameApp> self(this);
  jo->SetReceiver([self](const std::string& method, const std::string& data) {
    if (self) self->收到(method, data);
  });
}

void GameApp::Update() {
  // An empty deadline means that no ad is pending.
  if (!广告截止) return;
  // The small tolerance lets a clock that falls short by a rounding error count as on time. An ad
  // started at 10.0 has its deadline at 40.0: a frame at 39.9 still waits, one at 40.0 ends it.
  // Unscaled time keeps the limit running while the game is paused or slowed through its time
  // scale.
  if (eng::Context::Current().time().unscaledTime() + 1e-7 < *广告截止) return;
  eng::Log::Error("广告超时，宿主没有回应: " + 广告目的);
  结束广告(false);
}

// ---- Host calls -------------------------------------------------------------

bool GameApp::检查环境() {
  if (jo) return true;
  eng::Log::Error("jo=nulllllllllllllllll");
  return false;
}

void GameApp::自定义上报事件(const std::string& name, const std::string& json) {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kCustomEvent);
  M0::BDebug::Log("调用安卓方法" + name + ":" + 可记录(json));
  if (!检查环境()) return;
  // The host gets the JSON unchanged; only the logged copy is masked and cut.
  jo->Call(eng::host::kCustomEvent, name, json);
}

void GameApp::退出游戏() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kExit);
  if (!检查环境()) return;
  jo->Call(eng::host::kExit);
}

void GameApp::显示横幅广告() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kShowBanner);
  if (!检查环境()) return;
  jo->Call(eng::host::kShowBanner, "");
}

void GameApp::显示插屏广告() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kShowInterstitial);
  if (!检查环境()) return;
  jo->Call(eng::host::kShowInterstitial, "");
}

bool GameApp::显示激励广告() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kShowRewarded);
  if (!检查环境()) return false;
  eng::Json p = eng::Json::object();
  // A purpose without a code sends 0, the same number as the member 无.
  p["ad_place"] = 我的目的 ? static_cast<int>(*我的目的) : 0;
  // Outside a battlefield both level fields go out as 0. For 刷新词条 in normal level 3 the values are
  // ad_place 1, level_num 3 and level_type 1.
  const 关卡打点 level = 关卡打点::当前().value_or(关卡打点{});
  p["level_num"] = level.level_num;
  p["level_type"] = level.level_type;
  const std::string json = eng::DumpJson(p);
  M0::BDebug::Log("传入参数:" + json);
  jo->Call(eng::host::kShowRewarded, json);
  return true;
}

void GameApp::关闭横幅广告() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kCloseBanner);
  if (!检查环境()) return;
  jo->Call(eng::host::kCloseBanner);
}

// True says only that the question was sent. Whether an ad exists arrives later through
// CheckAdReady.
bool GameApp::检查是否有广告() {
  M0::BDebug::Log(std::string("调用安卓方法") + eng::host::kCheckAdReady);
  if (!检查环境()) return false;
  jo->Call(eng::host::kCheckAdReady);
  return true;
}

// ---- Analytics --------------------------------------------------------------

void GameApp::GameApp自定义上报事件(const std::string& name, const eng::Json& p) {
  自定义上报事件(name, eng::DumpJson(p));
}

void GameApp::自定义关卡打点(int enter, int index, int type) {
  eng::Json p = eng::Json::object();
  p["enter_type"] = enter;
  p["level_num"] = index;
  p["level_type"] = type;
  GameApp自定义上报事件(cfg::EnumText(GameApp打点类型::start_game_level), p);
}

void GameApp::自定义关卡结算打点(int enter, int index, int type, int time, int pro, int weaponsend, int entrysend,
                                 int skillcount, int refreshcount) {
  eng::Json p = eng::Json::object();
  // The first argument goes out as end_type here, whereas 自定义关卡打点 sends its own as enter_type.
  p["end_type"] = enter;
  p["level_num"] = index;
  p["level_type"] = type;
  p["time"] = time;
  p["progress"] = pro;
  p["weapon_count"] = weaponsend;
  p["entry_count"] = entrysend;
  p["system_skill_count"] = skillcount;
  p["refresh_count"] = refreshcount;
  GameApp自定义上报事件(cfg::EnumText(GameApp打点类型::end_game_level), p);
}

void GameApp::自定义升级打点(int item_type, int id, int fragment_consume, int is_equipped) {
  eng::Json p = eng::Json::object();
  p["item_type"] = item_type;
  // The id goes under one of two keys and the other is 0: item_type 1 with id 305 sends weapon_id
  // 305 and equipment_id 0, and any other type the reverse.
  p["equipment_id"] = item_type != 1 ? id : 0;
  p["weapon_id"] = item_type == 1 ? id : 0;
  p["fragment_consume"] = fragment_consume;
  p["is_equipped"] = is_equipped;
  GameApp自定义上报事件(cfg::EnumText(GameApp打点类型::item_upgrade), p);
}

void GameApp::自定义资源变化(int resource_type, 资源变化原因 change_type, int change_amout, int before_amout,
                             int after_amout, int level_num, int level_type) {
  eng::Json p = eng::Json::object();
  p["resource_type"] = resource_type;
  // A value outside the enum is sent as its number, as the host would
  // have received it.
  const std::string reason = cfg::EnumText(change_type);
  if (reason.empty()) {
    p["change_type"] = std::to_string(static_cast<int>(change_type));
  } else {
    p["change_type"] = reason;
  }
  p["change_amout"] = change_amout;
  p["before_amout"] = before_amout;
  p["after_amout"] = after_amout;
  if (level_num > 0) p["level_num"] = level_num;
  if (level_type > 0) p["level_type"] = level_type;
  GameApp自定义上报事件(cfg::EnumText(GameApp打点类型::resource_change), p);
}

void GameApp::自定义广告请求打点(int, const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&, int) {}

void GameApp::自定义广告完成打点(const std::string&, int, int, int, int, bool, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {}

void GameApp::切回后台进入关卡打点() {
  const auto level = 关卡打点::当前();
  if (!level) return;
  自定义关卡打点(6, level->level_num, level->level_type);
}

// Valid once AwakeInit has stored the save version; before that the field is still 0 and this
// returns true. Stored values 0 and 1 count as a first login, 2 does not.
bool GameApp::首次登入() const { return 启动前Op2 < 2; }

void GameApp::登入打点() {
  GameApp自定义上报事件(cfg::EnumText(GameApp打点类型::login), eng::Json{{"is_first", 首次登入()}});
}

// ---- Rewarded ad --------------------------------------------------------------

std::optional<广告目的枚举> GameApp::广告位(const std::string& 目的) {
  // Tested before the name lookup, so any purpose containing this text maps to the one shared code
  // whatever else it says.
  if (目的.find("保安技能") != std::string::npos) return 广告目的枚举::系统技能激励;
  if (auto m = cfg::ParseEnum<广告目的枚举>(目的)) return m;
  if (auto n = 整数(目的)) {
    const auto v = static_cast<广告目的枚举>(*n);
    // The number must belong to a member, because the codes have gaps: "15" gives 离线扫荡, while 13
    // is unassigned and gives none.
    if (cfg::IsMember(v)) return v;
  }
  return std::nullopt;
}

void GameApp::播放广告(const std::string& 目的, std::function<void(bool)> call) {
  M0::BDebug::Log("GameApp播放广告+" + 目的);
  if (广告回调) {
    // Logged before the fields are overwritten, so the warning names the old purpose and not the
    // new one.
    eng::Log::Warning("上一个广告还没有结果，按失败结束: " + 广告目的);
    结束广告(false);
  }
  广告回调 = std::move(call);
  广告目的 = 目的;
  我的目的 = 广告位(目的);
  // The request is fully recorded before the host is asked, so an answer delivered during that
  // call would already find its callback and purpose.
  广告截止 = eng::Context::Current().time().unscaledTime() + k广告超时;
  if (!检查是否有广告()) 结束广告(false);
}

void GameApp::结束广告(bool 结果) {
  广告截止.reset();
  // The callback is moved out of the member before it runs. It may therefore start another ad from
  // inside itself, and the new request's callback and deadline are not wiped afterwards. With
  // nothing pending, the call does nothing.
  auto call = std::exchange(广告回调, nullptr);
  if (call) call(结果);
}

// ---- Host callbacks -------------------------------------------------------------

void GameApp::收到(const std::string& method, const std::string& data) {
  using Handler = void (GameApp::*)(const std::string&);
  // Method names are matched exactly against this table. A new host callback needs a row here, or
  // it ends in the warning below.
  static const std::pair<const char*, Handler> handlers[] = {
      {eng::host::kInitSuccess, &GameApp::InitSuccess},   {eng::host::kLoginSuccess, &GameApp::LoginSuccess},
      {eng::host::kLogout, &GameApp::Logout},             {eng::host::kCheckAdReadyAnswer, &GameApp::CheckAdReady},
      {eng::host::kShowAdSuccess, &GameApp::ShowAdSuccess}, {eng::host::kShowAdFail, &GameApp::ShowAdFail},
      {eng::host::kPaySuccess, &GameApp::PaySuccess},     {eng::host::kPayFail, &GameApp::PayFail},
      {eng::host::kULog, &GameApp::ULog},
  };
  for (const auto& [name, handler] : handlers)
    if (method == name) {
      (this->*handler)(data);
      return;
    }
  eng::Log::Warning("宿主回调没有处理: " + eng::TruncateForLog(method, 80));
}

void GameApp::InitSuccess(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据InitSuccess: " + 可记录(data));
  auto r = 回调解析初始化::解析(data);
  // An unreadable payload leaves the stored advertising id as it was, whereas a readable one
  // without the id sets it to empty.
  if (!r) return;
  谷歌广告Id = r->googleAdid.value_or("");
  M0::BDebug::Log("解析成功:" + 遮蔽(r->googleAdid) + " " + 遮蔽(r->androidAdid));
  // The launch scene goes to the launch's sidebar check.
  if (r->launchScene) {
    const std::optional<int> scene = 整数(*r->launchScene);
    M0::Boot* boot = M0::Boot::Instance();
    if (!scene) {
      eng::Log::Warning("启动场景不是整数: " + eng::TruncateForLog(*r->launchScene, 40));
    } else if (boot && boot->直接离火剑奖励) {
      eng::Log::Info("启动场景: " + std::to_string(*scene));
      boot->直接离火剑奖励(*scene);
    }
  }
}

void GameApp::LoginSuccess(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据LoginSuccess: " + 可记录(data));
  // Read to check its form only: the login token is never kept.
  (void)回调解析登入成功::解析(data);
}

void GameApp::Logout(const std::string& data) { M0::BDebug::Log("收到来自 Android 的数据Logout: " + 可记录(data)); }

void GameApp::CheckAdReady(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据CheckAdReady: " + 可记录(data));
  if (!广告回调) {
    // Late (the request timed out) or unasked: nobody would get the reward.
    eng::Log::Warning("没有等待中的广告，忽略 CheckAdReady");
    return;
  }
  auto r = 回调解析是否有广告::解析(data);
  // Only the text "0" means that no ad is ready; a JSON number 0 has become that text in parsing.
  // A payload without isReward goes on to the ad.
  if (r && r->isReward != std::optional<std::string>("0")) {
    // The host can be unbound between question and answer. The show call is then skipped, and the
    // waiting caller gets false at once instead of after the timeout.
    if (!显示激励广告()) 结束广告(false);
    return;
  }
  // Reached for "0" or an unreadable payload. The caller gets its answer before the notice
  // appears.
  结束广告(false);
  通用提示::Play("无网络", 提示类型::感叹号);
}

void GameApp::ShowAdSuccess(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据ShowAdSuccess: " + 可记录(data));
  结束广告(true);
}

void GameApp::ShowAdFail(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据ShowAdFail: " + 可记录(data));
  // The payload serves the log only; the ad ends as failed even when it cannot be parsed.
  if (auto r = 回调解析广告播放成功::解析(data)) eng::Log::Info("广告失败原因" + r->errorMsg.value_or(""));
  结束广告(false);
}

void GameApp::PaySuccess(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据PaySuccess: " + 可记录(data));
  (void)回调解析支付成功::解析(data);
}

void GameApp::PayFail(const std::string& data) {
  M0::BDebug::Log("收到来自 Android 的数据PayFail: " + 可记录(data));
  if (auto r = 回调解析支付成功::解析(data)) eng::Log::Info("广告失败原因" + r->message.value_or(""));
}

void GameApp::ULog(const std::string& sss) {
  M0::BDebug::Log("收到来自 Android 的数据ULog: " + 可记录(sss));
  eng::Log::Error("来自安卓日志+");
  eng::Log::Error(可记录(sss));
}

void GameApp::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    M0::BDebug::Log("应用获得焦点，已切回前台");
    // Returning to the game during a level is reported as a new level start; leaving it only
    // writes a log line.
    切回后台进入关卡打点();
  } else {
    M0::BDebug::Log("应用失去焦点，已切到后台");
  }
}

void GameApp::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    M0::BDebug::Log("应用被暂停，已进入后台");
  } else {
    M0::BDebug::Log("应用恢复运行，已回到前台");
    切回后台进入关卡打点();
  }
}

void GameApp::应用退出() {
  // Reads the stored instance and does nothing when it is null.
  if (GameApp* g = _instance().Get()) g->退出游戏();
}

}  // namespace startup
