#pragma once

#include <vector>

// A copy of a list to walk while the walk may change the list. The copy's
// buffer stays for the next walk, so a walk made every blow or frame takes
// nothing from the allocator once warm; a walk started inside the walk
// copies into a list of its own. Main thread only.
template <class T>
class 保留副本 {
 public:
  template <class It>
  保留副本(It begin, It end) : outer_(!in_use_) {
    list().assign(begin, end);
    if (outer_) in_use_ = true;
  }
  ~保留副本() {
    if (!outer_) return;
    spare_.clear();
    in_use_ = false;
  }
  保留副本(const 保留副本&) = delete;
  保留副本& operator=(const 保留副本&) = delete;

  const std::vector<T>& items() { return list(); }

 private:
  std::vector<T>& list() { return outer_ ? spare_ : own_; }

  static inline std::vector<T> spare_;
  static inline bool in_use_ = false;
  bool outer_;
  std::vector<T> own_;
};
