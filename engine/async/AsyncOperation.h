#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Progress of an engine operation that finishes on a later frame (scene
// loads, web requests, bundle loads). co_await WaitFor(op) waits for it.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  void set_progress(float p) { progress_ = p; }
  // Marks the operation done and runs the completion callbacks once.
  void Complete();
  void OnCompleted(std::function<void()> fn);

 private:
  bool done_ = false;
  float progress_ = 0.f;
  std::vector<std::function<void()>> on_completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace eng
