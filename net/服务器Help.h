#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/log/BDebug.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "net/Url配置.h"
#include "net/网络请求.h"

// A general client of a web service chosen from address configurations:
// form POSTs and GETs answered through callbacks (optionally parsed from
// JSON into a record), one request in flight at a time with the rest
// waiting in order, an optional reply cache keyed by the request, and
// avatar images by address with a sprite cache of their own. Its own
// component, created on first use on a kept object "服务器".
class 服务器Help : public eng::Component {
  ENG_COMPONENT(服务器Help)

 public:
  // Form fields in order; a field without a value is sent empty and left
  // out of the request key.
  using 表单 = std::vector<std::pair<std::string, std::optional<std::string>>>;

  std::vector<Url配置> Url配置s;
  std::string 指定配置;
  std::optional<Url配置> cur配置;
  std::map<std::string, std::string> 访问缓存;
  std::string OpenId;
  std::deque<std::function<void()>> 如果有队列;
  bool is请求服务端Ing = false;
  bool 服务端开启 = true;
  std::map<std::string, const eng::Sprite*> 缓存已经加载的头像;
  // Base of the two test requests (configuration "test").
  std::string 测试地址;
  // Per-request timeout and reply cap (0: the web client's).
  网络请求::设置 请求设置;

  static 服务器Help* Instance();

  // Picks cur配置: the first entry of Url配置s named 指定配置 (none when
  // no entry matches). Done at creation; call again after configuring.
  void 选择配置();
  std::string Get网址() const;

  void Post接口_无回调(const std::string& type, const 表单& param, bool 需要OpenId, bool 需要缓存);
  void Post完整网站_无回调(const std::string& type, const 表单& param, bool 需要OpenId, bool 需要缓存);
  template <class T>
  void Post接口(const std::string& type, const 表单& param, std::function<void(T)> callBack,
                std::function<void()> 失败, bool 需要OpenId, bool 需要缓存);
  template <class T>
  void Post完整网站(const std::string& type, const 表单& param, std::function<void(T)> callBack,
                    std::function<void()> 失败, bool 需要OpenId, bool 需要缓存);
  template <class T>
  void Get完整网站(const std::string& type, std::function<void(T)> callBack, std::function<void()> 失败,
                   bool 需要OpenId, bool 需要缓存);

  void 清除特定type缓存(const std::string& key);
  void 清除缓存() { 访问缓存.clear(); }
  void 解决队列();

  bool 想要头像(const std::string& url, std::function<void(const eng::Sprite*)> action);
  void LoadImage(const std::string& 地址, std::function<void(const eng::Sprite*)> action);

  void IITest() { TestWebRequest(); }
  void TestWebRequest();
  void TestWebRequest2();

  // The request key: address, "?", then name=value& per field with a value.
  static std::string 请求Key(const std::string& address, const 表单& param);

 protected:
  void Awake() override;

 private:
  // ok and the reply text (empty on failure).
  using 结果处理 = std::function<void(bool, const std::string&)>;

  std::string 接口地址(const std::string& type) const;
  void 排队或开始(std::function<void()> start);
  void 开始Post(std::string address, 表单 param, bool 需要缓存, 结果处理 handler);
  void 开始Get(std::string address, bool 需要缓存, 结果处理 handler);
  eng::Task<> 运行请求(bool post, std::string address, 表单 param, bool 需要缓存, 结果处理 handler);
  eng::Task<> 加载头像(std::string 地址, std::function<void(const eng::Sprite*)> action);
  eng::Task<> 测试请求(bool post);

  template <class T>
  static 结果处理 解析处理(std::function<void(T)> callBack, std::function<void()> 失败);
};

template <class T>
服务器Help::结果处理 服务器Help::解析处理(std::function<void(T)> callBack, std::function<void()> 失败) {
  return [callBack = std::move(callBack), 失败 = std::move(失败)](bool ok, const std::string& text) {
    if (!ok) {
      M0::BDebug::Error("应该是网络问题");
      if (失败) 失败();
      return;
    }
    T parsed{};
    std::string why;
    auto j = eng::ParseJson(text, &why);
    if (!j || !eng::FromJson(*j, parsed, &why)) {
      M0::BDebug::Error("错误访问::" + why);
      M0::BDebug::Error("错误访问::" + 网络请求::日志文本(text));
      // The caller hears of it: a reply it cannot use is a failure too.
      if (失败) 失败();
      return;
    }
    if (callBack) callBack(std::move(parsed));
  };
}

template <class T>
void 服务器Help::Post接口(const std::string& type, const 表单& param, std::function<void(T)> callBack,
                          std::function<void()> 失败, bool 需要OpenId, bool 需要缓存) {
  (void)需要OpenId;
  Post完整网站<T>(接口地址(type), param, std::move(callBack), std::move(失败), false, 需要缓存);
}

template <class T>
void 服务器Help::Post完整网站(const std::string& type, const 表单& param, std::function<void(T)> callBack,
                              std::function<void()> 失败, bool 需要OpenId, bool 需要缓存) {
  (void)需要OpenId;
  auto handler = 解析处理<T>(std::move(callBack), std::move(失败));
  排队或开始([this, type, param, 需要缓存, handler] { 开始Post(type, param, 需要缓存, handler); });
}

template <class T>
void 服务器Help::Get完整网站(const std::string& type, std::function<void(T)> callBack, std::function<void()> 失败,
                             bool 需要OpenId, bool 需要缓存) {
  (void)需要OpenId;
  auto handler = 解析处理<T>(std::move(callBack), std::move(失败));
  排队或开始([this, type, 需要缓存, handler] { 开始Get(type, 需要缓存, handler); });
}

ENG_FIELDS(服务器Help, Url配置s, 指定配置, 服务端开启, 测试地址)
