#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// A list of listeners (a button's onClick, a slider's onValueChanged).
// AddListener returns an id for RemoveListener. Listeners added at run time
// are not copied with their component: a copy starts with none, so a cloned
// element never calls back into the original's owner.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  int AddListener(Listener fn) {
    if (!fn) return 0;
    int id = state_->next++;
    state_->items.push_back({id, std::move(fn)});
    return id;
  }
  void RemoveListener(int id) {
    auto& v = state_->items;
    v.erase(std::remove_if(v.begin(), v.end(), [id](const Item& i) { return i.id == id; }), v.end());
  }
  void RemoveAllListeners() { state_->items.clear(); }
  // Removes every listener and adds this one.
  int Replace(Listener fn) {
    RemoveAllListeners();
    return AddListener(std::move(fn));
  }
  size_t listenerCount() const { return state_->items.size(); }

  // Calls the listeners in the order they were added. A listener may add or
  // remove listeners or destroy the owner of this event: the ones removed
  // during the call are skipped, the ones added wait for the next call.
  void Invoke(Args... args) const {
    std::shared_ptr<State> keep = state_;
    std::vector<Item> snapshot = keep->items;
    for (const Item& item : snapshot) {
      bool still = false;
      for (const Item& cur : keep->items) still = still || cur.id == item.id;
      if (still) item.fn(args...);
    }
  }

 private:
  struct Item {
    int id;
    Listener fn;
  };
  struct State {
    std::vector<Item> items;
    int next = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng
