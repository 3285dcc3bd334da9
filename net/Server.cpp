/*
 * Holds the session with the game server. Login brings a token, its expiry and the server's time,
 * which Update then carries forward; download, upload and leaderboard calls send that token. Login
 * therefore comes first: a download with no token stops at once, while upload and leaderboard
 * calls wait in GetToken for one to arrive. Separate flags mark a login, a fetch and a save in
 * progress, and they are cleared again on the failure paths. Reports, event points and the white
 * list check are posted without a token, to an address configured apart from the game server's.
 */
#include "net/Server.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/boot/Boot.h"
#include "core/neighbours/startup/构建配置接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "net/neighbours/服务端日志开关接口.h"
#include "net/openId解析FW.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(Server)

using M0::BDebug;

namespace {

// Reports posted are kept for inspection up to this many.
constexpr size_t kKeptReports = 16;

const char* Flag(bool b) { return b ? "True" : "False"; }

}  // namespace

// Values already set on the component win; the server configuration fills just the empty ones. The
// report address is derived last because it is built from 固定服务端入口, which may have been filled a
// step earlier.
void Server::AwakeInit() {
  BaseSingleMono<Server>::AwakeInit();
  模式 = 0;
  if (url模式s.empty()) {
    if (auto game = eng::ServerConfig::Get("game")) url模式s.push_back({"默认", *game});
  }
  if (固定服务端入口.empty()) {
    if (auto report = eng::ServerConfig::Get("report")) 固定服务端入口 = *report;
  }
  if (报告地址.empty() && !固定服务端入口.empty()) 报告地址 = 固定服务端入口 + "CallError";
}

// Advances the server clock in whole seconds and keeps the remainder: with 2.3 seconds gathered,
// 时间戳 grows by 2 and 0.3 stays for later frames. Unscaled time is used, so slowing or pausing the
// game does not hold the clock back.
void Server::Update() {
  时间戳补充 += eng::Context::Current().time().unscaledDeltaTime();
  if (时间戳补充 >= 1.0) {
    double whole = std::floor(时间戳补充);
    时间戳 += static_cast<int64_t>(whole);
    时间戳补充 -= whole;
  }
}

// An out-of-range mode gives an empty string. Callers test for that and then pass an empty address
// instead of a bare path. Paths are appended without a separator, so a configured address must end
// with a slash.
std::string Server::url() const {
  if (模式 < 0 || static_cast<size_t>(模式) >= url模式s.size()) return {};
  return url模式s[static_cast<size_t>(模式)].t2;
}

std::string Server::项目名字() const {
  return eng::Seam<构建配置接口>::Get().GetKey();
}

// Takes whole seconds since the Unix epoch, not milliseconds, and returns a UTC time.
DateTime Server::TimestampToDateTime(int64_t timestamp) {
  return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddTicks(timestamp * TimeSpan::TicksPerSecond);
}

DateTime Server::ServerTime() const { return TimestampToDateTime(时间戳); }

// A token with less than five seconds left counts as unusable, which leaves a request some time to
// arrive before the expiry.
bool Server::Token可用() const {
  return !Token.empty() && (过期时间 - DateTime::Now()).TotalSeconds() >= 5.0;
}

std::string Server::checkToken() const { return Token可用() ? Token : std::string(); }

// Does not log in by itself: it drops an unusable token, then waits frame by frame until a login
// running elsewhere has stored a new one. At least one frame passes even when the token is good.
// After Token等待 seconds the result is empty, so callers have to check it.
eng::Task<std::string> Server::GetToken() {
  co_await eng::BindOwner(this);
  BDebug::Log(std::string("Get Token=>") + Flag(!Token.empty()));
  if (!Token可用()) Token.clear();
  // Game time: a paused game does not run the wait down.
  double waited = 0;
  do {
    co_await 等待一帧();
    waited += eng::Context::Current().time().deltaTime();
  } while (Token.empty() && waited < Token等待);
  co_return Token;
}

// --- login -----------------------------------------------------------------

eng::Task<std::string> Server::请求唯一ID(std::string appid, std::string sid, std::string js_code,
                                          std::function<void(openId解析)> call, std::function<void()> callF) {
  (void)appid;
  (void)sid;
  co_await eng::BindOwner(this);
  // A second login during a running one returns an empty string at once, and neither of its
  // callbacks is called.
  if (获得token中) co_return std::string();
  获得token中 = true;
  BDebug::Log("请求唯一ID===");
  // Shared exit of the failure branches. Skipping the flag reset would block later logins for
  // good.
  auto fail = [&] {
    获得token中 = false;
    if (callF) callF();
  };
  std::string address = url().empty() ? std::string() : url() + "user/login";
  eng::FormFields form = {{"game_id", 项目名字()}, {"code", js_code}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, {}, 请求设置());
  if (!r.ok) {
    // The login code is a secret: the form is logged without its value.
    网络请求::记录失败(r, address, form);
    CallError(r.error, 0);
    fail();
    co_return std::string();
  }
  openId解析FW fw;
  std::string why;
  auto j = eng::ParseJson(r.body, &why);
  // The reply has to hold an object under "data" before it is mapped, and the check below also
  // demands a token. A reply missing either is handled as a failed login.
  bool parsed = j && j->is_object() && j->contains("data") && (*j)["data"].is_object() && eng::FromJson(*j, fw, &why);
  if (parsed && fw.data.access_token.empty()) {
    parsed = false;
    why = "no access token";
  }
  if (!parsed) {
    eng::Log::Error("解析错误==" + eng::DescribeParseError(why));
    fail();
    // The body is returned here too, so a non-empty result does not prove a login; callF is the
    // sign of failure.
    co_return r.body;
  }
  BDebug::Log(网络请求::日志文本(r.body));
  BDebug::Log("解析情况" + 网络请求::日志文本(eng::ToJsonText(fw)));
  时间戳 = fw.data.current_server_timestamp;
  // The fraction gathered so far belongs to the old clock value and would make the new one tick
  // early.
  时间戳补充 = 0;
  BDebug::Log("服务端时间=" + TimestampToDateTime(时间戳).ToString());
  openId解析 result;
  result.openid = fw.data.user_open_id;
  BDebug::Log("解析情况2" + eng::ToJsonText(result));
  Token = fw.data.access_token;
  // A lifetime out of all reason (negative, or beyond a month) is held to
  // that range rather than overflowing the date arithmetic.
  int64_t life = std::clamp<int64_t>(fw.data.expires_in, 0, 30 * 86400);
  // Expiry is reckoned on the device clock, the same one Token可用 compares with, so a difference
  // from the server's clock does not matter. A lifetime of 3600 means one hour from now.
  过期时间 = DateTime::Now().AddSeconds(static_cast<double>(life));
  BDebug::Log("解析情况3");
  BDebug::Log("解析情况4" + 过期时间.ToString());
  CallError("login", 0);
  // The callback runs while 获得token中 is still set, so a login started from inside it is refused.
  // The token and the server time are already in place for it to use.
  if (call) call(result);
  if (M0::Boot* boot = M0::Boot::Instance()) boot->Set精准时间(fw.data.current_server_timestamp);
  // The record keeps its first server time.
  if (User& u = User::Instance(); u.C <= 0) u.C = fw.data.current_server_timestamp;
  获得token中 = false;
  co_return r.body;
}

// --- record download ------------------------------------------------------

eng::Task<std::string> Server::Request(std::function<void(ServerGetUser)> ac) {
  co_await eng::BindOwner(this);
  BDebug::Log(std::string("请求玩家数据+") + Flag(!Token.empty()) + "==>" + 过期时间.ToString());
  // While this is set, 更新排行榜 and 获得排行榜 answer with an empty string instead of sending.
  获取数据中 = true;
  if (Token.empty()) {
    eng::Log::Error("没有获得正确的token");
    获取数据中 = false;
    co_return std::string();
  }
  std::string address = url().empty() ? std::string() : url() + "game-data/get";
  eng::FormFields form = {{"data_type", "user"}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, 授权(Token), 请求设置());
  // Cleared before the reply is examined, so that no later exit can leave it set.
  获取数据中 = false;
  if (!r.ok) {
    网络请求::记录失败(r, address, form);
    CallError(r.error, 0);
    co_return std::string();
  }
  BDebug::Log(网络请求::日志文本(r.body));
  ServerGetUser got;
  std::string why;
  auto j = eng::ParseJson(r.body, &why);
  if (!j || !j->is_object() || !eng::FromJson(*j, got, &why)) {
    eng::Log::Error(eng::DescribeParseError(why));
    // An unreadable record still returns its raw text, but ac is not called; it runs just for a
    // record that was parsed.
    co_return r.body;
  }
  BDebug::Log("ServerGetUser");
  BDebug::Log("解析情况==");
  CallError("download", 0);
  if (ac) ac(std::move(got));
  co_return r.body;
}

// --- upload ----------------------------------------------------------------

void Server::服务端保存(std::string user唯一id, std::string name, std::string user, std::string task) {
  (void)user唯一id;
  (void)name;
  // The texts are moved into the coroutine, which outlives this call. Nobody awaits it, so its
  // outcome shows up in the log and the flags rather than in a result.
  服务端保存过程(std::move(user), std::move(task)).Forget();
}

void Server::保存一次服务端() {
  const User& u = User::Instance();
  // Both records are turned into text right here, so changes made while the upload waits for a
  // token are not part of it.
  std::string user = eng::ToJsonText(ServerUser::GetServerUser(u));
  std::string task = eng::ToJsonText(Task数据::Instance());
  服务端保存(u.唯一ID.value_or(""), u.名字.value_or(""), std::move(user), std::move(task));
}

eng::Task<> Server::服务端保存过程(std::string user, std::string task) {
  co_await eng::BindOwner(this);
  M0::Boot* boot = M0::Boot::Instance();
  // Uploading needs both the finished two-sided check and the entered main screen; with no Boot
  // both count as false.
  bool 双端 = boot && boot->完成双端检查;
  bool 主界面 = boot && boot->进入主界面;
  if (!双端 || !主界面) {
    eng::Log::Error(std::string("没有完成服务端访问+没有进入主界面+") + Flag(双端) + "==>" + Flag(主界面));
    eng::Log::Error("没有完成服务端访问+没有进入主界面");
    co_return;
  }
  if (!Change) {
    eng::Log::Warning("Nochnage 不更新");
    co_return;
  }
  // Stale-data guard: never overwrite the server's copy with a record older
  // than the one last downloaded from it.
  User& u = User::Instance();
  // Op2 decides first and Op breaks a tie. With 3 and 10 from the server, a local 3 and 9 is
  // refused, while 3 and 10 or 4 and 0 may go out.
  if (u.Op2 < ServerOp2 || (u.Op2 == ServerOp2 && u.Op < ServerOp)) {
    eng::Log::Error("客户端数据不够新，不储存" + std::to_string(u.Op2) + "+" + std::to_string(u.Op) + "<" +
                    std::to_string(ServerOp2) + "+" + std::to_string(ServerOp));
    co_return;
  }
  if (服务端保存Ing) {
    eng::Log::Error("服务端保存Ing+间隔True");
    co_return;
  }
  // Set before the token wait, which can last many frames; calls arriving meanwhile are turned
  // away by the check above.
  服务端保存Ing = true;
  if (!Token可用()) {
    std::string token = co_await GetToken();
    if (token.empty()) {
      eng::Log::Error("重新获取token失败");
      // This exit must release the flag itself. Change stays set, so a later call can try the
      // upload again.
      服务端保存Ing = false;
      co_return;
    }
  }
  BDebug::Log("服务端保存");
  BDebug::Log(std::string("保存数据到服务端boot") + Flag(双端) + "-token" + Flag(!Token.empty()) + "-time" +
              过期时间.ToString());
  eng::Json record = eng::Json::object();
  // U and T are stored as JSON text inside the JSON object, not as nested objects, so a reader has
  // to parse each of them a second time.
  record["U"] = user;
  record["T"] = task;
  std::string text = eng::DumpJson(record);
  BDebug::Log("字符大小=" + std::to_string(text.size()));
  std::string address = url().empty() ? std::string() : url() + "game-data/save";
  eng::FormFields form = {{"data_type", "user"}, {"json_string", text}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, 授权(Token), 请求设置());
  if (r.ok) {
    BDebug::Log(网络请求::日志文本(r.body));
    User& now = User::Instance();
    CallSaveInfo("op=" + now.唯一ID.value_or("") + ",name=" + now.名字.value_or("") + "\n" + user + "\n" + task);
  } else {
    网络请求::记录失败(r, address, form);
    CallError(r.error, 0);
  }
  服务端保存Ing = false;
  Change = false;
}

// --- leaderboard -----------------------------------------------------------

eng::Task<std::string> Server::更新排行榜() {
  // This is a plain function and not a coroutine, so the busy check happens at the call and a
  // ready-made empty task is handed back. The score, too, is read at the call.
  if (获取数据中) return []() -> eng::Task<std::string> { co_return std::string(); }();
  return 排行榜请求("leaderboard/update", {{"score", std::to_string(User::Instance().Level进度1)}});
}

eng::Task<std::string> Server::获得排行榜() {
  if (获取数据中) return []() -> eng::Task<std::string> { co_return std::string(); }();
  return 排行榜请求("leaderboard/top", {{"limit", "100"}});
}

eng::Task<std::string> Server::排行榜请求(std::string path, eng::FormFields form) {
  co_await eng::BindOwner(this);
  // Held through the token wait as well as the request, which keeps a second leaderboard call from
  // starting in between.
  获取数据中 = true;
  std::string address = url().empty() ? std::string() : url() + path;
  std::string token = co_await GetToken();
  eng::WebResponse r = co_await 网络请求::Post(address, form, 授权(token), 请求设置());
  获取数据中 = false;
  if (!r.ok) {
    网络请求::记录失败(r, address, form);
    co_return std::string();
  }
  BDebug::Log(网络请求::日志文本(r.body));
  co_return r.body;
}

// --- ranking and report server ----------------------------------------------

eng::Task<bool> Server::CheckWhite() {
  co_await eng::BindOwner(this);
  std::string address = 固定服务端入口.empty() ? std::string() : 固定服务端入口 + "white";
  eng::FormFields form = {{"openId", User::Instance().唯一ID.value_or("")}, {"project", "qarn"}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, {}, 请求设置());
  if (!r.ok) {
    网络请求::记录失败(r, address, form);
    co_return false;
  }
  std::string why;
  auto j = eng::ParseJson(r.body, &why);
  std::map<std::string, int> members;
  bool ok = j && j->is_object();
  if (ok) {
    for (auto it = j->begin(); it != j->end(); ++it) {
      // One value that is not a whole number voids the whole reply: {"root":1} gives true, but
      // {"root":1,"x":"a"} gives false.
      if (!it.value().is_number_integer()) {
        ok = false;
        why = it.key() + " is not a whole number";
        break;
      }
      members[it.key()] = it.value().get<int>();
    }
  }
  if (!ok) {
    eng::Log::Error(eng::DescribeParseError(why.empty() ? "not a JSON object" : why));
    eng::Log::Error(eng::RedactUrl(address));
    eng::Log::Error(eng::DumpJson(eng::RedactedFormJson(form)));
    eng::Log::Error(网络请求::日志文本(r.body));
    co_return false;
  }
  auto root = members.find("root");
  // A missing "root" entry or a value other than 1 means not listed, the same answer as for a
  // failed request.
  co_return root != members.end() && root->second == 1;
}

void Server::打点(std::string key) { 打点过程(std::move(key)).Forget(); }

eng::Task<> Server::打点过程(std::string key) {
  co_await eng::BindOwner(this);
  std::string address = 固定服务端入口.empty() ? std::string() : 固定服务端入口 + "/tryPoint/";
  eng::FormFields form = {{"project", 项目名}, {"key", key}};
  eng::WebResponse r = co_await 网络请求::Post(address, form, {}, 请求设置());
  if (r.ok) {
    eng::Log::Error("打点成功");
    eng::Log::Error(网络请求::日志文本(r.body));
  } else {
    eng::Log::Error(r.error);
  }
}

// The index selects which log switch is asked. CallLog ignores its index and reports regardless,
// while CallSaveInfo is tied to switch 2.
void Server::CallErrorVesion(const std::string& error, int index) {
  if (!eng::Seam<服务端日志开关接口>::Get().开启服务端日志(index)) return;
  发报告(error);
}

void Server::CallLog(const std::string& error, int index) {
  (void)index;
  发报告(error);
}

void Server::CallSaveInfo(const std::string& error) {
  if (!eng::Seam<服务端日志开关接口>::Get().开启服务端日志(2)) return;
  发报告(error);
}

void Server::发报告(const std::string& error) {
  // Texts pile up until a reply clears them, so a report repeats what is still pending: "a" and
  // then "b" before any reply send ",a" and then ",a,b".
  allError += "," + error;
  eng::FormFields form = {{"p", allError}, {"id", User::Instance().唯一ID.value_or("")}, {"Vesion", VServer + 手机环境()}};
  // The copy is stored before the form is moved into the request below; afterwards the form could
  // not be relied on.
  已发出报告.push_back({报告地址, form});
  // One entry is added per call, so dropping the oldest one is enough to stay at the limit.
  if (已发出报告.size() > kKeptReports) 已发出报告.erase(已发出报告.begin());
  报告过程(std::move(form)).Forget();
}

eng::Task<> Server::报告过程(eng::FormFields form) {
  co_await eng::BindOwner(this);
  eng::WebResponse r = co_await 网络请求::Post(报告地址, std::move(form), {}, 请求设置());
  // The reply is not read; what was pending has gone out or is dropped.
  (void)r;
  allError.clear();
  errorIng = false;
}

void Server::Test时间戳() { BDebug::Log("服务端时间=" + TimestampToDateTime(1640995200).ToString()); }
