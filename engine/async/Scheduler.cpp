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

void Scheduler::Tick(const Time& time) {
  // Waits added while resuming start counting from now on: take a snapshot.
  std::vector<Wait> current = std::move(waits_);
  waits_.clear();
  std::vector<Wait> keep;
  keep.reserve(current.size());
  for (size_t i = 0; i < current.size(); ++i) {
    Wait& w = current[i];
    bool ownerGone = w.state && w.state->OwnerGone();
    if (ownerGone || Ready(w, time)) {
      Resume(w);
    } else {
      keep.push_back(std::move(w));
    }
  }
  keep.insert(keep.end(), std::make_move_iterator(waits_.begin()), std::make_move_iterator(waits_.end()));
  waits_ = std::move(keep);
}

void Scheduler::TickEndOfFrame() {
  std::vector<Wait> current = std::move(waits_);
  waits_.clear();
  std::vector<Wait> keep;
  for (auto& w : current) {
    if (w.kind == Kind::EndOfFrame) {
      Resume(w);
    } else {
      keep.push_back(std::move(w));
    }
  }
  keep.insert(keep.end(), std::make_move_iterator(waits_.begin()), std::make_move_iterator(waits_.end()));
  waits_ = std::move(keep);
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
