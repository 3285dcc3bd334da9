#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton/BaseSingleMono.h"
#include "engine/json/Json.h"
#include "startup/host_bridge/GameApp类型.h"

namespace eng {
class HostService;
}

namespace startup {

// The one door to the host application: it calls the host's methods by
// name with text arguments and takes the host's callbacks, each one JSON
// text, by method name. On top of that it sends the game's analytics events
// and runs the host half of a rewarded ad: ask whether an ad is ready, show
// it, hand the result to the one waiting callback.
//
// A scene singleton under the persistent root, on an object named
// "GameApp" (the name the host addresses). On desktop the host is the
// engine's stand-in (eng::DesktopHost).
//
// Every request gets exactly one answer: with no host at once false, a
// host that stays silent false after k广告超时 seconds of real time, a host
// without an ad false; answers arriving later find nothing pending and are
// dropped. Callback payloads are logged with their secrets (login token,
// advertising ids) blanked, and the token is never kept.
class GameApp : public M0::BaseSingleMono<GameApp> {
  ENG_COMPONENT(GameApp)

 public:
  using GameApp打点类型 = startup::GameApp打点类型;
  using 资源变化原因 = startup::资源变化原因;
  using 广告目的枚举 = startup::广告目的枚举;
  using 回调解析初始化 = startup::回调解析初始化;
  using 回调解析登入成功 = startup::回调解析登入成功;
  using 回调解析广告播放成功 = startup::回调解析广告播放成功;
  using 回调解析支付成功 = startup::回调解析支付成功;
  using 回调解析是否有广告 = startup::回调解析是否有广告;

  // Real seconds a rewarded ad may wait for the host's answer.
  static constexpr double k广告超时 = 30.0;

  GameApp() = default;
  // Templates copy the fields only; a copy binds its own host when it wakes.
  GameApp(const GameApp& o);

  // The host every call goes to; null when no host is present.
  eng::HostService* jo = nullptr;
  // The rewarded ad in flight: its result callback, purpose text and the
  // host's ad-place code (none when the purpose has none).
  std::function<void(bool)> 广告回调;
  std::string 广告目的;
  std::optional<广告目的枚举> 我的目的;
  // The advertising id the host reported at start.
  std::string 谷歌广告Id;

  // ---- Host calls (each skipped, with an error logged, without a host) ----
  // True when a host is present.
  bool 检查环境();
  void 自定义上报事件(const std::string& name, const std::string& json);
  void 退出游戏();
  void 显示横幅广告();
  void 显示插屏广告();
  // "SDKShowRewarded" with {"ad_place", "level_num", "level_type"}; false
  // when the call was skipped.
  bool 显示激励广告();
  void 关闭横幅广告();
  // "SDKCheckAdReady"; false when the call was skipped.
  bool 检查是否有广告();
  void 先检查后播放广告() { 显示激励广告(); }

  // ---- Analytics ---------------------------------------------------------
  // The map as compact JSON, keys in their order, to the host.
  void GameApp自定义上报事件(const std::string& name, const eng::Json& p);
  void 自定义关卡打点(int enter, int index, int type);
  void 自定义关卡结算打点(int enter, int index, int type, int time, int pro, int weaponsend, int entrysend,
                          int skillcount, int refreshcount);
  void 自定义升级打点(int item_type, int id, int fragment_consume, int is_equipped);
  // level_num and level_type are sent only when above 0.
  void 自定义资源变化(int resource_type, 资源变化原因 change_type, int change_amout, int before_amout, int after_amout,
                      int level_num = 0, int level_type = 0);
  // Ad reports the host does not take; they send nothing.
  void 自定义广告请求打点(int ad_type, const std::string& ad_source, const std::string& ad_revenue_value,
                          const std::string& ad_currency, const std::string& ad_creative_id,
                          const std::string& ad_load_state, int level_num);
  void 自定义广告完成打点(const std::string& ad_platform, int ad_type, int ad_place, int level_num, int level_type,
                          bool suc, const std::string& ad_source, const std::string& ad_revenue_value,
                          const std::string& ad_currency, const std::string& ad_creative_id);
  // "start_game_level" with enter_type 6 and the current level; nothing
  // when no battlefield exists.
  void 切回后台进入关卡打点();
  // "login" {"is_first"}: a first login while the save version read at
  // launch (before the boot object raises it) is below 2.
  void 登入打点();
  bool 首次登入() const;

  // ---- Rewarded ad, host half ---------------------------------------------
  // Starts one rewarded ad; call gets the result exactly once. A request
  // still pending is answered false first.
  void 播放广告(const std::string& 目的, std::function<void(bool)> call);
  // The host's ad-place code of a purpose: 系统技能激励 for the guard
  // skills' purposes ("保安技能…"), else the member of that name or number.
  static std::optional<广告目的枚举> 广告位(const std::string& 目的);

  // ---- Host callbacks ----------------------------------------------------
  void InitSuccess(const std::string& data);
  void LoginSuccess(const std::string& data);
  void Logout(const std::string& data);
  void CheckAdReady(const std::string& data);
  void ShowAdSuccess(const std::string& data);
  void ShowAdFail(const std::string& data);
  void PaySuccess(const std::string& data);
  void PayFail(const std::string& data);
  void ULog(const std::string& sss);

  // The application's focus and pause notifications (also fed from the
  // window's events).
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool pauseStatus);
  // The application is quitting: the host is told, when the bridge exists.
  static void 应用退出();

  // Attaches the bridge to a host (takes its callbacks); null: no host.
  void 绑定宿主(eng::HostService* host);

 protected:
  void AwakeInit() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void 收到(const std::string& method, const std::string& data);
  // Answers the pending ad once, then forgets it.
  void 结束广告(bool 结果);

  std::optional<double> 广告截止;
  int 启动前Op2 = 0;
  int 窗口监听 = 0;
};

}  // namespace startup
