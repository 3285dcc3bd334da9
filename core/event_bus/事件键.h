#pragma once

#include <string>
#include <string_view>

namespace M0 {

// A key of the event bus that carries its payload types, so a subscription
// or a raise with another payload does not compile. The text is the key as
// the bus stores it. Declare each key once, as a constant beside the code
// that raises it:
//
//   inline constexpr M0::事件键<int, int> EventKey_更新物品{"更新物品"};
template <class... P>
struct 事件键 {
  std::string_view 名;
  constexpr explicit 事件键(std::string_view n) : 名(n) {}
  std::string 文本() const { return std::string(名); }
};

// A key of a value provider: R is the value, P the optional argument.
template <class R, class... P>
struct 取值键 {
  static_assert(sizeof...(P) <= 1, "a provider takes at most one argument");
  std::string_view 名;
  constexpr explicit 取值键(std::string_view n) : 名(n) {}
  std::string 文本() const { return std::string(名); }
};

}  // namespace M0
