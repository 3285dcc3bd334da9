#include "engine/anim/AnimationState.h"

#include <cmath>

#include "engine/anim/Timeline.h"
#include "engine/core/SmallBlocks.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

const std::string kEmptyName = "<empty>";

// How many entries one update may go through on one track (quick chains of
// short queued animations).
constexpr int kMaxSwitchesPerUpdate = 64;

double Finite(float v, double fallback = 0.0) { return std::isfinite(v) ? v : fallback; }

}  // namespace

// TrackEntry ----------------------------------------------------------------

const std::string& TrackEntry::animationName() const { return clip_ ? clip_->name : kEmptyName; }

void TrackEntry::set_timeScale(float s) { time_scale_ = std::isfinite(s) && s > 0.f ? s : 0.f; }

void TrackEntry::set_trackTime(float seconds) {
  double t = std::max(0.0, Finite(seconds));
  if (!loop_ && clip_ && track_time_ < clip_->duration && t >= clip_->duration) pending_complete_ = true;
  track_time_ = t;
  last_time_ = t;
  fresh_ = t <= 0.0;
}

float TrackEntry::animationTime() const {
  float end = animationEnd();
  if (end <= 0.f) return 0.f;
  if (loop_) return static_cast<float>(std::fmod(track_time_, static_cast<double>(end)));
  return static_cast<float>(std::min(track_time_, static_cast<double>(end)));
}

TrackEntryPtr TrackEntry::next() const {
  if (!active_ || !state_ || track_ < 0 || track_ >= static_cast<int>(state_->tracks_.size())) return nullptr;
  const auto& t = state_->tracks_[track_];
  if (t.current.get() == this) return t.queue.empty() ? nullptr : t.queue.front();
  for (size_t i = 0; i + 1 < t.queue.size(); ++i)
    if (t.queue[i].get() == this) return t.queue[i + 1];
  return nullptr;
}

// AnimationState ------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() { DropQuietly(); }

void AnimationState::set_timeScale(float s) { time_scale_ = std::isfinite(s) && s > 0.f ? s : 0.f; }

bool AnimationState::CheckTrack(int track) const {
  if (track >= 0 && track < kMaxTracks) return true;
  Log::Error("骨骼动画轨道无效: " + std::to_string(track));
  return false;
}

const SkeletonClip* AnimationState::FindClip(const std::string& name) const {
  if (!data_) {
    Log::Error("骨骼没有数据, 不能播放: " + name);
    return nullptr;
  }
  const SkeletonClip* clip = data_->FindAnimation(name);
  if (!clip) Log::Error("找不到骨骼动画: " + name + " (" + data_->name() + ")");
  return clip;
}

TrackEntryPtr AnimationState::NewEntry(int track, const SkeletonClip* clip, bool loop) {
  // From the small-block pools: bullets start animations by the dozen a frame.
  auto e = std::allocate_shared<TrackEntry>(SmallBlockAllocator<TrackEntry>{});
  e->clip_ = clip;
  e->data_ = data_;
  e->state_ = this;
  e->track_ = track;
  e->loop_ = loop;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  return e;
}

void AnimationState::Emit(Kind kind, const TrackEntryPtr& e, const SkeletonEvent* ev) {
  events_.push_back({kind, e, ev});
}

void AnimationState::EndEntry(const TrackEntryPtr& e, bool interrupted) {
  if (interrupted) Emit(Kind::Interrupt, e);
  Emit(Kind::End, e);
  DisposeEntry(e);
}

void AnimationState::DisposeEntry(const TrackEntryPtr& e) {
  e->active_ = false;
  Emit(Kind::Dispose, e);
}

void AnimationState::DisposeQueue(Track& t) {
  // Moving out of a deque leaves it a fresh block: not for an empty one.
  if (t.queue.empty()) return;
  auto queue = std::move(t.queue);
  t.queue.clear();
  for (auto& q : queue) DisposeEntry(q);
}

void AnimationState::MakeCurrent(Track& t, const TrackEntryPtr& e) {
  if (t.current) EndEntry(t.current, true);
  t.current = e;
  Emit(Kind::Start, e);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (!CheckTrack(track)) return nullptr;
  const SkeletonClip* clip = FindClip(name);
  if (!clip) return nullptr;
  auto keep = weak_from_this().lock();
  TrackEntryPtr e = NewEntry(track, clip, loop);
  Track& t = tracks_[track];
  DisposeQueue(t);
  MakeCurrent(t, e);
  Drain();
  return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  if (!CheckTrack(track)) return nullptr;
  auto keep = weak_from_this().lock();
  TrackEntryPtr e = NewEntry(track, nullptr, false);
  e->mix_duration_ = static_cast<float>(std::max(0.0, Finite(mixDuration)));
  Track& t = tracks_[track];
  DisposeQueue(t);
  MakeCurrent(t, e);
  Drain();
  return e;
}

namespace {
// When an entry has finished: the end of its current cycle (looping), its
// end, or now when it already passed its end.
double TrackComplete(const TrackEntry& e) {
  double d = e.animationEnd();
  double t = e.trackTime();
  if (d > 0) {
    if (e.loop()) return d * (1.0 + std::floor(t / d));
    if (t < d) return d;
  }
  return t;
}
}  // namespace

TrackEntryPtr AnimationState::Enqueue(int track, TrackEntryPtr e, float delay) {
  Track& t = tracks_[track];
  double d = Finite(delay);
  TrackEntryPtr last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) {
    e->delay_ = std::max(0.0, d);
    MakeCurrent(t, e);
    Drain();
    return e;
  }
  if (d <= 0.0) d = std::max(0.0, TrackComplete(*last) + d);
  e->delay_ = d;
  t.queue.push_back(e);
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!CheckTrack(track)) return nullptr;
  const SkeletonClip* clip = FindClip(name);
  if (!clip) return nullptr;
  auto keep = weak_from_this().lock();
  TrackEntryPtr e = NewEntry(track, clip, loop);
  return Enqueue(track, std::move(e), delay);
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  if (!CheckTrack(track)) return nullptr;
  auto keep = weak_from_this().lock();
  TrackEntryPtr e = NewEntry(track, nullptr, false);
  e->mix_duration_ = static_cast<float>(std::max(0.0, Finite(mixDuration)));
  return Enqueue(track, std::move(e), delay);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  auto keep = weak_from_this().lock();
  Track& t = tracks_[track];
  DisposeQueue(t);
  if (TrackEntryPtr cur = std::move(t.current)) {
    t.current = nullptr;
    EndEntry(cur, false);
  }
  Drain();
}

void AnimationState::ClearTracks() {
  auto keep = weak_from_this().lock();
  bool was = draining_;
  draining_ = true;  // one drain for all tracks
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
  draining_ = was;
  Drain();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current;
}

void AnimationState::Update(float delta) {
  auto keep = weak_from_this().lock();
  double d = Finite(delta) * time_scale_;
  if (d < 0) d = 0;
  for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(tracks_[i], d);
  Drain();
}

void AnimationState::UpdateTrack(Track& t, double delta) {
  TrackEntryPtr e = t.current;
  if (!e) return;
  double d = delta * e->time_scale_;
  if (e->delay_ > 0.0) {
    e->delay_ -= d;
    if (e->delay_ > detail::kTimelineEps) return;
    d = std::max(0.0, -e->delay_);
    e->delay_ = 0.0;
  }
  for (int guard = 0; guard < kMaxSwitchesPerUpdate; ++guard) {
    AdvanceEntry(e, d);
    d = 0.0;
    // The next queued entry starts when this one reached its delay.
    if (!t.queue.empty()) {
      TrackEntryPtr next = t.queue.front();
      if (e->track_time_ + detail::kTimelineEps >= next->delay_) {
        // The time past the switch carries over, in the new entry's speed.
        double leftover = std::max(0.0, e->track_time_ - next->delay_);
        double real = e->time_scale_ > 0 ? leftover / e->time_scale_ : 0.0;
        t.queue.pop_front();
        next->delay_ = 0.0;
        MakeCurrent(t, next);
        e = next;
        d = real * e->time_scale_;
        continue;
      }
    }
    // An empty animation clears its track once its mix time is over.
    if (e->isEmptyAnimation() && t.queue.empty() && e->track_time_ + detail::kTimelineEps >= e->mix_duration_) {
      t.current = nullptr;
      EndEntry(e, false);
    }
    return;
  }
}

void AnimationState::AdvanceEntry(const TrackEntryPtr& e, double d) {
  double from = e->last_time_;
  double to = e->track_time_ + d;
  e->track_time_ = to;
  e->last_time_ = to;
  if (e->pending_complete_) {
    e->pending_complete_ = false;
    Emit(Kind::Complete, e);
  }
  const SkeletonClip* clip = e->clip_;
  bool inclusive = e->fresh_;
  e->fresh_ = false;
  if (!clip) return;
  const auto& evs = clip->events;
  detail::WalkTimeline(
      from, to, inclusive, clip->duration, e->loop_, evs.size(), [&](size_t i) { return static_cast<double>(evs[i].time); },
      [&](size_t i) {
        Emit(Kind::Event, e, &evs[i]);
        return true;
      },
      [&] {
        Emit(Kind::Complete, e);
        return true;
      });
}

void AnimationState::Drain() {
  if (draining_) return;
  auto keep = weak_from_this().lock();
  draining_ = true;
  // Handlers may raise more callbacks; they are appended and run in turn.
  for (size_t i = 0; i < events_.size(); ++i) {
    Queued q = events_[i];
    TrackEntry* e = q.entry.get();
    switch (q.kind) {
      case Kind::Start:
        e->Start.Invoke(e);
        Start.Invoke(e);
        break;
      case Kind::Interrupt:
        e->Interrupt.Invoke(e);
        Interrupt.Invoke(e);
        break;
      case Kind::End:
        e->End.Invoke(e);
        End.Invoke(e);
        break;
      case Kind::Dispose:
        e->Dispose.Invoke(e);
        Dispose.Invoke(e);
        // Handlers often hold the entry; dropping them breaks the cycle.
        e->Start.Clear();
        e->Interrupt.Clear();
        e->End.Clear();
        e->Dispose.Clear();
        e->Complete.Clear();
        e->Event.Clear();
        e->state_ = nullptr;
        break;
      case Kind::Complete:
        e->Complete.Invoke(e);
        Complete.Invoke(e);
        break;
      case Kind::Event:
        e->Event.Invoke(e, *q.event);
        Event.Invoke(e, *q.event);
        break;
    }
  }
  events_.clear();
  draining_ = false;
}

void AnimationState::DropQuietly() {
  events_.clear();
  auto drop = [](const TrackEntryPtr& e) {
    e->active_ = false;
    e->state_ = nullptr;
    e->Start.Clear();
    e->Interrupt.Clear();
    e->End.Clear();
    e->Dispose.Clear();
    e->Complete.Clear();
    e->Event.Clear();
  };
  for (auto& t : tracks_) {
    if (t.current) drop(t.current);
    for (auto& q : t.queue) drop(q);
  }
  tracks_.clear();
}

}  // namespace eng
