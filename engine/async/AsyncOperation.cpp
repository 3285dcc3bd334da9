/*
 * Runs completion callbacks in registration order; done_ is set first, so one added from inside a
 * callback runs immediately.
 */
#include "engine/async/AsyncOperation.h"

namespace eng {

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.f;
  auto callbacks = std::move(on_completed_);
  on_completed_.clear();
  for (auto& fn : callbacks) fn();
}

void AsyncOperation::OnCompleted(std::function<void()> fn) {
  if (done_) {
    fn();
  } else {
    on_completed_.push_back(std::move(fn));
  }
}

}  // namespace eng
