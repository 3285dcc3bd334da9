#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace eng {

class Context;
namespace detail {
struct TweenCore;
struct SequenceItem;
}

// The running context's tweens (Context::Current().Service<TweenManager>()).
// Advances every top-level tween in the Tweens phase of the frame, each with
// the scaled or unscaled delta as it asks. Tweens created during that update
// (in callbacks) start in the next frame. When the context goes, every tween
// ends quietly.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> core);
  // One update with the given deltas (the frame hook passes the frame's).
  void Update(float scaledDelta, float unscaledDelta);
  // Top-level tweens not yet removed (killed ones go at the end of an update).
  const std::vector<std::shared_ptr<detail::TweenCore>>& tweens() const { return tweens_; }

  // A new sequence's timeline lists, with the storage of a finished one's
  // when there is one: a sequence made on every hit then allocates nothing
  // for them once warm.
  void TakeSequenceStorage(detail::TweenCore& c);

  Ease defaultEase = Ease::OutQuad;

 private:
  void Sweep();
  // Keeps a released sequence's emptied lists' storage for the next one.
  void KeepSequenceStorage(detail::TweenCore& c);

  Context* context_ = nullptr;
  int hook_ = 0;
  bool updating_ = false;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  // Sweep's list of ended tweens, kept between frames (taken while a sweep
  // runs, so a sweep inside one makes its own).
  std::vector<std::shared_ptr<detail::TweenCore>> ended_;
  std::vector<std::vector<detail::SequenceItem>> spareItems_;
  std::vector<std::vector<int>> spareOrders_;
};

}  // namespace eng
