#include "engine/async/Scheduler.h"

#include "engine/core/Time.h"

namespace eng {

namespace {
// Float step sums (60 × 1/60) must reach whole seconds exactly.
constexpr double kTimeEpsilon = 1e-7;
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Add(Wait w) { waits_.push_back(std::move(w)); }

bool Scheduler::Ready(const Wait& w, const Time& time) const {
  switch (w.kind) {
    case Kind::Frame:
      return time.frameCount() >= w.frame;
    case Kind::ScaledTime:
      return time.time() + kTimeEpsilon >= w.until;
    case Kind::UnscaledTime:
      return time.unscaledTime() + kTimeEpsilon >= w.until;
    case Kind::Condition:
      return !w.condition || w.condition();
    case Kind::Operation:
      return !w.operation || w.operation->isDone();
    case Kind::EndOfFrame:
      return false;
  }
  return true;
}

void Scheduler::Resume(Wait& w) {
  if (w.state && w.state->OwnerGone()) {
    detail::CancelFrame(w.handle);
  } else {
    w.handle.resume();
  }
}

namespace {
// Lists a tick works in, kept between frames so a frame allocates none once
// they have grown. A tick takes them out and puts them back, so one inside
// another (a second scheduler) only starts without their capacity.
std::vector<Scheduler::Wait>& SpareCurrent() {
  static std::vector<Scheduler::Wait> v;
  return v;
}
std::vector<Scheduler::Wait>& SpareKeep() {
  static std::vector<Scheduler::Wait> v;
  return v;
}

// One pass over the waits: those keepIt keeps stay in order, the others are
// resumed; waits added while resuming follow the kept ones.
template <class Keep, class Go>
void Pass(std::vector<Scheduler::Wait>& waits, Keep&& keepIt, Go&& resume) {
  using Wait = Scheduler::Wait;
  // Waits added while resuming wait for the next pass: the list is swapped
  // out first (the new list gets the spare capacity).
  std::vector<Wait> current = std::move(SpareCurrent());
  current.clear();
  current.swap(waits);
  std::vector<Wait> keep = std::move(SpareKeep());
  keep.clear();
  keep.reserve(current.size());
  for (size_t i = 0; i < current.size(); ++i) {
    Wait& w = current[i];
    if (keepIt(w)) {
      keep.push_back(std::move(w));
    } else {
      resume(w);
    }
  }
  keep.insert(keep.end(), std::make_move_iterator(waits.begin()), std::make_move_iterator(waits.end()));
  waits.swap(keep);
  keep.clear();
  current.clear();
  SpareCurrent() = std::move(current);
  SpareKeep() = std::move(keep);
}

}  // namespace

void Scheduler::Tick(const Time& time) {
  Pass(
      waits_,
      [&](const Wait& w) {
        const bool ownerGone = w.state && w.state->OwnerGone();
        return !(ownerGone || Ready(w, time));
      },
      [this](Wait& w) { Resume(w); });
}

void Scheduler::TickEndOfFrame() {
  Pass(
      waits_, [](const Wait& w) { return w.kind != Kind::EndOfFrame; }, [this](Wait& w) { Resume(w); });
}

void Scheduler::Clear() {
  // Destroying a frame can end other frames waiting on it; those are not in
  // this list, so one pass is enough.
  while (!waits_.empty()) {
    std::vector<Wait> current = std::move(waits_);
    waits_.clear();
    for (auto& w : current) detail::CancelFrame(w.handle);
  }
}

}  // namespace eng
