/*
 * Logs failures nobody awaited, staying silent for cancellation, and destroys coroutine frames,
 * whose promise destructors in turn cancel whichever task awaits them.
 */
#include "engine/async/Task.h"

#include <string>

#include "engine/log/Log.h"

namespace eng::detail {

void ReportUnobserved(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const TaskCancelled&) {
    // An ended task is not a fault.
  } catch (const std::exception& ex) {
    Log::Error(std::string("异步任务异常: ") + ex.what());
  } catch (...) {
    Log::Error("异步任务异常: 未知异常");
  }
}

void CancelFrame(std::coroutine_handle<> h) {
  if (h) h.destroy();
}

}  // namespace eng::detail
