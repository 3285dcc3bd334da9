#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace eng {

// Thrown out of co_await on a task that was ended before it finished (its
// owner died, or the engine was reset).
struct TaskCancelled : std::exception {
  const char* what() const noexcept override { return "task cancelled"; }
};

namespace detail {

void ReportUnobserved(const std::exception_ptr& e);

struct TaskStateBase {
  // A failure nobody awaited is logged when the last reference goes, so a
  // task that fails before its caller awaits it is not reported twice.
  virtual ~TaskStateBase() {
    if (error && !observed) ReportUnobserved(error);
  }
  bool done = false;
  bool observed = false;
  bool cancelled = false;
  std::exception_ptr error;
  std::coroutine_handle<> continuation;
  TaskStateBase* continuation_state = nullptr;
  Ref<Object> owner;
  bool has_owner = false;

  bool OwnerGone() const { return has_owner && !owner; }
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Ends a suspended coroutine whose owner is gone (or at reset): its frame is
// destroyed, and so is the chain of tasks awaiting it.
void CancelFrame(std::coroutine_handle<> h);

struct PromiseBase {
  // Frames come from the small-block pools: a battle starts short tasks by
  // the hundred a frame (flashes, splits, waits), and a frame given back
  // serves the next task of its size.
  static void* operator new(std::size_t n) { return SmallBlocks::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { SmallBlocks::Give(p, n); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() { base()->error = std::current_exception(); }
  virtual ~PromiseBase() = default;
  virtual TaskStateBase* base() = 0;
};

template <class P>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    auto state = h.promise().state;  // keep alive across destroy
    state->done = true;
    std::coroutine_handle<> cont = std::exchange(state->continuation, {});
    TaskStateBase* cont_state = std::exchange(state->continuation_state, nullptr);
    h.destroy();
    if (cont) {
      if (cont_state && cont_state->OwnerGone()) {
        CancelFrame(cont);
        return std::noop_coroutine();
      }
      return cont;
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <class T>
struct TaskPromise;

}  // namespace detail

// An awaitable step that runs on the main thread. It starts at once when
// called and runs until its first wait; the frame loop resumes it. Dropping
// the Task object does not stop it (fire and forget); co_await on it waits
// for its value. An exception inside is passed to the awaiting task, or
// logged when nobody awaits it.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

  bool IsDone() const { return state_ && state_->done; }
  bool IsCancelled() const { return state_ && state_->cancelled; }
  bool HasError() const { return state_ && state_->error; }
  // The value once done (a default value before).
  T Result() const
    requires(!std::is_void_v<T>)
  {
    return state_ && state_->value ? *state_->value : T{};
  }
  // Ends the task at its next resumption once the owner is destroyed.
  Task& BindOwner(Object* owner) {
    if (state_ && !state_->done) {
      state_->owner = Ref<Object>(owner);
      state_->has_owner = true;
    }
    return *this;
  }
  // Lets a started task run on by itself; the same as dropping it.
  void Forget() { state_.reset(); }

  bool await_ready() const noexcept { return !state_ || state_->done || state_->cancelled; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    state_->continuation = h;
    detail::TaskStateBase* awaiting = h.promise().base();
    state_->continuation_state = awaiting;
    if (!state_->has_owner && awaiting->has_owner) {
      state_->owner = awaiting->owner;
      state_->has_owner = true;
    }
  }
  T await_resume() {
    if (!state_ || state_->cancelled) throw TaskCancelled{};
    if (state_->error) {
      state_->observed = true;
      std::rethrow_exception(state_->error);
    }
    if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
struct TaskPromise : PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::allocate_shared<TaskState<T>>(SmallBlockAllocator<TaskState<T>>{});
  TaskStateBase* base() override { return state.get(); }
  Task<T> get_return_object() { return Task<T>(state); }
  FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  template <class U>
  void return_value(U&& v) {
    state->value = std::forward<U>(v);
  }
  ~TaskPromise() override;
};

template <>
struct TaskPromise<void> : PromiseBase {
  std::shared_ptr<TaskState<void>> state = std::allocate_shared<TaskState<void>>(SmallBlockAllocator<TaskState<void>>{});
  TaskStateBase* base() override { return state.get(); }
  Task<void> get_return_object() { return Task<void>(state); }
  FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
  void return_void() {}
  ~TaskPromise() override;
};

// Destroyed before reaching the end: mark cancelled and end whoever waits.
inline void CancelState(TaskStateBase& s) {
  if (s.done) return;
  s.cancelled = true;
  s.done = true;
  std::coroutine_handle<> cont = std::exchange(s.continuation, {});
  s.continuation_state = nullptr;
  if (cont) CancelFrame(cont);
}

template <class T>
TaskPromise<T>::~TaskPromise() {
  CancelState(*state);
}
inline TaskPromise<void>::~TaskPromise() { CancelState(*state); }

}  // namespace detail

// co_await BindOwner(obj): ties the running task to an owner object; the task
// ends at its next resumption after the owner is destroyed.
struct BindOwner {
  Object* owner;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    auto* s = h.promise().base();
    s->owner = Ref<Object>(owner);
    s->has_owner = true;
    return false;
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
