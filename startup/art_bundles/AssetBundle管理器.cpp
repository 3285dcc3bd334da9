/*
 * Serves art requests as coroutines: 加载缓存项 looks in the cache, 加载Bundle waits for a turn,
 * AssetBundle加载编辑器 picks the source of the bundle, and bundle加载资源 decodes the asset and caches it.
 * Coroutines overlap at their suspension points while sharing 缓存, 需要的Bundle and the ticket queue,
 * so lookups are repeated after waits. A coroutine only marks its ticket as finished; Update takes
 * tickets off the queue. The addresses must be set before the version download starts, and the
 * table it fills decides whether a saved copy is still good. A scene switch empties both maps
 * unless both scenes are battles.
 */
#include "startup/art_bundles/AssetBundle管理器.h"

#include <algorithm>
#include <cctype>

#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "engine/async/Wait.h"
#include "engine/bundle/BundleStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/net/ImageDecode.h"
#include "engine/net/Url.h"
#include "engine/net/WebClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/build_config/内容地址.h"
#include "startup/loading/加载管理.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(AssetBundle管理器)

namespace {

eng::BundleStore& Store() { return eng::Context::Current().Service<eng::BundleStore>(); }
eng::WebClient& Web() { return eng::Context::Current().Service<eng::WebClient>(); }

// Textures registered for sprites of art bundles, by sprite key, so that a
// sprite loaded again after a cache flush reuses its slot and frees the
// texture it replaces.
struct 包纹理 {
  // Holds the texture now registered under each sprite key. It is a service of the context and not
  // part of the manager's cache, so the entries outlast 缓存.clear() and 转换 can still find the
  // texture to release.
  std::map<std::string, eng::TextureId> textures;
};

// A version-file element: an object of names to whole numbers.
bool ReadVersions(const eng::Json& j, std::map<std::string, int>& out, std::string& why) {
  if (!j.is_object()) return why = "element is not an object", false;
  // Filled apart from out, so a bad entry half way leaves the caller's table untouched:
  // {"a":1,"b":"x"} fails at b and out keeps what it had.
  std::map<std::string, int> m;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const eng::Json& v = it.value();
    // The range is tested at 64 bits before narrowing to int, so 3000000000 is refused instead of
    // wrapping to a negative version. Fractions and strings fail the first test.
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int>::min() ||
        v.get<int64_t>() > std::numeric_limits<int>::max())
      return why = it.key() + ": expected a whole number", false;
    m[it.key()] = v.get<int>();
  }
  out = std::move(m);
  return true;
}

std::string SceneName() { return eng::Context::Current().scenes().activeSceneName(); }

}  // namespace

// Tickets.

AssetBundle管理器::模拟排队::模拟排队() : 号码(取号()) {}

std::string AssetBundle管理器::模拟排队::取号() { return Common::Get唯一ID(); }

void AssetBundle管理器::模拟排队::轮到我(float 时限) {
  // State 0 is what lets Update count the ticket down. A ticket that has reached the front but
  // whose coroutine has not resumed yet is still at -1, and Update leaves it alone.
  等待状态 = 0;
  业务倒计时 = 时限;
}

void AssetBundle管理器::模拟排队::手动取号() {
  // A pooled ticket has had its number cleared by 释放队首. It needs a new one, different from the
  // former, because an earlier owner may still compare the ticket with the number it kept.
  号码 = 取号();
  等待状态 = -1;
}

// Set-up.

AssetBundle管理器::AssetBundle管理器(const AssetBundle管理器& o)
    : BaseSingleMono<AssetBundle管理器>(o),
      Stream测试(o.Stream测试),
      请求超时(o.请求超时),
      排队时限(o.排队时限),
      主包名(o.主包名) {}

void AssetBundle管理器::AwakeInit() {
  BaseSingleMono::AwakeInit();
  // Must come before the version download, which reads 服务端版本地址 and gives up when it is empty.
  配置地址();
  auto& bus = M0::MyEvent::Instance();
  bus.AddEvent(Common::EventKey_切换场景前, this, &AssetBundle管理器::切换场景前);
  bus.AddEvent(Common::EventKey_切换场景后, this, &AssetBundle管理器::切换场景后);
  已订阅 = true;
  直接下载服务端版本Json().Forget();
}

void AssetBundle管理器::OnDestroy() {
  // 已订阅 is set only at the end of the subscriptions in AwakeInit, so a manager that never woke
  // removes nothing, and a second call does nothing.
  if (!已订阅 || !eng::Context::Exists()) return;
  auto& bus = M0::MyEvent::Instance();
  bus.RemoveEvent(Common::EventKey_切换场景前, this, &AssetBundle管理器::切换场景前);
  bus.RemoveEvent(Common::EventKey_切换场景后, this, &AssetBundle管理器::切换场景后);
  已订阅 = false;
}

void AssetBundle管理器::配置地址() {
  auto base = 内容地址::服务器基址();
  auto builtIn = 内容地址::内置基址();
  // With a server and built-in content, 内置地址 becomes the second source. With built-in content
  // alone, it takes the server's place and 内置地址 stays empty, so a failed fetch is not repeated
  // from the same place. With neither, every address stays empty, which the later requests test
  // for.
  if (base) {
    if (builtIn) 内置地址 = *builtIn + kArtPath;
  } else if (builtIn) {
    base = builtIn;
    eng::Log::Info("没有配置内容服务器，使用内置内容: " + 内容地址::内置目录()->string());
  } else {
    eng::Log::Warning("没有配置内容服务器，也没有内置内容");
    return;
  }
  服务端地址 = *base + kArtPath;
  服务端版本地址 = *base + kVersionPath;
  服务端补充汉字文件 = *base + kCharactersPath;
}

void AssetBundle管理器::包错误(const std::string& bundleName, const std::string& line) {
  if (已报错的包.insert(bundleName).second) {
    eng::Log::Error(line);
  } else {
    eng::Log::Warning(line);
  }
}

std::filesystem::path AssetBundle管理器::流测试目录() { return eng::Resources::DataDir() / "StreamingAssets"; }

std::string AssetBundle管理器::规范包名(std::string name) {
  if (name == kManifestBundle) return name;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of non-ASCII names can have. "Hero_UI" becomes "hero_ui", so requests differing only
  // in case share one bundle.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool AssetBundle管理器::可用包名(const std::string& name) { return 内容地址::可用包名(name); }

// The version file.

eng::Task<> AssetBundle管理器::直接下载服务端版本Json() {
  co_await eng::BindOwner{this};
  // Every way out marks the download ended, so the launch stops waiting.
  struct 结束标记 {
    // Kept as a Ref and tested in the destructor, since the coroutine's frame can be destroyed
    // after the manager. The destructor runs at every co_return and also when the suspended frame
    // is dropped.
    eng::Ref<AssetBundle管理器> m;
    ~结束标记() {
      if (m) m->服务端版本下载结束 = true;
    }
  } 结束{eng::Ref<AssetBundle管理器>(this)};
  if (Stream测试) {
    const auto path = 流测试目录() / "Vesion.json";
    eng::Log::Info("本地path=" + path.string());
    auto text = eng::Resources::LoadText("StreamingAssets/Vesion.json");
    std::string why;
    // The local file is a single object of names to versions, unlike the server's array, so only
    // 服务端版本 is filled in this mode. When the file is absent, why stays empty and the log says
    // "missing".
    auto j = text ? eng::ParseJson(*text, &why) : std::nullopt;
    std::map<std::string, int> art;
    if (!j || !ReadVersions(*j, art, why)) {
      eng::Log::Error("版本文件无法读取: " + path.string() + ": " + (text ? why : std::string("missing")));
      co_return;
    }
    服务端版本 = std::move(art);
    // Local test mode has its file at hand: the launch need not wait for it.
    服务端版本下载完成 = true;
    co_return;
  }
  if (服务端版本地址.empty()) {
    // Said once at creation: no server and no built-in content.
    服务端版本.clear();
    co_return;
  }
  eng::WebRequestOptions opts;
  opts.connectTimeout = 请求超时;
  opts.readTimeout = 请求超时;
  const std::string url = 服务端版本地址;
  eng::WebResponse r = co_await Web().Get(url, opts);
  if (!r.ok) {
    eng::Log::Error("下载失败: " + r.error);
    eng::Log::Error(eng::RedactUrl(url));
    // With an empty table 版本检查 reports no update, so saved copies go on being used while the
    // server cannot be reached.
    服务端版本.clear();
    co_return;
  }
  std::string why;
  auto j = eng::ParseJson(r.text(), &why);
  if (!j || !j->is_array()) {
    eng::Log::Error("版本文件无法解析: " + (j ? std::string("expected an array") : why));
    co_return;
  }
  // All elements are read before either table is replaced, so one bad element leaves both as they
  // were.
  std::vector<std::map<std::string, int>> parts;
  for (size_t i = 0; i < j->size(); ++i) {
    std::map<std::string, int> m;
    if (!ReadVersions((*j)[i], m, why)) {
      eng::Log::Error("版本文件无法解析: [" + std::to_string(i) + "] " + why);
      co_return;
    }
    parts.push_back(std::move(m));
  }
  // The first element becomes 服务端版本 and the second 服务端版本2. Further elements are checked but not
  // kept.
  if (parts.size() >= 2) {
    服务端版本 = std::move(parts[0]);
    服务端版本2 = std::move(parts[1]);
  }
  服务端版本下载完成 = true;
}

bool AssetBundle管理器::开启聊天群() {
  // The switch reads as off while the table is empty, when the name is absent, and for 0 or less.
  auto it = 服务端版本.find("liaotianqun");
  return it != 服务端版本.end() && it->second > 0;
}

bool AssetBundle管理器::开启服务端日志(int index) {
  auto it = 服务端版本.find("serverLog" + std::to_string(index));
  const bool on = it != 服务端版本.end() && it->second > 0;
  eng::Log::Info("使用服务端日志：serverLog" + std::to_string(index) + "=>" + (on ? "True" : "False"));
  return on;
}

// Versions are compared for inequality, not order: saved 5 against server 3 also asks for a
// download, so the server can take a bundle back to an earlier version. The two output values are
// set on every path, with 服务端V at -1 when the server names no version.
bool AssetBundle管理器::版本检查(const std::string& bundleName, const std::string& assetName, int& 本地V,
                               int& 服务端V) {
  本地V = Asset保存信息::Instance().Get版本号(bundleName);
  if (!服务端版本.empty()) {
    if (auto it = 服务端版本.find(bundleName); it != 服务端版本.end()) {
      服务端V = it->second;
      eng::Log::Warning("版本不对=>" + std::to_string(本地V) + "!=" + std::to_string(服务端V));
      return 本地V != 服务端V;
    }
    // A bundle the table does not list is reported but not refused. The answer is false, so a
    // saved copy is used if there is one; otherwise AssetBundle加载编辑器 still downloads it and passes
    // -1 as the version to record.
    包错误(bundleName, "存在未打包的资源请求====" + bundleName + assetName);
    服务端V = -1;
    return false;
  }
  服务端V = -1;
  eng::Log::Warning("版本不对=>服务端版本=null");
  return false;
}

bool AssetBundle管理器::版本检查(const std::string& bundleName) {
  const std::string name = 规范包名(bundleName);
  if (!可用包名(name)) {
    eng::Log::Error("包名无效，不加载: " + name);
    // A refused name gives the same answer as a bundle that needs no download.
    return false;
  }
  int 本地V = -1, 服务端V = -1;
  if (版本检查(name, "", 本地V, 服务端V)) return true;
  // Reached when the versions agree or none is known; a bundle can still need fetching because the
  // device holds no copy of it.
  return !Store().Exists(eng::BundleKind::Art, name);
}

eng::Task<> AssetBundle管理器::补充汉字服务() {
  co_await eng::BindOwner{this};
  if (服务端补充汉字文件.empty()) co_return;
  eng::WebRequestOptions opts;
  opts.connectTimeout = 请求超时;
  opts.readTimeout = 请求超时;
  eng::WebResponse r = co_await Web().Get(服务端补充汉字文件, opts);
  if (!r.ok || r.body.empty()) co_return;
  // One character at a time (UTF-8 sequences kept whole), each once.
  const std::string& s = r.body;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence. 汉 is E6 B1 89: E6 & F0 is E0, so three bytes
    // are taken together. A byte that cannot lead a sequence counts as one, so the loop always
    // moves on.
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    std::string ch = s.substr(i, len);
    i += len;
    // Drops control characters such as line breaks, and a last sequence cut short by the end of
    // the text, where substr returns fewer than len bytes.
    if (c < 0x20 || ch.size() != len) continue;
    if (汉字文件.find(ch) == std::string::npos) 汉字文件 += ch;
  }
}

// Loading.

eng::Task<std::optional<美术缓存项>> AssetBundle管理器::加载缓存项(std::string bundleName, std::string assetName) {
  co_await eng::BindOwner{this};
  bundleName = 规范包名(std::move(bundleName));
  const std::string key = bundleName + assetName;
  if (auto it = 缓存.find(key); it != 缓存.end()) {
    eng::Log::Info("来自缓存" + bundleName);
    eng::Log::Info("我有值来自缓存" + it->second.文本形式());
    // An item can stop being valid after it was stored. It has to be erased here, because
    // bundle加载资源 stores only under a key that is absent and would otherwise leave the dead item in
    // place.
    if (it->second.有效()) co_return it->second;
    缓存.erase(it);
  }
  eng::BundlePtr bundle = co_await 加载Bundle(bundleName, assetName);
  // An empty asset name asks for the bundle alone: it is loaded and kept in 需要的Bundle, and the
  // result is none even on success.
  if (assetName.empty() || !bundle) co_return std::nullopt;
  co_return co_await bundle加载资源(bundle, bundleName, assetName);
}

eng::Task<eng::BundlePtr> AssetBundle管理器::加载Bundle(std::string bundleName, std::string assetName) {
  co_await eng::BindOwner{this};
  bundleName = 规范包名(std::move(bundleName));
  std::shared_ptr<模拟排队> ticket;
  if (!银行排队pool.empty()) {
    ticket = 银行排队pool.front();
    银行排队pool.erase(银行排队pool.begin());
    ticket->手动取号();
  } else {
    ticket = std::make_shared<模拟排队>();
  }
  // A copy, because the ticket object is shared with the queue and the pool and can be renumbered
  // while this coroutine is suspended. The copy is what identifies this request.
  const std::string mine = ticket->号码;
  ticket->业务 = bundleName + "_" + assetName;
  银行排队.push_back(ticket);
  co_await eng::NextFrame();
  while (!银行排队.empty() && 银行排队.front()->号码 != mine) co_await eng::NextFrame();
  // The countdown starts only now, so time spent in line does not count against 排队时限.
  ticket->轮到我(排队时限);
  // A ticket let go by its time limit may already serve another load: only
  // its own number marks it finished.
  auto finish = [&] {
    if (ticket->号码 == mine) ticket->提前下班();
  };
  // Looked up after the turn has come, since the request ahead may have loaded the same bundle.
  // Two simultaneous requests for one bundle thus end in one load.
  if (auto it = 需要的Bundle.find(bundleName); it != 需要的Bundle.end()) {
    finish();
    co_return it->second;
  }
  eng::Log::Info("加载AB包" + bundleName);
  // Dependencies go first, and only when an asset is wanted. 加载依赖 returns no result, so the bundle
  // itself is tried even when a dependency failed.
  if (!assetName.empty()) co_await 加载依赖(bundleName, assetName);
  eng::BundlePtr b = co_await AssetBundle加载编辑器(bundleName, assetName);
  finish();
  co_return b;
}

// Handles only the front ticket, and at most one release a frame. The countdown uses unscaled
// time, so it runs on while game time is slowed or paused. Running out does not cancel the load:
// with a limit of 20 seconds, a load of 30 seconds lets the next ticket start at 20 and run beside
// it for the last 10.
void AssetBundle管理器::Update() {
  if (银行排队.empty()) return;
  模拟排队& front = *银行排队.front();
  if (front.等待状态 == 0) {
    front.业务倒计时 -= eng::Context::Current().time().unscaledDeltaTime();
    if (front.业务倒计时 <= 0) 释放队首();
  } else if (front.等待状态 == 1) {
    释放队首();
  }
}

void AssetBundle管理器::释放队首() {
  std::shared_ptr<模拟排队> t = 银行排队.front();
  银行排队.erase(银行排队.begin());
  t->等待状态 = -1;
  // Clearing the number makes the former owner's comparison in finish fail, so it cannot mark the
  // ticket finished after it has gone to the pool.
  t->号码.clear();
  银行排队pool.push_back(std::move(t));
}

eng::Task<> AssetBundle管理器::加载依赖(std::string bundleName, std::string assetName) {
  co_await eng::BindOwner{this};
  eng::Log::Info("加载依赖中===" + bundleName);
  while (加载依赖中) co_await eng::NextFrame();
  // A ticket released by its time limit can leave its load running while the next request arrives
  // here, so this flag admits one walk at a time. Each exit below has to reset it, or later
  // requests would wait in the loop above.
  加载依赖中 = true;
  if (!主包) {
    加载管理::Instance()->检查需要下载ab包(主包名);
    主包 = co_await AssetBundle加载编辑器(主包名, "");
    eng::Log::Info("完成加载主包bundle===" + 主包名 + "=>" + bundleName + "=>" + assetName);
    eng::Log::Info(std::string("结果=") + (主包 ? "True" : "False"));
  }
  if (!主包) {
    包错误(主包名, "加载不到主包=" + 主包名);
    加载依赖中 = false;
    co_return;
  }
  std::optional<eng::BundleManifest> manifest = eng::BundleManifest::LoadFromBundle(*主包);
  std::string why;
  std::optional<std::vector<std::string>> deps =
      manifest ? manifest->LoadOrder(bundleName, why) : std::optional<std::vector<std::string>>();
  // why is still empty when the manifest itself could not be read, because LoadOrder was not
  // called then; the log leaves the reason out in that case.
  if (!deps) {
    eng::Log::Error("主包清单不可用=" + 主包名 + (why.empty() ? "" : ": " + why));
    加载依赖中 = false;
    co_return;
  }
  eng::Json list = eng::Json::array();
  for (const auto& d : *deps) list.push_back(d);
  eng::Log::Info("检查到以下依赖");
  eng::Log::Info(eng::DumpJson(list));
  for (const std::string& dep : *deps) {
    if (!可用包名(dep)) {
      eng::Log::Error("依赖包名无效，不加载: " + dep);
      continue;
    }
    if (auto it = 需要的Bundle.find(dep); it != 需要的Bundle.end()) {
      // The pointer is copied out of the map because a scene switch can clear 需要的Bundle during the
      // wait, which would leave the iterator dangling.
      eng::BundlePtr held = it->second;
      (void)co_await held->LoadAllAssetsAsync();
      continue;
    }
    加载管理::Instance()->检查需要下载ab包(dep);
    // Goes past the ticket queue on purpose of order: when 加载Bundle is the caller, its ticket is
    // still at the front, and a second ticket would wait behind it until the time limit ran out.
    eng::BundlePtr d = co_await AssetBundle加载编辑器(dep, "");
    // A dependency that cannot be had ends the walk and the rest of the list is not loaded,
    // whereas a refused name is only skipped.
    if (!d) {
      eng::Log::Error("==========");
      加载依赖中 = false;
      co_return;
    }
    (void)co_await d->LoadAllAssetsAsync();
    eng::Log::Info("完成加载bundle===" + bundleName + "=>" + assetName);
    eng::Log::Info("结果=True");
  }
  加载依赖中 = false;
  eng::Log::Info("加载依赖结束===" + bundleName);
}

eng::Task<eng::BundlePtr> AssetBundle管理器::AssetBundle加载编辑器(std::string bundleName, std::string assetName) {
  co_await eng::BindOwner{this};
  if (auto it = 需要的Bundle.find(bundleName); it != 需要的Bundle.end()) co_return it->second;
  if (!可用包名(bundleName)) {
    eng::Log::Error("包名无效，不加载: " + bundleName);
    co_return nullptr;
  }
  int 本地V = -1, 服务端V = -1;
  const bool update = 版本检查(bundleName, assetName, 本地V, 服务端V);
  eng::BundlePtr result;
  // With saved 4 and server 4 the saved copy is read. With saved 4 and server 5 this step is
  // passed over and the download comes first.
  if (!update && Store().Exists(eng::BundleKind::Art, bundleName)) {
    result = Store().Load(eng::BundleKind::Art, bundleName);
    // The name inside the bundle must match the one it was saved under. A mismatch counts as no
    // saved copy, so the bundle is fetched again below.
    if (result && result->name() != bundleName) {
      eng::Log::Error("保存的包名不符 " + bundleName + ": " + result->name());
      result = nullptr;
    }
  }
  if (!result) {
    eng::Log::Warning("persistentPath 加载 AssetBundle 失败: " + bundleName);
    eng::Log::Warning("接下来尝试下载====================== " + bundleName);
    if (Stream测试) {
      result = eng::Bundle::LoadFromFile(流测试目录() / bundleName);
      if (!result) {
        eng::Log::Error("Stream测试 测试下载失败 " + bundleName);
        co_return nullptr;
      }
    } else {
      下载结果 got = co_await 下载(服务端地址, bundleName, 服务端V, true);
      result = got.bundle;
      // A failed update leaves the saved copy in place; it is older, but
      // the game keeps its art.
      if (!result && update && Store().Exists(eng::BundleKind::Art, bundleName)) {
        result = Store().Load(eng::BundleKind::Art, bundleName);
        if (result && result->name() != bundleName) result = nullptr;
        if (result) eng::Log::Warning("更新失败，使用已保存的旧版本: " + bundleName);
      }
      // The server cannot give it and the device has none: the built-in
      // copy, used as it is (the server's version is not its version).
      if (!result && !内置地址.empty()) {
        下载结果 builtIn = co_await 下载(内置地址, bundleName, 服务端V, false);
        result = builtIn.bundle;
        if (result) eng::Log::Warning(got.失败 + "，使用内置内容: " + bundleName);
        if (!result) got.失败 += "; " + builtIn.失败;
      }
      if (!result) {
        包错误(bundleName, got.失败);
        co_return nullptr;
      }
    }
  }
  // Only a loaded bundle gets here. Failures are not remembered in the map, so the next request
  // for the same name tries all sources again.
  需要的Bundle.emplace(bundleName, result);
  co_return result;
}

eng::Task<AssetBundle管理器::下载结果> AssetBundle管理器::下载(std::string base, std::string bundleName, int 服务端V,
                                                           bool 保存) {
  co_await eng::BindOwner{this};
  下载结果 out;
  if (base.empty()) {
    out.失败 = "下载失败: 没有配置内容服务器 " + bundleName;
    co_return out;
  }
  const std::string url = base + 内容地址::编码(bundleName);
  eng::WebRequestOptions opts;
  opts.connectTimeout = 请求超时;
  opts.readTimeout = 请求超时;
  eng::WebRequestPtr req = Web().SendGet(url, opts);
  // Polled once a frame to report progress. By the time Await is called the request is already
  // done, and the call just collects the response.
  while (!req->isDone()) {
    加载管理::Instance()->下载AB包(req->downloadProgress(), false);
    co_await eng::NextFrame();
  }
  加载管理::Instance()->下载AB包(1.f, true);
  eng::WebResponse r = co_await eng::WebClient::Await(req);
  if (!r.ok) {
    out.失败 = "下载失败: " + r.error + " " + eng::RedactUrl(url);
    co_return out;
  }
  std::string why;
  eng::BundlePtr b = eng::Bundle::Parse(std::vector<uint8_t>(r.body.begin(), r.body.end()), why);
  if (b && b->name() != bundleName) why = "包名不符 " + b->name();
  if (!b || b->name() != bundleName) {
    // Never saved: the copy on the device (if any) and its version stay.
    out.失败 = "服务端R 测试下载失败 " + bundleName + ": " + why;
    co_return out;
  }
  if (!保存) {
    out.bundle = b;
    co_return out;
  }
  // The version is recorded only after a successful save. Otherwise it would describe a copy the
  // device does not hold, and the next check would see no update. When the save fails, the bundle
  // in memory is still returned for use.
  if (Store().Save(eng::BundleKind::Art, bundleName, r.bytes())) {
    auto path = Store().Path(eng::BundleKind::Art, bundleName);
    eng::Log::Info("下载完成，保存到: " + (path ? path->string() : bundleName));
    Asset保存信息::Instance().TraAdd(bundleName, 服务端V);
  } else {
    eng::Log::Error("下载的包未能保存: " + bundleName);
  }
  out.bundle = b;
  co_return out;
}

std::optional<美术缓存项> AssetBundle管理器::转换(const eng::BundleAsset& asset, const std::string& key) {
  美术缓存项 item;
  item.类型 = asset.type;
  std::string why;
  // A branch that fails leaves its field of item unset and fills why. The validity check after the
  // switch turns that into one log entry and an empty result.
  switch (asset.type) {
    case eng::AssetType::Sprite: {
      eng::SurfacePtr surface = eng::DecodeImage(asset.bytes, &why);
      if (!surface) break;
      auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
      eng::TextureId tex = rs.RegisterTexture(surface.get());
      if (tex == eng::RenderSystem::kNoTexture) {
        why = "texture not accepted";
        break;
      }
      const std::string spriteKey = "AB/" + key;
      auto& textures = eng::Context::Current().Service<包纹理>().textures;
      // The new texture is put under the key before the old one is released, so the sprite does
      // not refer to a freed texture in between. The inequality test below keeps a texture from
      // being released when the same id came back.
      item.sprite = eng::Sprites::Register(spriteKey, tex);
      if (auto it = textures.find(spriteKey); it != textures.end() && it->second != tex) rs.ReleaseTexture(it->second);
      textures[spriteKey] = tex;
      break;
    }
    case eng::AssetType::Skeleton: {
      auto j = eng::ParseJson(asset.text(), &why);
      if (j) item.skeleton = eng::SkeletonData::FromJson(*j, asset.name, why);
      break;
    }
    case eng::AssetType::Template: {
      auto j = eng::ParseJson(asset.text(), &why);
      if (j) item.模板 = std::shared_ptr<eng::GameObject>(eng::Resources::BuildTemplate(*j, why));
      break;
    }
    case eng::AssetType::Text:
    case eng::AssetType::Table:
      // Tables are handed out as plain text, so both kinds are cached as Text.
      item.类型 = eng::AssetType::Text;
      item.文本 = std::make_shared<const std::string>(asset.text());
      break;
    case eng::AssetType::Bytes:
      why = "bytes are no art";
      break;
  }
  if (!item.有效()) {
    eng::Log::Error("资源无法读取 " + key + ": " + why);
    return std::nullopt;
  }
  return item;
}

eng::Task<std::optional<美术缓存项>> AssetBundle管理器::bundle加载资源(eng::BundlePtr bundle, std::string bundleName,
                                                                  std::string assetName) {
  co_await eng::BindOwner{this};
  const std::string key = bundleName + assetName;
  std::optional<eng::BundleAsset> asset = co_await bundle->LoadAssetAsync(assetName);
  if (!asset) co_return std::nullopt;
  std::optional<美术缓存项> item = 转换(*asset, key);
  // Another request may have cached the same key during the wait. The first item stays, and this
  // caller still receives the one it converted.
  if (item && !缓存.count(key)) 缓存[key] = *item;
  co_return item;
}

eng::Task<> AssetBundle管理器::预加载并记录(eng::BundlePtr bundle, std::string bundlename) {
  co_await eng::BindOwner{this};
  for (const std::string& name : bundle->Names()) {
    const std::string key = bundlename + name;
    if (缓存.count(key)) continue;
    std::optional<eng::BundleAsset> asset = co_await bundle->LoadAssetAsync(name);
    // An asset that cannot be read is passed over, so the others in the bundle are still cached.
    if (!asset) continue;
    if (auto item = 转换(*asset, key); item && !缓存.count(key)) 缓存[key] = *item;
  }
}

void AssetBundle管理器::清理需要的Bundle() {
  // The manifest bundle stays loaded for the process.
  for (auto& [name, b] : 需要的Bundle)
    if (b && b != 主包) b->Unload();
  // 主包 keeps its own pointer to the manifest bundle, so dropping the map's entry does not make
  // 加载依赖 load it again.
  需要的Bundle.clear();
}

eng::Task<> AssetBundle管理器::Test寒冰剑() {
  co_await eng::BindOwner{this};
  (void)co_await AssetBundle加载<eng::GameObject>("test", "testImg");
}

eng::Task<> AssetBundle管理器::Test寒冰剑2() {
  co_await eng::BindOwner{this};
  (void)co_await AssetBundle加载<eng::GameObject>("hanbingwq", "testhanbing1");
  (void)co_await AssetBundle加载<eng::GameObject>("hanbingwq", "testhanbing2");
}

void AssetBundle管理器::切换场景前() { 之前的场景 = SceneName(); }

void AssetBundle管理器::切换场景后(const std::string& scene) {
  (void)scene;
  之后的场景 = SceneName();
  // Both names must contain 战斗 for the art to stay. Going from 战斗1 to 战斗2 keeps it; leaving a
  // battle for another kind of scene, or entering one, clears it.
  if (之前的场景.find("战斗") != std::string::npos && 之后的场景.find("战斗") != std::string::npos) return;
  缓存.clear();
  清理需要的Bundle();
}

template <class T>
eng::Task<typename 美术资源类型<T>::结果> AssetBundle管理器::AssetBundle加载(std::string bundleName,
                                                                       std::string assetName) {
  std::optional<美术缓存项> item = co_await 加载缓存项(std::move(bundleName), std::move(assetName));
  if (!item) co_return typename 美术资源类型<T>::结果{};
  co_return 美术资源类型<T>::从(*item);
}

// The template's body exists only in this source, so each kind that callers use needs an
// instantiation here; a kind left out compiles in the caller but fails to link.
template eng::Task<美术资源类型<eng::Sprite>::结果> AssetBundle管理器::AssetBundle加载<eng::Sprite>(std::string,
                                                                                              std::string);
template eng::Task<美术资源类型<eng::SkeletonData>::结果> AssetBundle管理器::AssetBundle加载<eng::SkeletonData>(
    std::string, std::string);
template eng::Task<美术资源类型<eng::GameObject>::结果> AssetBundle管理器::AssetBundle加载<eng::GameObject>(
    std::string, std::string);
template eng::Task<美术资源类型<std::string>::结果> AssetBundle管理器::AssetBundle加载<std::string>(std::string,
                                                                                                std::string);

}  // namespace 启动
