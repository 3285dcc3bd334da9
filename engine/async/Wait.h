#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Scheduler.h"

namespace eng {

namespace detail {
Scheduler& CurrentScheduler();
int64_t CurrentFrame();
double CurrentScaledTime();
double CurrentUnscaledTime();

struct SchedulerAwaiter {
  Scheduler::Wait wait;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    wait.handle = h;
    wait.state = h.promise().base();
    CurrentScheduler().Add(std::move(wait));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the coroutine phase of the next frame.
inline detail::SchedulerAwaiter NextFrame() {
  detail::SchedulerAwaiter a;
  a.wait.kind = Scheduler::Kind::Frame;
  a.wait.frame = detail::CurrentFrame() + 1;
  return a;
}

// Resumes after n frames (n <= 0 does not wait).
inline detail::SchedulerAwaiter WaitFrames(int n) {
  detail::SchedulerAwaiter a;
  a.ready = n <= 0;
  a.wait.kind = Scheduler::Kind::Frame;
  a.wait.frame = detail::CurrentFrame() + n;
  return a;
}

// Waits game seconds: stalls while the time scale is 0.
inline detail::SchedulerAwaiter WaitSeconds(double seconds) {
  detail::SchedulerAwaiter a;
  a.wait.kind = Scheduler::Kind::ScaledTime;
  a.wait.until = detail::CurrentScaledTime() + seconds;
  return a;
}

// Waits real seconds, whatever the time scale.
inline detail::SchedulerAwaiter WaitSecondsRealtime(double seconds) {
  detail::SchedulerAwaiter a;
  a.wait.kind = Scheduler::Kind::UnscaledTime;
  a.wait.until = detail::CurrentUnscaledTime() + seconds;
  return a;
}

// Checked once per frame, in the coroutine phase; resumes once it holds.
inline detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition) {
  detail::SchedulerAwaiter a;
  a.ready = condition && condition();
  a.wait.kind = Scheduler::Kind::Condition;
  a.wait.condition = std::move(condition);
  return a;
}

inline detail::SchedulerAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

inline detail::SchedulerAwaiter WaitFor(AsyncOperationPtr op) {
  detail::SchedulerAwaiter a;
  a.ready = !op || op->isDone();
  a.wait.kind = Scheduler::Kind::Operation;
  a.wait.operation = std::move(op);
  return a;
}

// Resumes at the end of the current frame, before destroyed objects go.
inline detail::SchedulerAwaiter WaitEndOfFrame() {
  detail::SchedulerAwaiter a;
  a.wait.kind = Scheduler::Kind::EndOfFrame;
  return a;
}

}  // namespace eng
