/*
 * Reads the scheduler and clocks from the running context at each call, so waits follow whichever
 * context is current.
 */
#include "engine/async/Wait.h"

#include "engine/core/Context.h"

namespace eng::detail {

Scheduler& CurrentScheduler() { return Context::Current().scheduler(); }
int64_t CurrentFrame() { return Context::Current().time().frameCount(); }
double CurrentScaledTime() { return Context::Current().time().time(); }
double CurrentUnscaledTime() { return Context::Current().time().unscaledTime(); }

}  // namespace eng::detail
