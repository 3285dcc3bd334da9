/*
 * Runs tweens and sequences and implements the handles and factories that control them. Each frame
 * the manager's hook calls Update, which advances the top-level cores; Forward splits the time
 * into cycles, and ApplyAt turns a position into an eased value for a plug or a timeline position
 * for a sequence, whose children then follow. Callbacks may kill, rewind or create tweens midway,
 * so running code compares the core's generation afterwards and stops if it changed. Killed cores
 * stay listed until Sweep releases them. Handles share ownership of a core, and their setters do
 * nothing once it is dead.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallBlocks.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugs.h"
#include "engine/util/Random.h"

namespace eng {

namespace detail {

namespace {

// A frame that ends within this of a boundary (end of the delay, of a
// cycle, a callback's time) counts as reaching it.
constexpr double kEps = 1e-6;
// Cycles one update may run through; the rest of the time is dropped.
constexpr int kMaxCyclesPerStep = 10000;
// Full time of an endless tween. Clamping against it leaves a time unchanged, so Goto needs no
// special case for endless loops.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The flags tell a tween that never had a target or link from one whose object has since been
// destroyed; only the latter counts as gone.
bool TargetGone(const TweenCore& c) { return (c.hasTarget && !c.target) || (c.hasLink && !c.link); }

double FullTime(const TweenCore& c) { return c.loops < 0 ? kInf : static_cast<double>(c.duration) * c.loops; }

// Time played without the delay. With a duration of 2, one finished cycle and pos 0.5 it is 2.5. A
// completed tween has pos reset to 0, so its full time is returned directly.
double CurrentTime(const TweenCore& c) {
  if (c.complete) return FullTime(c);
  return static_cast<double>(c.loopsDone) * c.duration + c.pos;
}

// Length of a tween inside a sequence (its loops are finite there).
double Span(const TweenCore& c) { return c.delay + FullTime(c); }
// Same scale as Span: time since the tween's slot in a sequence began, delay included.
double Position(const TweenCore& c) { return c.delayElapsed + (c.started ? CurrentTime(c) : 0.0); }

// A curve is read over its own time range: if its last key is at 2, fraction 0.5 evaluates it at
// 1. An empty curve falls back to the named ease.
float EaseOf(const TweenCore& c, float x) {
  if (c.curve && !c.curve->empty()) return c.curve->Evaluate(x * c.curve->endTime());
  return EvaluateEase(c.ease, x, c.backOvershoot);
}

void Fire(const CallbackPtr& fn) {
  if (!fn || !*fn) return;
  CallbackPtr keep = fn;  // the callback may replace itself
  (*keep)();
}

float Sanitize(float seconds) { return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f; }

bool Startup(TweenCore& c);
bool ApplyAt(TweenCore& c, int loop, double pos, bool fire);
void Forward(TweenCore& c, double dt);
void JumpBack(TweenCore& c, double t, bool fire);

// Runs once, when the delay is over or on the first Goto, so that the plug resolves its values at
// that moment and not at creation. Returns false if the tween is dead, including when its target
// is found gone here.
bool Startup(TweenCore& c) {
  if (c.started) return !c.killed;
  if (TargetGone(c)) {
    KillQuietly(c);
    return false;
  }
  c.started = true;
  if (c.plug && !c.plug->resolved) c.plug->Startup(c.relative);
  if (c.kind == TweenKind::Sequence) {
    c.order.resize(c.items.size());
    std::iota(c.order.begin(), c.order.end(), 0);
    // By start time, equal times in insertion order: a stable sort's
    // order without its temporary buffer.
    std::sort(c.order.begin(), c.order.end(), [&](int a, int b) {
      if (c.items[a].at < c.items[b].at) return true;
      if (c.items[b].at < c.items[a].at) return false;
      return a < b;
    });
    // Lies below every item time, so a callback placed at 0 counts as crossed by the first forward
    // move.
    c.seqTime = -1.0;
  }
  return !c.killed;
}

void ChildForward(TweenCore& ch, double local) {
  // local counts from the child's slot and includes its delay, which is used up first. With a
  // delay of 0.5 of which 0.3 has elapsed, moving to 0.8 ends the delay and plays 0.3.
  double dt = local - Position(ch);
  if (dt < 0) return;
  if (ch.delayElapsed + kEps < ch.delay) {
    ch.delayElapsed += dt;
    if (ch.delayElapsed + kEps < ch.delay) return;
    dt = std::max(0.0, ch.delayElapsed - ch.delay);
    ch.delayElapsed = ch.delay;
  }
  Forward(ch, dt);
}

void ChildBack(TweenCore& ch, double local, bool fire) {
  if (local <= 0.0 || local < ch.delay) {
    // Before its start: back to the start values.
    ch.delayElapsed = std::max(0.0, local);
    // A child that never started has written no values, so only its delay needs turning back.
    if (ch.started) {
      ch.loopsDone = 0;
      ch.pos = 0;
      ch.complete = false;
      ApplyAt(ch, 0, 0.0, false);
      if (ch.kind == TweenKind::Sequence) ch.seqTime = -1.0;
    }
    return;
  }
  ch.delayElapsed = ch.delay;
  JumpBack(ch, local - ch.delay, fire);
}

// Moves a sequence's timeline to `to`: its tweens follow in time order
// (reverse order when going back, so that earlier tweens on the same value
// win) and callbacks between the old and the new time run when `fire`.
bool MoveTimeline(TweenCore& s, double to, bool fire) {
  // Captured before the walk. If a callback kills, restarts or jumps this sequence, the generation
  // differs and the remaining items are skipped, since `to` no longer describes where the sequence
  // stands.
  const unsigned gen = s.generation;
  auto alive = [&] { return !s.killed && s.generation == gen; };
  const double from = s.seqTime;
  // Stored before the items are visited, so a callback that rewinds or jumps the sequence starts
  // from the new time and its own result is not overwritten afterwards.
  s.seqTime = to;
  const bool forward = to >= from;
  auto visit = [&](SequenceItem& it) {
    // The old time is excluded and the new one included, so neighbouring steps don't run a
    // callback twice. Going from 1.0 to 1.5 runs one at 1.5 but not one at 1.0; going back from
    // 1.5 to 1.0 does the opposite.
    if (it.callback) {
      // Times within kEps past a callback count as reaching it, either way.
      bool hit = forward ? (from + kEps < it.at && it.at <= to + kEps) : (to - kEps <= it.at && it.at < from - kEps);
      if (fire && hit) Fire(it.callback);
      return alive();
    }
    // A dead child, for instance one whose target was destroyed, is passed over and the rest of
    // the sequence goes on.
    if (!it.tween || it.tween->killed) return true;
    TweenCore& ch = *it.tween;
    double local = to - it.at;
    double span = Span(ch);
    if (forward) {
      if (local < -kEps) return true;
      local = std::clamp(local, 0.0, span);
      // Already at or past this point. A child that hasn't started is let through even at local 0,
      // so that it starts and applies its first values.
      if (ch.started && Position(ch) >= local) return true;
      ChildForward(ch, local);
    } else {
      // The timeline never reached this child, so there is nothing to undo.
      if (!ch.started && ch.delayElapsed <= 0.0) return true;
      local = std::clamp(local, 0.0, span);
      if (Position(ch) <= local) return true;
      ChildBack(ch, local, fire);
    }
    return alive();
  };
  if (forward) {
    for (int i : s.order)
      if (!visit(s.items[i])) return false;
  } else {
    for (auto r = s.order.rbegin(); r != s.order.rend(); ++r)
      if (!visit(s.items[*r])) return false;
  }
  return true;
}

bool ApplyAt(TweenCore& c, int loop, double pos, bool fire) {
  if (TargetGone(c)) {
    KillQuietly(c);
    return false;
  }
  // A zero duration counts as finished, which makes an instant tween land on its end value.
  float frac = c.duration > 0.f ? static_cast<float>(std::clamp(pos / c.duration, 0.0, 1.0)) : 1.f;
  // Odd yoyo cycles are read from the end. In cycle 1 of a tween of duration 2, pos 0.5 is
  // fraction 0.25 and is eased as 0.75.
  bool backwards = c.loopType == LoopType::Yoyo && (loop % 2) == 1;
  float eased = EaseOf(c, backwards ? 1.f - frac : frac);
  if (c.kind == TweenKind::Tweener) {
    // An incremental tween passes its cycle number, so the plug can build on the cycles before;
    // other loop types pass 0.
    if (c.plug) c.plug->Apply(eased, c.loopType == LoopType::Incremental ? loop : 0);
    return !c.killed;
  }
  // The eased fraction becomes a time on the sequence's timeline. Back eases and custom curves can
  // leave 0 to 1, so the result is clamped to the duration.
  return MoveTimeline(c, std::clamp(static_cast<double>(eased) * c.duration, 0.0, static_cast<double>(c.duration)), fire);
}

// A new cycle of a restarting sequence puts its tweens back to their start.
void BeginCycle(TweenCore& c) {
  // A yoyo sequence turns round where it stands, so its children must not be reset.
  if (c.kind != TweenKind::Sequence || c.loopType == LoopType::Yoyo) return;
  MoveTimeline(c, 0.0, false);
  // Lets callbacks at time 0 run again in the new cycle.
  c.seqTime = -1.0;
}

void KillNow(TweenCore& c) {
  if (c.killed) return;
  // Marked dead before onKill runs, so a Kill from inside that callback returns at once and can't
  // recurse. Children die quietly: their own onKill isn't called.
  c.killed = true;
  c.playing = false;
  ++c.generation;
  for (auto& it : c.items)
    if (it.tween) KillQuietly(*it.tween);
  Fire(c.onKill);
}

// Plays forward by dt (the delay already spent), running callbacks.
void Forward(TweenCore& c, double dt) {
  if (c.killed || c.complete) return;
  if (!Startup(c)) return;
  const unsigned gen = c.generation;
  auto alive = [&] { return !c.killed && c.generation == gen; };
  // Kept apart from `started`, so Restart can make onStart run again without the plug resolving
  // its values anew.
  if (!c.startFired) {
    c.startFired = true;
    Fire(c.onStart);
    if (!alive()) return;
  }
  c.pos += std::max(dt, 0.0);
  int guard = 0;
  // Each cycle crossed is applied at its exact end, so callbacks and end values aren't skipped on
  // a long frame. With duration 1, pos 0.8 and dt 0.5, cycle 0 is applied at 1 and cycle 1 then
  // continues at 0.3.
  while (c.pos + kEps >= c.duration) {
    if (!ApplyAt(c, c.loopsDone, c.duration, true) || !alive()) return;
    c.pos = std::max(0.0, c.pos - c.duration);
    ++c.loopsDone;
    if (c.loops >= 0 && c.loopsDone >= c.loops) {
      c.loopsDone = c.loops;
      c.pos = 0;
      // Set before the callbacks, which therefore see the tween as complete. They run in the order
      // onUpdate, onStepComplete, onComplete, and each may end the tween or restart it, hence the
      // check after every call.
      c.complete = true;
      Fire(c.onUpdate);
      if (!alive()) return;
      Fire(c.onStepComplete);
      if (!alive()) return;
      Fire(c.onComplete);
      if (!alive()) return;
      // A nested tween is kept alive after completing, because a looping or rewound sequence has
      // to play it again.
      if (c.autoKill && !c.nested) KillNow(c);
      return;
    }
    Fire(c.onStepComplete);
    if (!alive()) return;
    BeginCycle(c);
    if (!alive()) return;
    // Without this a tween of zero duration would never leave the loop when endless. It runs one
    // cycle per update instead, and time beyond the cycle limit is dropped.
    if (c.duration <= 0.f || ++guard >= kMaxCyclesPerStep) {
      c.pos = 0;
      break;
    }
  }
  if (!ApplyAt(c, c.loopsDone, c.pos, true) || !alive()) return;
  Fire(c.onUpdate);
}

// Jumps back to t (delay excluded); no step or completion callbacks.
void JumpBack(TweenCore& c, double t, bool fire) {
  if (!c.started) return;
  t = std::max(t, 0.0);
  int loop = 0;
  double pos = 0;
  if (c.duration > 0.f) {
    // With duration 2, t = 5 is cycle 2 at pos 1. The cap keeps the cast within int.
    loop = static_cast<int>(std::min(std::floor(t / c.duration), 1e9));
    pos = t - static_cast<double>(loop) * c.duration;
  }
  // Cycles count from 0, so a time at the very end would name one too many. With 3 loops of 2
  // seconds, t = 6 becomes cycle 2 at pos 2.
  if (c.loops >= 0 && loop >= c.loops) {
    loop = c.loops - 1;
    pos = c.duration;
  }
  c.loopsDone = loop;
  c.pos = pos;
  c.complete = false;
  const unsigned gen = c.generation;
  if (!ApplyAt(c, loop, pos, fire)) return;
  if (fire && !c.killed && c.generation == gen) Fire(c.onUpdate);
}

void RewindCore(TweenCore& c, bool includeDelay) {
  // Done first, so that a Forward or timeline walk that is running the calling callback stops
  // instead of continuing with its old position.
  ++c.generation;
  if (c.started) {
    c.loopsDone = 0;
    c.pos = 0;
    c.complete = false;
    // Puts the start values back without running callbacks. The tween stays started, so the values
    // its plug resolved are reused by the next play.
    ApplyAt(c, 0, 0.0, false);
    if (c.kind == TweenKind::Sequence) c.seqTime = -1.0;
  }
  c.complete = false;
  if (includeDelay) c.delayElapsed = 0;
}

// Moves a top-level tween to t (seconds after its delay).
void GotoCore(TweenCore& c, double t) {
  ++c.generation;
  if (!Startup(c)) return;
  // A jump counts the delay as spent, however much of it was left.
  c.delayElapsed = c.delay;
  double full = FullTime(c);
  t = std::clamp(t, 0.0, full);
  double cur = CurrentTime(c);
  // Going forward plays through the skipped time with its callbacks; going back only sets values.
  // At 2.5 of 3 loops of 2 seconds, Goto 10 is clamped to 6 and plays 3.5.
  if (t > cur) {
    Forward(c, t - cur);
  } else if (t < cur) {
    JumpBack(c, t, false);
  } else if (!c.complete) {
    ApplyAt(c, c.loopsDone, c.pos, false);
  }
}

TweenManager& Manager() { return Context::Current().Service<TweenManager>(); }

// Punch and shake paths -------------------------------------------------

int PathSegments(float duration, int vibrato) {
  // vibrato is swings per second: 10 over half a second gives 5 segments. At least 2 are used, so
  // one point lies between the zero ends.
  float n = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.f);
  // Bounded so that a silly vibrato cannot allocate without limit.
  return std::clamp(static_cast<int>(n), 2, 1000);
}

}  // namespace

// Offsets that begin and end at zero. Odd points go along the punch, even ones against it scaled
// by elasticity, and all shrink linearly. With punch 10, elasticity 0.5 and 5 segments, one axis
// reads 0, 8, -3, 4, -1, 0.
std::vector<Vec2> PunchPath(Vec2 punch, float duration, int vibrato, float elasticity) {
  int n = PathSegments(duration, vibrato);
  elasticity = std::clamp(std::isfinite(elasticity) ? elasticity : 1.f, 0.f, 1.f);
  std::vector<Vec2> pts{Vec2{}};
  for (int i = 1; i < n; ++i) {
    float decay = static_cast<float>(n - i) / static_cast<float>(n);
    pts.push_back(i % 2 == 1 ? punch * decay : punch * (-elasticity * decay));
  }
  pts.push_back(Vec2{});
  return pts;
}

std::vector<float> PunchPath(float punch, float duration, int vibrato, float elasticity) {
  std::vector<float> out;
  for (Vec2 p : PunchPath(Vec2{punch, 0.f}, duration, vibrato, elasticity)) out.push_back(p.x);
  return out;
}

std::vector<Vec2> ShakePath(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  Random& rnd = Context::Current().random();
  int n = PathSegments(duration, vibrato);
  randomness = std::clamp(std::isfinite(randomness) ? randomness : 90.f, 0.f, 180.f);
  std::vector<Vec2> pts{Vec2{}};
  float angle = rnd.Range(0.f, 360.f);
  for (int i = 1; i < n; ++i) {
    // Each point turns about half a circle from the last, so the shake swings from side to side. A
    // randomness of 0 keeps it on one line; larger values spread the directions.
    if (i > 1) angle += 180.f + rnd.Range(-randomness, randomness);
    float s = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.f;
    Vec2 dir = Vec2{1.f, 0.f}.Rotated(angle);
    pts.push_back(Vec2{dir.x * strength.x, dir.y * strength.y} * s);
  }
  pts.push_back(Vec2{});
  return pts;
}

std::vector<float> ShakePath(float strength, float duration, int vibrato, float randomness, bool fadeOut) {
  Random& rnd = Context::Current().random();
  int n = PathSegments(duration, vibrato);
  randomness = std::clamp(std::isfinite(randomness) ? randomness : 90.f, 0.f, 180.f);
  std::vector<float> pts{0.f};
  float sign = rnd.Value() < 0.5f ? 1.f : -1.f;
  for (int i = 1; i < n; ++i) {
    float s = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.f;
    // Randomness shortens some swings: 180 degrees may shorten one to nothing.
    float amount = 1.f - (randomness / 180.f) * rnd.Value();
    pts.push_back(sign * strength * s * amount);
    sign = -sign;
  }
  pts.push_back(0.f);
  return pts;
}

// Registers the new core with the current context's manager, which is what makes it play. The
// default ease is copied here, so changing the default later leaves existing tweens alone.
std::shared_ptr<TweenCore> NewTween(std::unique_ptr<TweenPlug> plug, float duration) {
  auto c = std::allocate_shared<TweenCore>(SmallBlockAllocator<TweenCore>{});
  c->plug = std::move(plug);
  c->duration = Sanitize(duration);
  TweenManager& m = Manager();
  c->ease = m.defaultEase == Ease::Unset ? Ease::OutQuad : m.defaultEase;
  m.Add(c);
  return c;
}

void Advance(TweenCore& c, float dt) {
  if (c.killed || !c.playing || c.complete || c.nested) return;
  if (TargetGone(c)) {
    KillQuietly(c);
    return;
  }
  double d = static_cast<double>(dt) * c.timeScale;
  // Negative and NaN steps become 0. Such a frame still goes on to Forward, so a tween with time
  // scale 0 holds its position while onUpdate keeps running.
  if (!(d > 0.0)) d = 0.0;
  if (c.delayElapsed + kEps < c.delay) {
    c.delayElapsed += d;
    if (c.delayElapsed + kEps < c.delay) return;
    // The part of the frame beyond the delay is played at once. With a delay of 1 and 0.9 elapsed,
    // a step of 0.3 plays 0.2.
    d = std::max(0.0, c.delayElapsed - c.delay);
    c.delayElapsed = c.delay;
  }
  Forward(c, d);
}

// Ends a tween and, for a sequence, everything inside it, without calling onKill. The core's
// contents stay until Release, since the kill may happen while they are in use.
void KillQuietly(TweenCore& c) {
  if (c.killed) return;
  c.killed = true;
  c.playing = false;
  ++c.generation;
  for (auto& it : c.items)
    if (it.tween) KillQuietly(*it.tween);
}

// Drops what the core holds while handles may still point to it. A callback that captured a handle
// to its own tween forms a reference cycle, and clearing the callbacks here breaks it.
void Release(TweenCore& c) {
  c.plug.reset();
  c.onStart.reset();
  c.onUpdate.reset();
  c.onStepComplete.reset();
  c.onComplete.reset();
  c.onKill.reset();
  for (auto& it : c.items)
    if (it.tween) {
      // The parent is a raw pointer and a child may outlive its sequence through a handle.
      it.tween->parent = nullptr;
      Release(*it.tween);
    }
  c.items.clear();
  c.order.clear();
}

}  // namespace detail

// TweenManager ------------------------------------------------------------

TweenManager::TweenManager() : context_(&Context::Current()) {
  hook_ = context_->AddFrameHook(FramePhase::Tweens, [this] {
    Time& t = context_->time();
    Update(t.deltaTime(), t.unscaledDeltaTime());
  });
}

TweenManager::~TweenManager() {
  if (hook_) context_->RemoveFrameHook(hook_);
  // Everything is killed before anything is released, so destructors run by a dropped callback
  // find every listed tween already dead.
  for (auto& c : tweens_) detail::KillQuietly(*c);
  for (auto& c : tweens_) detail::Release(*c);
  tweens_.clear();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  if (core) tweens_.push_back(std::move(core));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  if (updating_) return;  // a callback that runs a frame gets no nested update
  updating_ = true;
  const size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    // A copy, not a reference: a callback that creates a tween may reallocate the list during
    // Advance.
    std::shared_ptr<detail::TweenCore> c = tweens_[i];
    if (!c->killed && !c->nested) detail::Advance(*c, c->unscaled ? unscaledDelta : scaledDelta);
  }
  updating_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  // Borrows the member's buffer so that sweeping needs no new allocation on most frames; it is
  // handed back at the end.
  std::vector<std::shared_ptr<detail::TweenCore>> ended = std::move(ended_);
  ended.clear();
  size_t w = 0;
  for (size_t r = 0; r < tweens_.size(); ++r) {
    auto& c = tweens_[r];
    if (c->nested) continue;  // its sequence owns it now
    if (c->killed) {
      ended.push_back(std::move(c));
      continue;
    }
    // Closes gaps in place and keeps the order. For live, killed, live, the third moves to slot 1
    // and the list shrinks to 2.
    if (w != r) tweens_[w] = std::move(c);
    ++w;
  }
  tweens_.resize(w);
  // Released after the list is settled: dropping a callback may run
  // destructors that make new tweens.
  for (auto& c : ended) {
    detail::Release(*c);
    // Must follow Release, which empties the vectors but leaves their capacity for the next
    // sequence.
    KeepSequenceStorage(*c);
  }
  ended.clear();
  ended_ = std::move(ended);
}

namespace {
// Enough for the sequences a busy frame ends; more would only hold memory.
constexpr size_t kMaxSpareSequences = 256;
}  // namespace

void TweenManager::KeepSequenceStorage(detail::TweenCore& c) {
  if (c.kind != detail::TweenKind::Sequence) return;
  if (c.items.capacity() && spareItems_.size() < kMaxSpareSequences) {
    c.items.clear();
    spareItems_.push_back(std::move(c.items));
  }
  if (c.order.capacity() && spareOrders_.size() < kMaxSpareSequences) {
    c.order.clear();
    spareOrders_.push_back(std::move(c.order));
  }
}

void TweenManager::TakeSequenceStorage(detail::TweenCore& c) {
  // Only an empty vector is replaced, so items already present are never lost.
  if (!spareItems_.empty() && c.items.empty()) {
    c.items = std::move(spareItems_.back());
    spareItems_.pop_back();
  }
  if (!spareOrders_.empty() && c.order.empty()) {
    c.order = std::move(spareOrders_.back());
    spareOrders_.pop_back();
  }
}

// Tween -------------------------------------------------------------------

namespace {

detail::TweenCore* Live(const std::shared_ptr<detail::TweenCore>& c) { return c && !c->killed ? c.get() : nullptr; }

// Top-level and live: nested tweens are driven by their sequence.
detail::TweenCore* Controllable(const std::shared_ptr<detail::TweenCore>& c) {
  detail::TweenCore* p = Live(c);
  return p && !p->nested ? p : nullptr;
}

detail::CallbackPtr Wrap(TweenCallback fn) {
  // From the small blocks, as the tweens: hurt flashes add callbacks by the dozen.
  return fn ? std::allocate_shared<TweenCallback>(SmallBlockAllocator<TweenCallback>{}, std::move(fn)) : nullptr;
}

}  // namespace

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Live(core_)) {
    c->ease = ease == Ease::Unset ? detail::Manager().defaultEase : ease;
    c->backOvershoot = kDefaultBackOvershoot;
    // EaseOf prefers a curve, so a named ease takes effect only once the curve is gone.
    c->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float backOvershoot) {
  // Goes first because it resets the overshoot to the default.
  SetEase(ease);
  if (auto* c = Live(core_)) c->backOvershoot = std::isfinite(backOvershoot) ? backOvershoot : kDefaultBackOvershoot;
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (auto* c = Live(core_)) c->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Live(core_)) {
    // The sequence measured this tween's delay and loops when it took it in; a later change would
    // no longer fit the times laid out around it.
    if (c->nested) {
      Log::Warning("补间已在序列中, 不能再改延迟");
    } else {
      c->delay = detail::Sanitize(seconds);
    }
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* c = Live(core_)) {
    if (c->nested) {
      Log::Warning("补间已在序列中, 不能再改循环");
    } else {
      // Any negative count means endless and is stored as -1; 0 is raised to 1.
      c->loops = loops < 0 ? -1 : std::max(loops, 1);
      c->loopType = type;
    }
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* c = Live(core_)) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // Read when the plug starts and when From is applied, so it has to be set before either.
  if (auto* c = Live(core_)) c->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* c = Live(core_)) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto* c = Live(core_)) c->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (auto* c = Live(core_)) {
    c->target.Reset(target);
    // Passing null removes the target, and the tween then no longer depends on any object being
    // alive.
    c->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetLink(Object* owner) {
  if (auto* c = Live(core_)) {
    c->link.Reset(owner);
    c->hasLink = owner != nullptr;
  }
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (auto* c = Live(core_)) c->timeScale = std::isfinite(scale) && scale > 0.f ? scale : 0.f;
  return *this;
}

Tween& Tween::From() {
  auto* c = Live(core_);
  // Once started, the plug has resolved its values, so From has to come before the first play.
  if (!c || c->started || !c->plug || detail::TargetGone(*c)) return *this;
  if (!c->plug->MakeFrom(c->relative)) Log::Warning("这种补间不支持 From");
  return *this;
}

namespace {
template <class T>
void FromValue(const std::shared_ptr<detail::TweenCore>& core, const T& v) {
  auto* c = Live(core);
  if (!c || c->started || !c->plug || detail::TargetGone(*c)) return;
  // The value crosses the untyped plug interface as a pointer with a kind tag, by which the plug
  // can refuse a mismatch.
  if (!c->plug->MakeFromValue(&v, detail::kValueKind<T>, c->relative)) Log::Warning("From 的值类型与补间不符");
}
}  // namespace

Tween& Tween::From(float v) {
  FromValue(core_, v);
  return *this;
}
Tween& Tween::From(Vec2 v) {
  FromValue(core_, v);
  return *this;
}
Tween& Tween::From(Color v) {
  FromValue(core_, v);
  return *this;
}

Tween& Tween::OnStart(TweenCallback fn) {
  if (auto* c = Live(core_)) c->onStart = Wrap(std::move(fn));
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback fn) {
  if (auto* c = Live(core_)) c->onUpdate = Wrap(std::move(fn));
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback fn) {
  if (auto* c = Live(core_)) c->onStepComplete = Wrap(std::move(fn));
  return *this;
}
Tween& Tween::OnComplete(TweenCallback fn) {
  if (auto* c = Live(core_)) c->onComplete = Wrap(std::move(fn));
  return *this;
}
Tween& Tween::OnKill(TweenCallback fn) {
  if (auto* c = Live(core_)) c->onKill = Wrap(std::move(fn));
  return *this;
}

void Tween::Pause() {
  if (auto* c = Controllable(core_)) c->playing = false;
}

void Tween::Play() {
  if (auto* c = Controllable(core_)) c->playing = true;
}

void Tween::TogglePause() {
  if (auto* c = Controllable(core_)) c->playing = !c->playing;
}

void Tween::Restart(bool includeDelay) {
  // Applying values runs a user setter that may drop this handle; the copy keeps the core alive
  // until the method ends.
  auto keep = core_;
  if (auto* c = Controllable(keep)) {
    detail::RewindCore(*c, includeDelay);
    // onStart runs again after Restart, whereas Rewind leaves this flag alone.
    c->startFired = false;
    c->playing = true;
  }
}

void Tween::Rewind(bool includeDelay) {
  auto keep = core_;
  if (auto* c = Controllable(keep)) {
    detail::RewindCore(*c, includeDelay);
    c->playing = false;
  }
}

void Tween::Goto(float seconds, bool andPlay) {
  auto keep = core_;
  if (auto* c = Controllable(keep)) {
    detail::GotoCore(*c, std::isfinite(seconds) ? seconds : 0.0);
    if (!c->killed) c->playing = andPlay;
  }
}

void Tween::Complete() {
  auto keep = core_;
  auto* c = Controllable(keep);
  // An endless tween has no end to jump to, so the call does nothing.
  if (!c || c->loops < 0 || c->complete) return;
  detail::GotoCore(*c, detail::FullTime(*c));
}

void Tween::Kill(bool complete) {
  auto keep = core_;
  auto* c = Controllable(keep);
  if (!c) return;
  if (complete) Complete();
  // Completing may already have killed the tween through autoKill. KillNow then returns at once,
  // so onKill runs a single time.
  detail::KillNow(*c);
}

bool Tween::IsActive() const { return core_ && !core_->killed; }

bool Tween::IsPlaying() const {
  const detail::TweenCore* c = Live(core_);
  if (!c || c->complete) return false;
  if (c->nested) {
    // A nested tween's own flag says nothing about its motion, so the outermost sequence decides.
    const detail::TweenCore* p = c->parent;
    while (p && p->nested) p = p->parent;
    return p && !p->killed && p->playing && !p->complete;
  }
  return c->playing;
}

bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsInitialized() const { return core_ && core_->started; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.f;
  return includeLoops ? static_cast<float>(detail::FullTime(*core_)) : core_->duration;
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0.f;
  if (includeLoops) return static_cast<float>(detail::CurrentTime(*core_));
  // pos is 0 after completion, so the duration is reported instead.
  return core_->complete ? core_->duration : static_cast<float>(core_->pos);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // No fraction exists for a zero or infinite duration, so the answer is 1 once complete and 0
  // before.
  if (!core_ || !(d > 0.f) || !std::isfinite(d)) return core_ && core_->complete ? 1.f : 0.f;
  return std::clamp(Elapsed(includeLoops) / d, 0.f, 1.f);
}

float Tween::Delay() const { return core_ ? core_->delay : 0.f; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
int Tween::CompletedLoops() const { return core_ ? core_->loopsDone : 0; }

const std::string& Tween::id() const {
  static const std::string kNone;
  return core_ ? core_->id : kNone;
}

Object* Tween::target() const { return core_ ? core_->target.Get() : nullptr; }
bool Tween::inSequence() const { return core_ && core_->nested; }

detail::SchedulerAwaiter Tween::WaitForCompletion() const {
  auto c = core_;
  // A kill also ends the wait, so a tween that dies early doesn't leave the waiter hanging. The
  // captured core keeps the check valid after the handle is gone.
  return WaitUntil([c] { return !c || c->killed || c->complete; });
}

detail::SchedulerAwaiter Tween::WaitForKill() const {
  auto c = core_;
  return WaitUntil([c] { return !c || c->killed; });
}

// Sequence ----------------------------------------------------------------

namespace {

// The sequence when items may still be added to it.
detail::TweenCore* Open(const std::shared_ptr<detail::TweenCore>& c) {
  if (!c) {
    Log::Warning("序列句柄为空, 请用 Tweens::Sequence() 创建");
    return nullptr;
  }
  if (c->killed || c->kind != detail::TweenKind::Sequence) return nullptr;
  // The visiting order is built once at start, so an item added afterwards would never be played.
  if (c->started || c->nested) {
    Log::Warning("序列已经开始或已在另一个序列中, 不能再加入内容");
    return nullptr;
  }
  return c.get();
}

// Takes a tween into the sequence; null when it cannot be taken.
std::shared_ptr<detail::TweenCore> Adopt(detail::TweenCore* seq, const Tween& t) {
  const auto& ch = t.core();
  if (!ch || ch->killed) {
    Log::Warning("序列不能加入已结束的补间");
    return nullptr;
  }
  if (ch.get() == seq || ch->nested || ch->started) {
    Log::Warning("序列不能加入已开始或已在序列中的补间");
    return nullptr;
  }
  ch->nested = true;
  ch->parent = seq;
  // Pause and Play ignore nested tweens, so one paused beforehand is set playing here.
  ch->playing = true;
  // An endless child would make the sequence's length infinite, so it plays one cycle.
  if (ch->loops < 0) ch->loops = 1;
  return ch;
}

void Shift(detail::TweenCore& s, double by) {
  for (auto& it : s.items) it.at += by;
  s.duration += static_cast<float>(by);
}

double Grow(detail::TweenCore& s, double at, const detail::TweenCore& ch) {
  double end = at + detail::Span(ch);
  // Only ever lengthens. In a sequence of 2 seconds, a span of 3 placed at 1 extends it to 4,
  // while a span of 1 at 0 changes nothing.
  if (end > s.duration) s.duration = static_cast<float>(end);
  return end;
}

double SafeTime(float t) { return std::isfinite(t) && t > 0.f ? t : 0.0; }

}  // namespace

Sequence Sequence::Create() {
  auto c = detail::NewTween(nullptr, 0.f);
  c->kind = detail::TweenKind::Sequence;
  // Overrides the default ease, which would otherwise warp the speed of the whole timeline.
  c->ease = Ease::Linear;
  detail::Manager().TakeSequenceStorage(*c);
  return Sequence(std::move(c));
}

Sequence& Sequence::Append(const Tween& t) {
  if (auto* s = Open(core_))
    if (auto ch = Adopt(s, t)) {
      // Starts at the end of the whole sequence, not of the last item. Append 2 seconds, Join 3,
      // Append again: the starts are 0, 0 and 3.
      double at = s->duration;
      s->items.push_back({at, ch, nullptr});
      s->lastInsertAt = at;
      Grow(*s, at, *ch);
    }
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  if (auto* s = Open(core_))
    if (auto ch = Adopt(s, t)) {
      // lastInsertAt is left as it is, so several joins in a row share one start.
      double at = s->lastInsertAt;
      s->items.push_back({at, ch, nullptr});
      Grow(*s, at, *ch);
    }
  return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
  if (auto* s = Open(core_))
    if (auto ch = Adopt(s, t)) {
      // Moves everything later by the new tween's delay and loops together, which also lengthens
      // the sequence, so Grow isn't needed.
      Shift(*s, detail::Span(*ch));
      s->items.insert(s->items.begin(), {0.0, ch, nullptr});
      s->lastInsertAt = 0.0;
    }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
  if (auto* s = Open(core_))
    if (auto ch = Adopt(s, t)) {
      double at = SafeTime(atSeconds);
      s->items.push_back({at, ch, nullptr});
      s->lastInsertAt = at;
      Grow(*s, at, *ch);
    }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = Open(core_)) {
    // Recorded before the gap is added, so a Join after an interval starts together with the gap.
    s->lastInsertAt = s->duration;
    s->duration += static_cast<float>(SafeTime(seconds));
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = Open(core_)) Shift(*s, SafeTime(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
  if (auto* s = Open(core_)) {
    s->items.push_back({s->duration, nullptr, Wrap(std::move(fn))});
    s->lastInsertAt = s->duration;
  }
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback fn) {
  // Placed first in the list because equal times run in list order: it precedes the other items at
  // 0.
  if (auto* s = Open(core_)) s->items.insert(s->items.begin(), {0.0, nullptr, Wrap(std::move(fn))});
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback fn) {
  if (auto* s = Open(core_)) {
    double at = SafeTime(atSeconds);
    s->items.push_back({at, nullptr, Wrap(std::move(fn))});
    s->lastInsertAt = at;
    // The timeline stops at its duration, so a callback beyond it would not be reached.
    if (at > s->duration) s->duration = static_cast<float>(at);
  }
  return *this;
}

// Tweens ------------------------------------------------------------------

namespace {

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  if (!getter || !setter) {
    Log::Error("补间缺少读取或写入函数");
    // An empty handle; chained setters on it do nothing.
    return Tween();
  }
  return Tween(detail::NewTween(std::make_unique<detail::ValuePlug<T>>(std::move(getter), std::move(setter), end), duration));
}

template <class T>
Tween MakePath(std::function<T()> getter, std::function<void(T)> setter, std::vector<T> path, float duration) {
  if (!getter || !setter) {
    Log::Error("补间缺少读取或写入函数");
    return Tween();
  }
  auto c = detail::NewTween(std::make_unique<detail::PathPlug<T>>(std::move(getter), std::move(setter), std::move(path)),
                            duration);
  c->ease = Ease::Linear;  // the path itself carries the motion
  return Tween(std::move(c));
}

// Top-level live tweens, copied so that callbacks may add or kill tweens.
std::vector<std::shared_ptr<detail::TweenCore>> Snapshot() {
  std::vector<std::shared_ptr<detail::TweenCore>> out;
  for (const auto& c : detail::Manager().tweens())
    if (!c->killed && !c->nested) out.push_back(c);
  return out;
}

template <class Pred, class Fn>
int ForEachMatching(Pred pred, Fn fn) {
  int n = 0;
  // Works on a copy, and checks each core again because handling an earlier match may have killed
  // it.
  for (auto& c : Snapshot())
    if (!c->killed && pred(*c)) {
      fn(Tween(c));
      ++n;
    }
  return n;
}

auto ByTarget(const Object* target) {
  // A null target matches nothing, so tweens without a target aren't caught by accident.
  return [target](const detail::TweenCore& c) { return target && c.hasTarget && c.target.Get() == target; };
}

auto ById(const std::string& id) {
  // Holds the id by reference, so the predicate must not outlive the caller's string.
  return [&id](const detail::TweenCore& c) { return c.id == id; };
}

}  // namespace

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
  return MakeTo<float>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 end, float duration) {
  return MakeTo<Vec2>(std::move(g), std::move(s), end, duration);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
  return MakeTo<Color>(std::move(g), std::move(s), end, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this value: the tween reads `from` out of it at start and stores each
  // step back.
  auto value = std::make_shared<float>(from);
  return MakeTo<float>([value] { return *value; },
                       [value, fn = std::move(onValue)](float v) {
                         *value = v;
                         if (fn) fn(v);
                       },
                       to, duration);
}

Tween Tweens::DelayedCall(float delay, TweenCallback fn, bool unscaledTime) {
  // There is no plug; the delay is the duration and the call comes at the end of a cycle. With a
  // delay of 2 and 3 loops it runs at 2, 4 and 6 seconds.
  auto c = detail::NewTween(nullptr, delay);
  c->unscaled = unscaledTime;
  c->ease = Ease::Linear;
  // A step callback, so that it also runs per cycle when looped.
  c->onStepComplete = Wrap(std::move(fn));
  return Tween(std::move(c));
}

eng::Sequence Tweens::Sequence() { return eng::Sequence::Create(); }

Tween Tweens::Punch(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 punch, float duration, int vibrato,
                    float elasticity) {
  return MakePath<Vec2>(std::move(g), std::move(s), detail::PunchPath(punch, duration, vibrato, elasticity), duration);
}

Tween Tweens::Punch(std::function<float()> g, std::function<void(float)> s, float punch, float duration, int vibrato,
                    float elasticity) {
  return MakePath<float>(std::move(g), std::move(s), detail::PunchPath(punch, duration, vibrato, elasticity), duration);
}

Tween Tweens::Shake(std::function<Vec2()> g, std::function<void(Vec2)> s, float duration, Vec2 strength, int vibrato,
                    float randomness, bool fadeOut) {
  // The random path is drawn now, once, so every loop of the tween repeats the same shake.
  return MakePath<Vec2>(std::move(g), std::move(s), detail::ShakePath(strength, duration, vibrato, randomness, fadeOut),
                        duration);
}

Tween Tweens::Shake(std::function<float()> g, std::function<void(float)> s, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  return MakePath<float>(std::move(g), std::move(s), detail::ShakePath(strength, duration, vibrato, randomness, fadeOut),
                         duration);
}

int Tweens::Kill(const Object* target, bool complete) {
  return ForEachMatching(ByTarget(target), [complete](Tween t) { t.Kill(complete); });
}

int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

int Tweens::KillById(const std::string& id, bool complete) {
  return ForEachMatching(ById(id), [complete](Tween t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
  return ForEachMatching([](const detail::TweenCore&) { return true; }, [complete](Tween t) { t.Kill(complete); });
}

int Tweens::Complete(const Object* target) {
  // Counts the tweens matched, including endless ones that Complete leaves unchanged.
  return ForEachMatching(ByTarget(target), [](Tween t) { t.Complete(); });
}

int Tweens::CompleteById(const std::string& id) {
  return ForEachMatching(ById(id), [](Tween t) { t.Complete(); });
}

int Tweens::Pause(const Object* target) {
  return ForEachMatching(ByTarget(target), [](Tween t) { t.Pause(); });
}

int Tweens::Play(const Object* target) {
  return ForEachMatching(ByTarget(target), [](Tween t) { t.Play(); });
}

bool Tweens::IsTweening(const Object* target, bool onlyPlaying) {
  auto match = ByTarget(target);
  for (const auto& c : detail::Manager().tweens())
    if (!c->killed && !c->nested && match(*c) && (!onlyPlaying || (c->playing && !c->complete))) return true;
  return false;
}

std::vector<Tween> Tweens::TweensOf(const Object* target) {
  std::vector<Tween> out;
  auto match = ByTarget(target);
  for (const auto& c : detail::Manager().tweens())
    if (!c->killed && !c->nested && match(*c)) out.emplace_back(c);
  return out;
}

int Tweens::TotalActiveTweens() {
  int n = 0;
  for (const auto& c : detail::Manager().tweens()) n += !c->killed && !c->nested;
  return n;
}

int Tweens::TotalPlayingTweens() {
  int n = 0;
  for (const auto& c : detail::Manager().tweens()) n += !c->killed && !c->nested && c->playing && !c->complete;
  return n;
}

void Tweens::SetDefaultEase(Ease ease) { detail::Manager().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }
Ease Tweens::DefaultEase() { return detail::Manager().defaultEase; }

}  // namespace eng
