/*
 * Keeps the client and server version tables and decides per bundle between a download and the
 * device's copy. FromABManager or aInit must run first to set the source and the tables.
 * LoadAssetBundle then asks CheckVesion, goes to DownLoadAssetBundle or the source, and records
 * the result in historyLoad, where overlapping loads of one bundle also find each other's result.
 * A verified download passes through SaveBundle, which moves the client table forward.
 */
#include "startup/data_bundles/KABManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/net/Url.h"
#include "engine/net/WebClient.h"
#include "startup/build_config/内容地址.h"
#include "startup/data_bundles/版本表.h"

namespace 启动::kAB {

namespace {
eng::WebClient& Web() { return eng::Context::Current().Service<eng::WebClient>(); }
}  // namespace

KABManager& KABManager::Instance() { return eng::Context::Current().Service<KABManager>(); }

void KABManager::失败(const std::string& why) {
  eng::Log::Error(why);
  throw std::runtime_error(why);
}

void KABManager::FromABManager(std::shared_ptr<IGameAB> game, std::optional<std::map<std::string, int>> forhelp) {
  igame = std::move(game);
  reTry = 0;
  historyLoad.clear();
  // Must follow the assignment of igame, because the client table is read through it.
  LoadClientVesion();
  serverVesion = std::move(forhelp);
}

eng::Task<> KABManager::aInit(std::shared_ptr<IGameAB> game, int t) {
  igame = std::move(game);
  reTry = t;
  historyLoad.clear();
  LoadClientVesion();
  co_await LoadServerVesion(igame->UrlVersion());
}

void KABManager::LoadClientVesion() {
  const std::string text = igame ? igame->GetClientCache("kAB_Vesion") : std::string();
  if (text.empty()) {
    clientVesion.clear();
    eng::Log::Warning("本地无缓存：");
    return;
  }
  std::string why;
  if (auto v = 版本表::Parse(text, why)) {
    clientVesion = std::move(*v);
  } else {
    eng::Log::Error("解析失败：" + text);
    // An unreadable table counts as empty, so bundles the server lists are downloaded anew instead
    // of being compared with doubtful versions.
    clientVesion.clear();
  }
}

eng::Task<> KABManager::LoadServerVesion(std::string urlVesion) {
  eng::WebRequestOptions opts;
  opts.connectTimeout = 请求超时;
  opts.readTimeout = 请求超时;
  eng::WebResponse r;
  if (urlVesion.empty()) {
    r.error = "no address";
  } else {
    r = co_await Web().Get(urlVesion, opts);
  }
  if (r.ok) {
    std::string why;
    serverVesion = 版本表::Parse(r.text(), why);
    if (!serverVesion) eng::Log::Error("服务度版本数据解析错误：" + why);
    co_return;
  }
  eng::Log::Error("无法下载服务度版本数据");
  eng::Log::Error(r.error);
  serverVesion.reset();
  if (reTry > 0) {
    // Bounded: each retry uses one of the attempts given to aInit.
    --reTry;
    co_await eng::NextFrame();
    // The retry is not awaited, so aInit finishes after the first attempt and serverVesion may be
    // filled some frames later. With t = 2 there are at most three requests.
    LoadServerVesion(urlVesion).Forget();
  }
}

std::pair<bool, int> KABManager::CheckVesion(const std::string& name) {
  if (!serverVesion) return {false, -1};
  auto s = serverVesion->find(name);
  if (s == serverVesion->end()) return {false, -1};
  auto c = clientVesion.find(name);
  // Only a newer server version asks for a download: client 3 and server 4 give (true, 4), client
  // 5 and server 4 give (false, 4).
  if (c != clientVesion.end()) return {c->second < s->second, s->second};
  return {true, s->second};
}

eng::Task<eng::BundlePtr> KABManager::LoadAssetBundle(std::string bundle) {
  if (auto it = historyLoad.find(bundle); it != historyLoad.end()) co_return it->second;
  auto [need, v] = CheckVesion(bundle);
  eng::BundlePtr result;
  if (need) {
    if (v >= 0) result = co_await DownLoadAssetBundle(bundle, v);
  } else if (igame && 内容地址::可用包名(bundle)) {
    result = co_await igame->GetLocalBundle(bundle);
    if (result && result->name() != bundle) {
      eng::Log::Error("保存的数据包名称不符 " + bundle + ": " + result->name());
      result = nullptr;
    }
  }
  // Covers a device copy that is missing or misnamed although its version is current. A failed
  // download above also gets a second attempt here. With v at -1 the server does not list the
  // bundle, so nothing is requested.
  if (!result && v >= 0) result = co_await DownLoadAssetBundle(bundle, v);
  if (result) historyLoad.emplace(bundle, result);
  co_return result;
}

eng::Task<eng::BundlePtr> KABManager::DownLoadAssetBundle(std::string bundle, int v) {
  if (!内容地址::可用包名(bundle)) {
    eng::Log::Error("数据包名无效，不下载: " + bundle);
    co_return nullptr;
  }
  const std::string base = igame ? igame->AbPath() : std::string();
  if (base.empty()) {
    eng::Log::Error("数据包没有下载地址: " + bundle);
    co_return nullptr;
  }
  const std::string url = base + "/" + 内容地址::编码(bundle) + "_v" + std::to_string(v);
  eng::WebRequestOptions opts;
  opts.connectTimeout = 请求超时;
  opts.readTimeout = 请求超时;
  eng::WebRequestPtr req = Web().SendGet(url, opts);
  while (!req->isDone()) {
    // Another load of the same bundle may finish while this one waits. Its object is shared and
    // this request dropped, so the run keeps one instance per name.
    if (auto it = historyLoad.find(bundle); it != historyLoad.end()) {
      req->Abort();
      co_return it->second;
    }
    co_await eng::NextFrame();
  }
  eng::WebResponse r = co_await eng::WebClient::Await(req);
  if (!r.ok) {
    eng::Log::Error("数据包下载失败: " + r.error + " " + eng::RedactUrl(url));
    co_return nullptr;
  }
  // Looked up again because the await above may have let another load finish.
  if (auto it = historyLoad.find(bundle); it != historyLoad.end()) co_return it->second;
  std::string why;
  eng::BundlePtr b = eng::Bundle::Parse(std::vector<uint8_t>(r.body.begin(), r.body.end()), why);
  if (b && b->name() != bundle) why = "名称不符 " + b->name();
  if (!b || b->name() != bundle) {
    eng::Log::Error("下载的数据包无法读取 " + bundle + "_v" + std::to_string(v) + ": " + why);
    co_return nullptr;
  }
  // The result is ignored on purpose of use: the bundle serves this run even if storing failed,
  // and the client table then keeps its old version.
  SaveBundle(bundle, v, r.bytes());
  co_return b;
}

bool KABManager::SaveBundle(const std::string& name, int v, std::span<const uint8_t> bundle) {
  if (!igame) return false;
  // Changes are made on a copy, so a failed store leaves the table in memory equal to the stored
  // one.
  std::map<std::string, int> next = clientVesion;
  next[name] = v;
  if (!igame->SaveBundle(name, bundle, next)) return false;
  clientVesion = std::move(next);
  return true;
}

}  // namespace 启动::kAB
