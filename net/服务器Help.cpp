/*
 * Queues web posts, optionally caches replies, and loads avatar pictures as sprites. A post either
 * starts at once or, while is请求服务端Ing is set, waits in 如果有队列; 运行请求 sets the flag, answers from
 * 访问缓存 or the network, calls the handler and starts the next waiting entry through 解决队列. Picture
 * loads and the test requests use neither this queue nor the flag. Interface addresses come from
 * the configuration that 指定配置 selects.
 */
#include "net/服务器Help.h"

#include "core/singleton/场景查找.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"

ENG_REGISTER_COMPONENT(服务器Help)

using M0::BDebug;

namespace {
// The one instance of this world.
struct 服务器Help位置 {
  // The Ref goes empty when the component is destroyed, so Instance then searches the scene or
  // creates a new one.
  eng::Ref<服务器Help> instance;
};
服务器Help位置& Slot() { return eng::Context::Current().Service<服务器Help位置>(); }
}  // namespace

服务器Help* 服务器Help::Instance() {
  auto& slot = Slot();
  if (slot.instance) return slot.instance.Get();
  if (服务器Help* found = M0::FindObjectOfType<服务器Help>()) {
    eng::Context::Current().scenes().DontDestroyOnLoad(found->gameObject());
    slot.instance = found;
    return found;
  }
  eng::GameObject* obj = eng::GameObject::Create("服务器");
  eng::Context::Current().scenes().DontDestroyOnLoad(obj);
  slot.instance = obj->AddComponent<服务器Help>();
  return slot.instance.Get();
}

void 服务器Help::Awake() {
  auto& slot = Slot();
  if (!slot.instance) {
    slot.instance = this;
  } else if (slot.instance.Get() != this) {
    // A second copy removes its whole game object and returns before touching any configuration.
    eng::Destroy(gameObject());
    return;
  }
  if (测试地址.empty()) {
    if (auto test = eng::ServerConfig::Get("test")) 测试地址 = *test;
  }
  if (!指定配置.empty()) 选择配置();
}

void 服务器Help::选择配置() {
  // Cleared first, so a name that matches nothing leaves no configuration instead of the previous
  // one; with duplicate names the first wins.
  cur配置.reset();
  for (const auto& c : Url配置s)
    if (c.配置模式 == 指定配置) {
      cur配置 = c;
      return;
    }
}

std::string 服务器Help::Get网址() const { return cur配置 ? cur配置->网站() : std::string(); }

std::string 服务器Help::接口地址(const std::string& type) const {
  // Without a configuration the address is empty and the request fails.
  return cur配置 ? cur配置->访问网址() + "/index/" + type + "/" : std::string();
}

// Builds the cache key from address and fields: address A with a=1 and b=2 gives "A?a=1&b=2&". A
// field without a value is logged and left out of the key, while 运行请求 still sends it as empty
// text.
std::string 服务器Help::请求Key(const std::string& address, const 表单& param) {
  std::string key = address + "?";
  for (const auto& [name, value] : param) {
    if (!value) {
      eng::Log::Error("可以看出：：" + name + "可以看出：：null");
      continue;
    }
    key += name + "=" + *value + "&";
  }
  return key;
}

void 服务器Help::Post接口_无回调(const std::string& type, const 表单& param, bool 需要OpenId, bool 需要缓存) {
  Post完整网站_无回调(接口地址(type), param, 需要OpenId, 需要缓存);
}

void 服务器Help::Post完整网站_无回调(const std::string& type, const 表单& param, bool 需要OpenId, bool 需要缓存) {
  if (!服务端开启) return;
  if (需要OpenId) {
    // Only the field's name is checked; a post that lacks it is logged and dropped, not queued.
    bool has = false;
    for (const auto& f : param) has = has || f.first == "openId";
    if (!has) {
      eng::Log::Error("我需要手动传OPenID");
      return;
    }
  }
  // Address and fields are captured by copy because the start may run later, from the queue.
  auto start = [this, type, param, 需要缓存] { 开始Post(type, param, 需要缓存, nullptr); };
  if (!is请求服务端Ing) {
    BDebug::Log("直接呼叫");
    start();
  } else {
    BDebug::Log("有等待--------");
    如果有队列.push_back(std::move(start));
  }
}

void 服务器Help::排队或开始(std::function<void()> start) {
  if (!is请求服务端Ing) {
    start();
  } else {
    BDebug::Log("有等待==我就让队列");
    如果有队列.push_back(std::move(start));
  }
}

void 服务器Help::解决队列() {
  if (如果有队列.empty()) return;
  // The entry is taken out before it runs, since the request it starts calls back here at its end
  // for the next one.
  auto next = std::move(如果有队列.front());
  如果有队列.pop_front();
  next();
}

void 服务器Help::开始Post(std::string address, 表单 param, bool 需要缓存, 结果处理 handler) {
  运行请求(true, std::move(address), std::move(param), 需要缓存, std::move(handler)).Forget();
}

void 服务器Help::开始Get(std::string address, bool 需要缓存, 结果处理 handler) {
  运行请求(false, std::move(address), {}, 需要缓存, std::move(handler)).Forget();
}

eng::Task<> 服务器Help::运行请求(bool post, std::string address, 表单 param, bool 需要缓存, 结果处理 handler) {
  co_await eng::BindOwner(this);
  is请求服务端Ing = true;
  std::string key = post ? 请求Key(address, param) : address;
  BDebug::Log(eng::RedactUrl(key));
  if (需要缓存) {
    if (auto hit = 访问缓存.find(key); hit != 访问缓存.end()) {
      is请求服务端Ing = false;
      BDebug::Log("缓存截胡：~~~~~~~~~~~~~~~~~~~~");
      // The text is copied so it stays valid even if the handler erases this cache entry.
      std::string text = hit->second;
      if (handler) handler(true, text);
      // A cache hit must also move the queue on, or entries behind it would stay waiting.
      解决队列();
      co_return;
    }
  }
  eng::WebResponse r;
  if (post) {
    eng::FormFields form;
    for (const auto& [name, value] : param) form.emplace_back(name, value.value_or(""));
    r = co_await 网络请求::Post(address, std::move(form), {}, 请求设置);
  } else {
    r = co_await 网络请求::Get(address, 请求设置);
  }
  is请求服务端Ing = false;
  if (r.ok) {
    if (需要缓存) 访问缓存.emplace(key, r.body);  // a cached reply is never replaced
    BDebug::Log("返回成功：" + 网络请求::日志文本(r.body));
    if (handler) handler(true, r.body);
  } else {
    BDebug::Log("返回失败：" + r.error);
    // Failures are not cached, so the same request goes to the network again next time; the
    // handler gets false and an empty text.
    if (handler) handler(false, std::string());
  }
  解决队列();
}

void 服务器Help::清除特定type缓存(const std::string& key) {
  for (auto it = 访问缓存.begin(); it != 访问缓存.end();) {
    // Matches anywhere in the key, form values included: "Rank" also clears an entry for
    // "GetRankPart".
    if (it->first.find(key) != std::string::npos) {
      it = 访问缓存.erase(it);
    } else {
      ++it;
    }
  }
}

// True means the sprite was cached and the action, if given, has already run; false means a load
// was started, whose end runs the action.
bool 服务器Help::想要头像(const std::string& url, std::function<void(const eng::Sprite*)> action) {
  if (auto hit = 缓存已经加载的头像.find(url); hit != 缓存已经加载的头像.end()) {
    if (action) action(hit->second);
    return true;
  }
  LoadImage(url, std::move(action));
  return false;
}

void 服务器Help::LoadImage(const std::string& 地址, std::function<void(const eng::Sprite*)> action) {
  加载头像(地址, std::move(action)).Forget();
}

eng::Task<> 服务器Help::加载头像(std::string 地址, std::function<void(const eng::Sprite*)> action) {
  co_await eng::BindOwner(this);
  eng::TextureDownload d;
  if (地址.empty()) {
    // An empty address takes the same failure path as a failed download, so the action still gets
    // its null.
    d.error = "no address";
  } else {
    eng::WebRequestOptions o;
    if (请求设置.超时秒 > 0) o.connectTimeout = o.readTimeout = 请求设置.超时秒;
    if (请求设置.回复上限 > 0) o.maxReplyBytes = 请求设置.回复上限;
    d = co_await eng::Context::Current().Service<eng::WebClient>().GetTexture(地址, o);
  }
  const eng::Sprite* sprite = nullptr;
  if (d.ok) {
    auto& rs = eng::Context::Current().Service<eng::RenderSystem>();
    eng::TextureId tex = rs.RegisterTexture(d.surface.get());
    if (tex != eng::RenderSystem::kNoTexture) sprite = eng::Sprites::Register("头像:" + 地址, tex, {0.5f, 0.5f});
    if (!sprite) d.error = "texture not registered";
  }
  if (!sprite) {
    BDebug::Log("想要失败：：" + d.error);
    BDebug::Log("想要失败：：" + eng::RedactUrl(地址));
    if (action) action(nullptr);
    eng::Log::Error("Failed to load image: " + d.error);
    co_return;
  }
  // When the address was cached meanwhile, the first sprite stays.
  auto [it, added] = 缓存已经加载的头像.emplace(地址, sprite);
  (void)added;
  if (action) action(it->second);
}

void 服务器Help::TestWebRequest() { 测试请求(false).Forget(); }
void 服务器Help::TestWebRequest2() { 测试请求(true).Forget(); }

eng::Task<> 服务器Help::测试请求(bool post) {
  co_await eng::BindOwner(this);
  eng::WebResponse r;
  // Without a test address this ends silently; a failed reply is not logged here either.
  if (测试地址.empty()) co_return;
  if (post) {
    eng::FormFields form = {{"index", "0"}, {"count", "5"}, {"selflevel", "5"}};
    r = co_await 网络请求::Post(测试地址 + "/index.php/block/index/GetRankPart/", form, {}, 请求设置);
  } else {
    r = co_await 网络请求::Get(测试地址 + "/index.php/block/index", 请求设置);
  }
  if (r.ok) BDebug::Log("Text:" + 网络请求::日志文本(r.body));
}
