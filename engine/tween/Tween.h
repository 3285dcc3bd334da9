#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class Transform;

// How a looping tween starts each new cycle: from its start again, back and
// forth (odd cycles play backwards), or from where the last cycle ended
// (each cycle adds the change once more).
enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

namespace detail {
struct TweenCore;
}

// Handle to a running tween. Copies share the tween; a handle stays safe to
// use after the tween ended: it then reads inactive and every call is a
// no-op, as is every call on an empty (default) handle.
//
// A tween interpolates a value through a getter and a setter, from the value
// read when it starts (after its delay) to its end value, over its duration
// with an ease, in the Tweens phase of each frame, with scaled time unless
// SetUpdate(true). When its target object is destroyed it ends quietly: no
// callback runs and the setter is never called again.
//
// Callbacks run on the main thread inside the tween update, in this order
// within one update: OnStart (first update after the delay), OnUpdate,
// OnStepComplete (end of each cycle), OnComplete, then OnKill when it is
// removed (autoKill after completing, or Kill).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core);

  // Settings, normally chained right after creation.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float backOvershoot);
  // The curve's value is the eased fraction; it is sampled over the time of
  // its last key, so a curve ending before 1 is stretched over the duration.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // Total cycles; -1 loops forever (0 counts as 1).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: unscaled time, so the tween keeps running at time scale 0.
  Tween& SetUpdate(bool unscaledTime);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // true (default): the tween is killed when it completes. With false it
  // stays (paused at its end) and can be rewound or restarted.
  Tween& SetAutoKill(bool autoKill = true);
  Tween& SetId(std::string id);
  // The object whose destruction ends the tween; also the key of
  // Tweens::Kill(target). Shortcuts set it themselves.
  Tween& SetTarget(Object* target);
  // Another object whose destruction ends the tween quietly (the target
  // stays the kill-by-target key).
  Tween& SetLink(Object* owner);
  // Speed multiplier of this tween alone.
  Tween& SetTimeScale(float scale);
  // Turns it around: the value jumps to the end value now and the tween
  // goes to the value it had. From(value) instead jumps to the given value
  // and goes from there to the end value.
  Tween& From();
  Tween& From(float fromValue);
  Tween& From(Vec2 fromValue);
  Tween& From(Color fromValue);

  Tween& OnStart(TweenCallback fn);
  Tween& OnUpdate(TweenCallback fn);
  Tween& OnStepComplete(TweenCallback fn);
  Tween& OnComplete(TweenCallback fn);
  Tween& OnKill(TweenCallback fn);

  // Control. A tween inside a sequence is driven by it and ignores these.
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start and playing (OnStart runs again).
  void Restart(bool includeDelay = true);
  // Back to the start values and paused.
  void Rewind(bool includeDelay = true);
  // Jumps to a time (seconds after the delay, loops included); paused there
  // unless andPlay.
  void Goto(float seconds, bool andPlay = false);
  // Jumps to the end and completes (callbacks run); nothing for endless
  // loops.
  void Complete();
  // Ends it; complete = first jump to the end and run OnComplete.
  void Kill(bool complete = false);

  // Queries.
  bool IsActive() const;  // not killed
  bool IsPlaying() const;
  // Reached its end, also after autoKill removed it.
  bool IsComplete() const;
  bool IsInitialized() const;  // started: start values read
  float Duration(bool includeLoops = true) const;  // infinity for endless loops
  float Elapsed(bool includeLoops = true) const;   // delay excluded
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;
  const std::string& id() const;
  Object* target() const;
  bool inSequence() const;

  // co_await tween.WaitForCompletion(): resumes once it completed or was
  // killed (also for an empty handle).
  detail::SchedulerAwaiter WaitForCompletion() const;
  detail::SchedulerAwaiter WaitForKill() const;

  // Same as IsActive().
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }
  bool empty() const { return core_ == nullptr; }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks played as one tween. Tweens
// put into it are owned by it: their own update flag, pause state and
// endless loops are ignored (endless counts as one cycle). Items are added
// before the sequence starts (its first update); later additions are
// refused with a warning. Its default ease is Linear, applied to the whole
// timeline. Each new cycle of a looping sequence puts its tweens back to
// their start values (Incremental loops act as Restart); Yoyo cycles play
// the timeline backwards, passing its callbacks again.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(const Tween& t);
  // At the start time of the last item added.
  Sequence& Join(const Tween& t);
  // At the beginning, pushing everything else later.
  Sequence& Prepend(const Tween& t);
  Sequence& Insert(float atSeconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback fn);
  Sequence& PrependCallback(TweenCallback fn);
  Sequence& InsertCallback(float atSeconds, TweenCallback fn);

  // The settings of Tween, returning the sequence for chaining.
  Sequence& SetEase(Ease e) { Tween::SetEase(e); return *this; }
  Sequence& SetEase(const AnimationCurve& c) { Tween::SetEase(c); return *this; }
  Sequence& SetDelay(float s) { Tween::SetDelay(s); return *this; }
  Sequence& SetLoops(int n, LoopType t = LoopType::Restart) { Tween::SetLoops(n, t); return *this; }
  Sequence& SetUpdate(bool unscaled) { Tween::SetUpdate(unscaled); return *this; }
  Sequence& SetAutoKill(bool a = true) { Tween::SetAutoKill(a); return *this; }
  Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
  Sequence& SetTarget(Object* t) { Tween::SetTarget(t); return *this; }
  Sequence& SetLink(Object* o) { Tween::SetLink(o); return *this; }
  Sequence& SetTimeScale(float s) { Tween::SetTimeScale(s); return *this; }
  Sequence& OnStart(TweenCallback fn) { Tween::OnStart(std::move(fn)); return *this; }
  Sequence& OnUpdate(TweenCallback fn) { Tween::OnUpdate(std::move(fn)); return *this; }
  Sequence& OnStepComplete(TweenCallback fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
  Sequence& OnComplete(TweenCallback fn) { Tween::OnComplete(std::move(fn)); return *this; }
  Sequence& OnKill(TweenCallback fn) { Tween::OnKill(std::move(fn)); return *this; }

 private:
  using Tween::Tween;
  friend struct Tweens;
};

// Entry points of the tween system of the running context.
struct Tweens {
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  // A bare value from `from` to `to`, handed to onValue at every update.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // Runs fn after the delay. Unscaled by default, as interface timers are.
  // Kill(true) runs it at once.
  static Tween DelayedCall(float delay, TweenCallback fn, bool unscaledTime = true);
  static eng::Sequence Sequence();

  // Punch and shake through any getter / setter: the value swings around
  // the start value along a path and ends on it. Shakes draw their path
  // from the context's shared Random when created, so a seed repeats them.
  // randomness is in degrees (0..180) of direction change between swings.
  static Tween Punch(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 punch, float duration,
                     int vibrato = 10, float elasticity = 1.f);
  static Tween Punch(std::function<float()> getter, std::function<void(float)> setter, float punch, float duration,
                     int vibrato = 10, float elasticity = 1.f);
  static Tween Shake(std::function<Vec2()> getter, std::function<void(Vec2)> setter, float duration, Vec2 strength,
                     int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
  static Tween Shake(std::function<float()> getter, std::function<void(float)> setter, float duration, float strength,
                     int vibrato = 10, float randomness = 90.f, bool fadeOut = true);

  // By target (top-level tweens only; tweens inside sequences are reached
  // through their sequence). Return how many tweens were affected.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int KillById(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object* target);
  static int CompleteById(const std::string& id);
  static int Pause(const Object* target);
  static int Play(const Object* target);
  static bool IsTweening(const Object* target, bool onlyPlaying = false);
  static std::vector<Tween> TweensOf(const Object* target);
  static int TotalActiveTweens();
  static int TotalPlayingTweens();

  // Ease of new tweens (not sequences) in this context; OutQuad at first.
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();
};

}  // namespace eng
