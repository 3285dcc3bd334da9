#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace M0 {

// An event wired up by the scene that holds the object (what the editor
// would set): listeners added by the scene's builder, invoked in order.
class 场景事件 {
 public:
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }
  void Invoke() {
    auto copy = listeners_;
    for (auto& fn : copy)
      if (fn) fn();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace M0
