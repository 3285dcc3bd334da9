#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/common/DateTime.h"
#include "core/log/BDebug.h"
#include "core/persisted_record/组合类.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/host/Redact.h"
#include "engine/json/FieldTable.h"
#include "engine/net/Url.h"
#include "net/ServerGetUser.h"
#include "net/openId解析.h"
#include "net/网络请求.h"

// The game's client of the game server (login token, record download,
// record upload behind the stale-data guard, task download, leaderboard)
// and of the ranking and report server (white list, point reports, error
// reports). Base addresses come from configuration (eng::ServerConfig
// "game" and "report") unless set on the scene's component; with none, every
// call fails cleanly and the game plays offline.
//
// The token lives in memory only and never reaches a log or a stored
// setting; nor do the refresh token, the login code or the authorisation
// header. Every busy flag is cleared on every exit, and every request ends
// within its timeout. Its progress lines go to the switchable log (BDebug);
// its errors and warnings go to the engine log always.
class Server : public M0::BaseSingleMono<Server> {
  ENG_COMPONENT(Server)

 public:
  // An error report as it was posted (address and form), newest last; kept
  // for the developer menu and checks, the oldest dropped beyond a few.
  struct 报告 {
    std::string 地址;
    eng::FormFields 表单;
  };

  std::string 固定服务端入口;
  std::string 项目名 = "qarn";
  int 模式 = 0;
  std::vector<组合类<std::string, std::string>> url模式s;
  std::string Token;
  DateTime 过期时间;
  int ServerOp = -1;
  int ServerOp2 = -1;
  bool 获得token中 = false;
  bool 等待头像 = false;
  bool 获取数据中 = false;
  std::function<void()> 服务端又保存;
  bool 服务端保存Ing = false;
  bool Change = true;
  // The server's Unix seconds as the last login reported them, plus the
  // unscaled time counted since; whole seconds and the fraction apart, so
  // the clock keeps its resolution however long the game runs.
  int64_t 时间戳 = 0;
  double 时间戳补充 = 0;
  std::string VServer = "1.0.1";
  std::string allError;
  bool errorIng = false;
  std::string str手机环境;
  bool 同步任务数据中 = false;
  std::string 任务数据key = "task";

  // Set apart from the base address: moving that one later does not move
  // the reports. Filled from 固定服务端入口 at initialisation.
  std::string 报告地址;
  // Timeout of each request in seconds (connect, read, whole request); 0:
  // the web client's (30 s by default).
  double 请求超时 = 0;
  // Largest reply read from either server.
  size_t 回复上限 = 4u << 20;
  // How long an operation waits for a login to supply a token, in game
  // seconds.
  double Token等待 = 10;
  std::vector<报告> 已发出报告;

  // The game server's base address (entry 模式 of url模式s); empty when none.
  std::string url() const;
  std::string 项目名字() const;
  DateTime ServerTime() const;
  static DateTime TimestampToDateTime(int64_t timestamp);

  // Game server.
  eng::Task<std::string> 请求唯一ID(std::string appid, std::string sid, std::string js_code,
                                    std::function<void(openId解析)> call, std::function<void()> callF);
  eng::Task<std::string> Request(std::function<void(ServerGetUser)> ac);
  template <class T>
  void 同步任务数据(std::function<void(T)> action);
  void 服务端保存(std::string user唯一id, std::string name, std::string user, std::string task);
  // The player-data service's one-call upload: the player record's compact
  // form and the whole task record, through 服务端保存 and its checks.
  void 保存一次服务端();
  eng::Task<std::string> 更新排行榜();
  eng::Task<std::string> 获得排行榜();
  eng::Task<std::string> GetToken();
  std::string checkToken() const;
  bool Token可用() const;

  // Ranking and report server.
  eng::Task<bool> CheckWhite();
  void 打点(std::string key);
  // Reports the text when the server-log switch of that number is on.
  void CallErrorVesion(const std::string& error, int index);
  void CallLog(const std::string& error, int index);
  void CallSaveInfo(const std::string& error);
  void CallError(const std::string& error, int index) {
    (void)error;
    (void)index;
  }
  std::string 手机环境() const { return str手机环境; }
  void Test时间戳();

  // The upload as a task, for callers that wait for its end.
  eng::Task<> 服务端保存过程(std::string user, std::string task);

 protected:
  void AwakeInit() override;
  void Update() override;

 private:
  网络请求::设置 请求设置() const { return {请求超时, 回复上限}; }
  eng::WebHeaders 授权(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }
  void 发报告(const std::string& error);
  eng::Task<> 报告过程(eng::FormFields form);
  eng::Task<> 打点过程(std::string key);
  eng::Task<> 等待一帧() { co_await eng::NextFrame(); }
  template <class T>
  eng::Task<> 同步任务数据过程(std::function<void(T)> action);
  eng::Task<std::string> 排行榜请求(std::string path, eng::FormFields form);
};

template <class T>
void Server::同步任务数据(std::function<void(T)> action) {
  if (同步任务数据中) return;
  同步任务数据过程<T>(std::move(action)).Forget();
}

template <class T>
eng::Task<> Server::同步任务数据过程(std::function<void(T)> action) {
  co_await eng::BindOwner(this);
  同步任务数据中 = true;
  M0::BDebug::Log(std::string("请求玩家数据+") + (Token.empty() ? "False" : "True") + "==>" + 过期时间.ToString());
  std::string token = co_await GetToken();
  if (token.empty()) M0::BDebug::Error("没有获得正确的token");
  std::string address = url().empty() ? std::string() : url() + "game-data/get";
  eng::FormFields form = {{"data_type", 任务数据key}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, 授权(token), 请求设置());
  同步任务数据中 = false;
  if (!r.ok) {
    网络请求::记录失败(r, address, form);
    co_return;
  }
  M0::BDebug::Log(网络请求::日志文本(r.body));
  T parsed{};
  std::string why;
  auto j = eng::ParseJson(r.body, &why);
  if (!j || !eng::FromJson(*j, parsed, &why)) {
    M0::BDebug::Error(eng::DescribeParseError(why));
    co_return;
  }
  M0::BDebug::Log(网络请求::日志文本(eng::ToJsonText(parsed)));
  M0::BDebug::Log("解析情况==");
  if (action) action(std::move(parsed));
}

// Configured on the scene's component. The token and the other live state
// are not configuration and are never written out.
ENG_FIELDS(Server, 固定服务端入口, 项目名, 模式, url模式s, VServer, 任务数据key, 报告地址, 请求超时, 回复上限, Token等待)
