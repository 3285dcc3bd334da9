#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Task.h"

namespace eng {

class Time;

// Holds suspended tasks and resumes them from the frame loop when their wait
// is over. Scaled waits compare against game time, which stops while the
// time scale is 0; unscaled waits against real time.
class Scheduler {
 public:
  enum class Kind { Frame, ScaledTime, UnscaledTime, Condition, Operation, EndOfFrame };
  struct Wait {
    std::coroutine_handle<> handle;
    detail::TaskStateBase* state = nullptr;
    Kind kind = Kind::Frame;
    int64_t frame = 0;
    double until = 0;
    std::function<bool()> condition;
    AsyncOperationPtr operation;
  };

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  void Add(Wait w);
  // Resumes every wait that is over (coroutine phase of the frame).
  void Tick(const Time& time);
  // Resumes the end-of-frame waits.
  void TickEndOfFrame();
  // Ends every suspended task.
  void Clear();
  size_t pending() const { return waits_.size(); }

 private:
  bool Ready(const Wait& w, const Time& time) const;
  void Resume(Wait& w);

  std::vector<Wait> waits_;
};

}  // namespace eng
