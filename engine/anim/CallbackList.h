#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SmallBlocks.h"
#include "engine/util/保留副本.h"

namespace eng {

// A list of handlers, as the += / -= events of the animation runtimes.
// Add returns an id for Remove; an owner key lets a caller replace its own
// handler (AddUnique) without keeping the id. Handlers may add or remove
// handlers while the list runs: removed ones are skipped, added ones wait
// for the next call.
template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn, const void* owner = nullptr) {
    if (!fn) return 0;
    int id = next_id_++;
    // From the small blocks: watches come and go with every strike.
    slots_.push_back({id, owner, std::allocate_shared<Fn>(SmallBlockAllocator<Fn>{}, std::move(fn))});
    return id;
  }
  // Removes the owner's handlers, then adds this one.
  int AddUnique(const void* owner, Fn fn) {
    RemoveOwner(owner);
    return Add(std::move(fn), owner);
  }
  int operator+=(Fn fn) { return Add(std::move(fn)); }
  bool Remove(int id) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
    if (it == slots_.end()) return false;
    slots_.erase(it);
    return true;
  }
  void operator-=(int id) { Remove(id); }
  int RemoveOwner(const void* owner) {
    if (!owner) return 0;
    auto old = slots_.size();
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [owner](const Slot& s) { return s.owner == owner; }),
                 slots_.end());
    return static_cast<int>(old - slots_.size());
  }
  void Clear() { slots_.clear(); }
  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

  void Invoke(Args... args) const {
    if (slots_.empty()) return;
    // A kept copy: a callback may add or remove callbacks, or fire the list.
    保留副本<Slot> snapshot(slots_.begin(), slots_.end());
    for (const Slot& s : snapshot.items()) {
      if (!Contains(s.id)) continue;
      (*s.fn)(args...);
    }
  }

 private:
  struct Slot {
    int id;
    const void* owner;
    std::shared_ptr<Fn> fn;
  };
  bool Contains(int id) const {
    return std::any_of(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.id == id; });
  }
  std::vector<Slot> slots_;
  int next_id_ = 1;
};

}  // namespace eng
