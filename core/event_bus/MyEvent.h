#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/event_bus/事件列表.h"
#include "core/event_bus/事件键.h"
#include "core/event_bus/事件回调.h"

namespace M0 {

// The string-keyed event bus of the game. Each key holds exactly one entry:
// a subscriber list of one payload signature, a value provider, or nothing
// (what is left once the last subscriber went). Delivery is synchronous, on
// the raiser's thread, in subscription order. One bus per world.
//
// Payload types must match exactly, as declared: a raise with a derived
// pointer does not reach subscribers of the base pointer unless the raise
// names the base type (DoEvent<BaseWindow*>(key, this)). A bool payload is
// also passed with its type named (DoEvent<bool>(key, paused)), because
// DoEvent(key, true) is the raise without payload with 一次性 set.
class MyEvent {
 public:
  static MyEvent& Instance();
  void Init() {}

  // Subscribe. A key holding anything but a list of the same signature is
  // replaced (with a warning) by a new list holding only this subscriber.
  template <class... A>
  void AddEvent(const std::string& key, 事件回调<A...> cb) {
    条目& e = 储存_[key];
    if (e.kind == 种类::订阅 && e.sig == typeid(事件列表<A...>)) {
      static_cast<事件列表<A...>*>(e.data.get())->Add(std::move(cb));
      return;
    }
    if (e.kind != 种类::新建) 警告替换(key);
    auto list = std::make_shared<事件列表<A...>>();
    list->Add(std::move(cb));
    e = 条目{种类::订阅, typeid(事件列表<A...>), std::move(list)};
  }
  template <class O, class... P>
  void AddEvent(const std::string& key, O* owner, void (O::*method)(P...)) {
    AddEvent(key, 事件回调<detail::参数_t<P>...>(owner, method));
  }
  template <class O, class... P>
  void AddEvent(const std::string& key, O* owner, void (O::*method)(P...) const) {
    AddEvent(key, 事件回调<detail::参数_t<P>...>(owner, method));
  }
  // A lambda bound to its owner: AddEvent<int>(key, this, [this](int v) {...}).
  template <class... A, class O, class F>
  requires(!std::is_member_function_pointer_v<F> &&
           std::is_invocable_v<F&, const A&...>) void AddEvent(const std::string& key, O* owner, F fn) {
    AddEvent(key, 事件回调<A...>(owner, std::move(fn)));
  }
  template <class... P>
  void AddEvent(const std::string& key, void (*fn)(P...)) {
    AddEvent(key, 事件回调<detail::参数_t<P>...>(fn));
  }

  // Unsubscribe one: the last equal subscriber of a list of the same
  // signature. The key stays, empty, when its list becomes empty.
  template <class... A>
  void RemoveEvent(const std::string& key, const 事件回调<A...>& cb) {
    auto it = 储存_.find(key);
    if (it == 储存_.end() || it->second.kind != 种类::订阅 || it->second.sig != typeid(事件列表<A...>)) return;
    auto* list = static_cast<事件列表<A...>*>(it->second.data.get());
    list->Remove(cb);
    if (list->Empty()) it->second = 条目{种类::空, typeid(void), nullptr};
  }
  template <class O, class... P>
  void RemoveEvent(const std::string& key, O* owner, void (O::*method)(P...)) {
    RemoveEvent(key, 事件回调<detail::参数_t<P>...>(owner, method));
  }
  template <class O, class... P>
  void RemoveEvent(const std::string& key, O* owner, void (O::*method)(P...) const) {
    RemoveEvent(key, 事件回调<detail::参数_t<P>...>(owner, method));
  }
  template <class... A, class O, class F>
  requires(!std::is_member_function_pointer_v<F> &&
           std::is_invocable_v<F&, const A&...>) void RemoveEvent(const std::string& key, O* owner, F fn) {
    RemoveEvent(key, 事件回调<A...>(owner, std::move(fn)));
  }
  template <class... P>
  void RemoveEvent(const std::string& key, void (*fn)(P...)) {
    RemoveEvent(key, 事件回调<detail::参数_t<P>...>(fn));
  }
  // Drops the key with whatever it holds.
  void RemoveEvent(const std::string& key) { 储存_.erase(key); }

  // Raise. Reaches the subscribers only when the key holds a non-empty list
  // of exactly this signature; otherwise warns and changes nothing.
  void DoEvent(const std::string& key, bool 一次性 = false) { Raise<>(key, 一次性); }
  template <class T>
  void DoEvent(const std::string& key, const T& p, bool 一次性 = false) {
    const detail::参数_t<T>& pv = p;
    Raise<detail::参数_t<T>>(key, 一次性, pv);
  }
  template <class T, class M>
  void DoEvent(const std::string& key, const T& p, const M& m, bool 一次性 = false) {
    const detail::参数_t<T>& pv = p;
    const detail::参数_t<M>& mv = m;
    Raise<detail::参数_t<T>, detail::参数_t<M>>(key, 一次性, pv, mv);
  }

  // Value providers replace whatever the key held, silently.
  template <class T>
  void SetEvent(const std::string& key, std::function<T()> provider) {
    储存_[key] =
        条目{种类::提供, typeid(std::function<T()>), std::make_shared<std::function<T()>>(std::move(provider))};
  }
  template <class T, class P>
  void SetEvent(const std::string& key, std::function<T(P)> provider) {
    储存_[key] =
        条目{种类::提供, typeid(std::function<T(P)>), std::make_shared<std::function<T(P)>>(std::move(provider))};
  }
  // The provider's value, or T's default (with a warning) when the key holds
  // no provider of exactly this signature.
  template <class T>
  T DoFuncEvent(const std::string& key) {
    auto fn = Provider<std::function<T()>>(key);
    if (!fn) return T{};
    return (*fn)();
  }
  template <class T, class P>
  T DoFuncEvent(const std::string& key, const P& 参数) {
    auto fn = Provider<std::function<T(P)>>(key);
    if (!fn) return T{};
    return (*fn)(参数);
  }

  // The same operations through typed keys: the payload is the key's, so a
  // mismatch is a compile error rather than a warning at run time.
  template <class... A>
  void AddEvent(const 事件键<A...>& key, 事件回调<A...> cb) {
    AddEvent(key.文本(), std::move(cb));
  }
  template <class... A, class O, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void AddEvent(const 事件键<A...>& key, O* owner, void (O::*method)(P...)) {
    AddEvent(key.文本(), 事件回调<A...>(owner, method));
  }
  template <class... A, class O, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void AddEvent(const 事件键<A...>& key, O* owner, void (O::*method)(P...) const) {
    AddEvent(key.文本(), 事件回调<A...>(owner, method));
  }
  template <class... A, class O, class F>
  requires(!std::is_member_function_pointer_v<F> &&
           std::is_invocable_v<F&, const A&...>) void AddEvent(const 事件键<A...>& key, O* owner, F fn) {
    AddEvent(key.文本(), 事件回调<A...>(owner, std::move(fn)));
  }
  template <class... A, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void AddEvent(const 事件键<A...>& key, void (*fn)(P...)) {
    AddEvent(key.文本(), 事件回调<A...>(fn));
  }

  template <class... A>
  void RemoveEvent(const 事件键<A...>& key, const 事件回调<A...>& cb) {
    RemoveEvent(key.文本(), cb);
  }
  template <class... A, class O, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void RemoveEvent(const 事件键<A...>& key, O* owner, void (O::*method)(P...)) {
    RemoveEvent(key.文本(), 事件回调<A...>(owner, method));
  }
  template <class... A, class O, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void RemoveEvent(const 事件键<A...>& key, O* owner, void (O::*method)(P...) const) {
    RemoveEvent(key.文本(), 事件回调<A...>(owner, method));
  }
  template <class... A, class O, class F>
  requires(!std::is_member_function_pointer_v<F> &&
           std::is_invocable_v<F&, const A&...>) void RemoveEvent(const 事件键<A...>& key, O* owner, F fn) {
    RemoveEvent(key.文本(), 事件回调<A...>(owner, std::move(fn)));
  }
  template <class... A, class... P>
  requires std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>
  void RemoveEvent(const 事件键<A...>& key, void (*fn)(P...)) {
    RemoveEvent(key.文本(), 事件回调<A...>(fn));
  }
  template <class... A>
  void RemoveEvent(const 事件键<A...>& key) {
    RemoveEvent(key.文本());
  }

  void DoEvent(const 事件键<>& key, bool 一次性 = false) { Raise<>(key.文本(), 一次性); }
  template <class T>
  void DoEvent(const 事件键<T>& key, const std::type_identity_t<T>& p, bool 一次性 = false) {
    Raise<T>(key.文本(), 一次性, p);
  }
  template <class T, class M>
  void DoEvent(const 事件键<T, M>& key, const std::type_identity_t<T>& p, const std::type_identity_t<M>& m,
               bool 一次性 = false) {
    Raise<T, M>(key.文本(), 一次性, p, m);
  }

  template <class T>
  void SetEvent(const 取值键<T>& key, std::type_identity_t<std::function<T()>> provider) {
    SetEvent<T>(key.文本(), std::move(provider));
  }
  template <class T, class P>
  void SetEvent(const 取值键<T, P>& key, std::type_identity_t<std::function<T(P)>> provider) {
    SetEvent<T, P>(key.文本(), std::move(provider));
  }
  template <class T>
  T DoFuncEvent(const 取值键<T>& key) {
    return DoFuncEvent<T>(key.文本());
  }
  template <class T, class P>
  T DoFuncEvent(const 取值键<T, P>& key, const std::type_identity_t<P>& 参数) {
    return DoFuncEvent<T, P>(key.文本(), 参数);
  }

 private:
  enum class 种类 { 新建, 空, 订阅, 提供 };
  struct 条目 {
    种类 kind = 种类::新建;
    std::type_index sig = typeid(void);
    std::shared_ptr<void> data;
  };

  template <class... A>
  void Raise(const std::string& key, bool 一次性, const A&... a) {
    auto it = 储存_.find(key);
    std::shared_ptr<事件列表<A...>> list;
    if (it != 储存_.end() && it->second.kind == 种类::订阅 && it->second.sig == typeid(事件列表<A...>)) {
      list = std::static_pointer_cast<事件列表<A...>>(it->second.data);
      list->清理失效();
    }
    if (!list || list->Empty()) {
      无人接收(key);
      return;
    }
    // The list is kept alive here: a subscriber may drop or replace the key.
    list->Invoke(a...);
    if (一次性) 储存_.erase(key);
  }

  template <class Fn>
  std::shared_ptr<Fn> Provider(const std::string& key) {
    auto it = 储存_.find(key);
    if (it == 储存_.end() || it->second.kind != 种类::提供 || it->second.sig != typeid(Fn)) {
      警告缺少(key);
      return nullptr;
    }
    return std::static_pointer_cast<Fn>(it->second.data);
  }

  static void 警告替换(const std::string& key);
  static void 警告缺少(const std::string& key);
  // A raise nobody listens to is normal (the screen that listens is not
  // open): noted at info, once per key.
  void 无人接收(const std::string& key);

  std::map<std::string, 条目> 储存_;
  std::set<std::string> 无人接收过_;
};

}  // namespace M0
