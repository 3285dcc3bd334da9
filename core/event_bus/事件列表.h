#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/event_bus/事件回调.h"
#include "engine/util/保留副本.h"

namespace M0 {

// An ordered list of subscribers, called in subscription order. The same
// subscriber may stand in it more than once. Subscribers may change the list
// (or drop it) while it is being called: the call goes over the list as it
// was when it began.
template <class... A>
class 事件列表 {
 public:
  void Add(事件回调<A...> cb) { list_.push_back(std::make_shared<const 事件回调<A...>>(std::move(cb))); }
  // Removes the last occurrence of an equal subscriber; false when none.
  bool Remove(const 事件回调<A...>& cb) {
    for (size_t i = list_.size(); i-- > 0;)
      if (*list_[i] == cb) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }
  void Clear() { list_.clear(); }
  // Subscribers whose engine-object owner is gone are dropped first.
  void 清理失效() {
    std::erase_if(list_, [](const auto& p) { return !p->有效(); });
  }
  bool Empty() const { return list_.empty(); }
  size_t Count() const { return list_.size(); }

  // Touches no member after the first subscriber is called, so a subscriber
  // may destroy the list's owner.
  void Invoke(const A&... a) {
    清理失效();
    if (list_.empty()) return;
    eng::保留副本<std::shared_ptr<const 事件回调<A...>>> snapshot(list_.begin(), list_.end());
    for (const auto& cb : snapshot.items()) (*cb)(a...);
  }

  事件列表& operator+=(事件回调<A...> cb) {
    Add(std::move(cb));
    return *this;
  }
  事件列表& operator-=(const 事件回调<A...>& cb) {
    Remove(cb);
    return *this;
  }

 private:
  std::vector<std::shared_ptr<const 事件回调<A...>>> list_;
};

}  // namespace M0
