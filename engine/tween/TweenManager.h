#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace eng {

class Context;
namespace detail {
struct TweenCore;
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

  Ease defaultEase = Ease::OutQuad;

 private:
  void Sweep();

  Context* context_ = nullptr;
  int hook_ = 0;
  bool updating_ = false;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace eng
