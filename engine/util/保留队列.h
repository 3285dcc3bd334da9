#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// A first-in first-out list over one buffer that it keeps: taking from the
// front moves a start mark, and the taken places are reused by moving the
// rest down once they are half the buffer, so a queue that is filled and
// emptied every frame takes nothing from the allocator once warm (a deque
// gives a block back and asks for one every few dozen entries).
template <class T>
class 保留队列 {
 public:
  bool empty() const { return head_ == items_.size(); }
  size_t size() const { return items_.size() - head_; }
  T& front() { return items_[head_]; }
  const T& front() const { return items_[head_]; }
  template <class... A>
  void push_back(A&&... a) {
    items_.emplace_back(std::forward<A>(a)...);
  }
  void pop_front() {
    items_[head_] = T{};  // what it held goes now, as a pop would do
    if (++head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    } else if (head_ * 2 >= items_.size()) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
  }
  void clear() {
    items_.clear();
    head_ = 0;
  }
  auto begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
  size_t head_ = 0;
};

}  // namespace eng
