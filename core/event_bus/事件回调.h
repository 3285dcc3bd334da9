#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace M0 {

namespace detail {
// Payload types as the bus keys them: references and const dropped, and
// string literals carried as std::string, so a raise with "文本" reaches a
// subscriber that takes a std::string.
template <class T>
struct 参数类型 {
  using type = std::decay_t<T>;
};
template <>
struct 参数类型<const char*> {
  using type = std::string;
};
template <>
struct 参数类型<char*> {
  using type = std::string;
};
template <class T>
using 参数_t = typename 参数类型<std::decay_t<T>>::type;

template <class X>
std::string 字节(const X& x) {
  std::string s(sizeof(X), '\0');
  std::memcpy(s.data(), &x, sizeof(X));
  return s;
}

template <class O>
const void* 对象地址(O* owner) {
  if constexpr (std::is_polymorphic_v<O>) {
    return owner ? dynamic_cast<const void*>(owner) : nullptr;
  } else {
    return owner;
  }
}
}  // namespace detail

// A subscriber: a callable bound to an owner. Two subscribers are equal when
// they name the same owner and the same operation (the same member
// function, free function or lambda expression), so a subscriber can be
// removed by building it again the same way. When the owner is an engine
// object, the subscriber goes quiet once the owner is destroyed instead of
// calling into freed memory.
template <class... A>
class 事件回调 {
 public:
  using 函数 = std::function<void(const A&...)>;

  事件回调() = default;

  template <class O, class... P>
  事件回调(O* owner, void (O::*method)(P...)) {
    static_assert(std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>,
                  "the member's parameters must match the payload types");
    Bind(owner, typeid(method).name() + detail::字节(method));
    fn_ = [owner, method](const A&... a) { (owner->*method)(a...); };
  }
  template <class O, class... P>
  事件回调(O* owner, void (O::*method)(P...) const) {
    static_assert(std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>,
                  "the member's parameters must match the payload types");
    Bind(owner, typeid(method).name() + detail::字节(method));
    fn_ = [owner, method](const A&... a) { (owner->*method)(a...); };
  }
  template <class O, class F>
  requires(!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, const A&...>) 事件回调(O* owner, F fn) {
    Bind(owner, typeid(F).name());
    fn_ = [f = std::move(fn)](const A&... a) mutable { f(a...); };
  }
  template <class... P>
  explicit 事件回调(void (*fn)(P...)) {
    static_assert(std::is_same_v<std::tuple<A...>, std::tuple<detail::参数_t<P>...>>,
                  "the function's parameters must match the payload types");
    op_ = typeid(fn).name() + detail::字节(fn);
    fn_ = [fn](const A&... a) { fn(a...); };
  }

  bool operator==(const 事件回调& o) const { return owner_ == o.owner_ && op_ == o.op_; }
  // False once an engine-object owner has been destroyed, or when empty.
  bool 有效() const { return fn_ && (!watches_ || life_.alive()); }
  void operator()(const A&... a) const {
    if (有效()) fn_(a...);
  }
  const void* owner() const { return owner_; }

 private:
  template <class O>
  void Bind(O* owner, std::string op) {
    owner_ = detail::对象地址(owner);
    op_ = std::move(op);
    if constexpr (std::is_base_of_v<eng::Object, O>) {
      if (owner) {
        life_ = owner->LifeToken();
        watches_ = true;
      }
    }
  }

  const void* owner_ = nullptr;
  std::string op_;
  函数 fn_;
  eng::LifeWatch life_;
  bool watches_ = false;
};

template <class O, class... P>
事件回调(O*, void (O::*)(P...)) -> 事件回调<detail::参数_t<P>...>;
template <class O, class... P>
事件回调(O*, void (O::*)(P...) const) -> 事件回调<detail::参数_t<P>...>;
template <class... P>
事件回调(void (*)(P...)) -> 事件回调<detail::参数_t<P>...>;

}  // namespace M0
