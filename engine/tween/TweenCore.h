#pragma once

// Internals of the tween system, shared by its sources. Game code uses
// Tween.h, TweenShortcuts.h and TweenManager.h.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"
#include "engine/tween/Tween.h"

namespace eng::detail {

// Reads and writes the tweened value.
struct TweenPlug {
  // From the small-block pools, as the tween itself: hits start tweens by
  // the dozen a frame. The virtual destructor hands delete the full size.
  static void* operator new(std::size_t n) { return SmallBlocks::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { SmallBlocks::Give(p, n); }
  virtual ~TweenPlug() = default;
  // Reads the start value and resolves the change (relative end values,
  // rotation modes). Called once, when the tween starts.
  virtual void Startup(bool relative) = 0;
  // Writes the value for an eased fraction; `cycles` is the number of whole
  // changes to add (incremental loops).
  virtual void Apply(float eased, int cycles) = 0;
  // Turns the tween into a "from" tween now; false when not supported.
  virtual bool MakeFrom(bool relative) { (void)relative; return false; }
  virtual bool MakeFromValue(const void* value, int kind, bool relative) {
    (void)value;
    (void)kind;
    (void)relative;
    return false;
  }
  bool resolved = false;  // start values known (From() resolves early)
};

enum class TweenKind { Tweener, Sequence };

struct TweenCore;

// Callbacks are shared so that one can replace itself while it runs.
using CallbackPtr = std::shared_ptr<TweenCallback>;

struct SequenceItem {
  double at = 0.0;
  std::shared_ptr<TweenCore> tween;  // or
  CallbackPtr callback;
};

struct TweenCore {
  TweenKind kind = TweenKind::Tweener;
  std::unique_ptr<TweenPlug> plug;

  // Settings.
  float duration = 0.f;
  float delay = 0.f;
  float timeScale = 1.f;
  int loops = 1;  // -1 endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float backOvershoot = kDefaultBackOvershoot;
  std::shared_ptr<const AnimationCurve> curve;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  std::string id;
  Ref<Object> target;
  bool hasTarget = false;
  Ref<Object> link;  // also ends the tween when destroyed
  bool hasLink = false;

  CallbackPtr onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Playback state.
  bool started = false;     // start values read
  bool startFired = false;  // OnStart ran
  bool playing = true;
  bool complete = false;
  bool killed = false;
  // Times are kept in double: 60 float frames of 1/60 s sum to less than
  // one second in float, which would end a 1 s tween a frame late.
  double delayElapsed = 0.0;
  double pos = 0.0;   // time inside the current cycle
  int loopsDone = 0;  // completed cycles
  // Bumped by every jump and by kills, so an update interrupted by a
  // callback that moved the tween stops there.
  unsigned generation = 0;
  bool nested = false;          // owned by a sequence
  TweenCore* parent = nullptr;  // that sequence, while it holds the tween

  // Sequence timeline.
  std::vector<SequenceItem> items;
  std::vector<int> order;  // items by start time, fixed at startup
  double lastInsertAt = 0.0;
  double seqTime = -1.0;  // timeline time last applied; -1 before the start
};

// Creates a tween in the running context's manager.
std::shared_ptr<TweenCore> NewTween(std::unique_ptr<TweenPlug> plug, float duration);
// Advances a top-level tween by a frame's delta.
void Advance(TweenCore& c, float dt);
// Marks it killed without callbacks (its target went, or the world ends).
void KillQuietly(TweenCore& c);
// Drops callbacks, getters and children so that nothing is kept alive by a
// finished tween. Never called while one of its callbacks runs.
void Release(TweenCore& c);

}  // namespace eng::detail
