#pragma once

// Walks the moments an animation passes between two play times: its events
// and the ends of its cycles, in time order. Shared by the skeleton and the
// animator stand-ins.

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng::detail {

// A moment within this of the interval's end counts as reached, so float
// frame times that sum a hair short of a boundary still reach it.
inline constexpr double kTimelineEps = 1e-6;
// Cycles one walk may cover; older ones are skipped (a huge step).
inline constexpr long long kTimelineMaxCycles = 10000;

// Moments in (from, to] ([from, to] when inclusiveStart) of an animation of
// `duration` seconds, looping or not. timeOf(i) is the time of event i
// (sorted). onEvent(i) and onCycleEnd() return false to stop the walk; the
// walk then returns false. A looping animation of length 0 passes its
// events and one cycle end per walk that moves forward.
template <class TimeOf, class OnEvent, class OnCycleEnd>
bool WalkTimeline(double from, double to, bool inclusiveStart, double duration, bool loop, size_t eventCount,
                  TimeOf timeOf, OnEvent onEvent, OnCycleEnd onCycleEnd) {
  const double eps = kTimelineEps;
  const double lo = inclusiveStart ? from - 2 * eps : from;
  auto inside = [&](double t) { return lo + eps < t && t <= to + eps; };
  if (!(to > lo)) return true;
  if (loop && duration <= 0.0) {
    for (size_t i = 0; i < eventCount; ++i)
      if (!onEvent(i)) return false;
    return onCycleEnd();
  }
  if (!loop) {
    for (size_t i = 0; i < eventCount; ++i)
      if (inside(timeOf(i)) && !onEvent(i)) return false;
    if (inside(duration) && !onCycleEnd()) return false;
    return true;
  }
  long long c1 = static_cast<long long>(std::floor(std::min((to + eps) / duration, 1e15)));
  long long c0 = std::max(0LL, static_cast<long long>(std::floor(std::min(std::max(lo, 0.0) / duration, 1e15))) - 1);
  c0 = std::max(c0, c1 - kTimelineMaxCycles);
  for (long long c = c0; c <= c1; ++c) {
    double base = static_cast<double>(c) * duration;
    for (size_t i = 0; i < eventCount; ++i)
      if (inside(base + timeOf(i)) && !onEvent(i)) return false;
    if (inside(base + duration) && !onCycleEnd()) return false;
  }
  return true;
}

}  // namespace eng::detail
