#pragma once

#include <utility>
#include <vector>

namespace eng {

// A copy of a list to walk while the walk may change the list. The copy's
// buffer stays for the next walk, so a walk made every blow or frame takes
// nothing from the allocator once warm; a walk started inside the walk
// copies into a list of its own. Main thread only.
template <class T>
class 保留副本 {
 public:
  // An empty copy, filled with Add (a walk that picks or converts what it
  // keeps).
  保留副本() : outer_(!in_use_) {
    if (outer_) in_use_ = true;
  }
  template <class It>
  保留副本(It begin, It end) : 保留副本() {
    list().assign(begin, end);
  }
  ~保留副本() {
    if (!outer_) return;
    // The kept buffer holds nothing between walks (no handle or count
    // outlives the walk), only its storage.
    spare_.clear();
    in_use_ = false;
  }
  保留副本(const 保留副本&) = delete;
  保留副本& operator=(const 保留副本&) = delete;

  template <class... A>
  void Add(A&&... a) {
    list().emplace_back(std::forward<A>(a)...);
  }
  const std::vector<T>& items() { return list(); }

 private:
  std::vector<T>& list() { return outer_ ? spare_ : own_; }

  static inline std::vector<T> spare_;
  static inline bool in_use_ = false;
  bool outer_;
  std::vector<T> own_;
};

}  // namespace eng
