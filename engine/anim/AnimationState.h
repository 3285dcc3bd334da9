#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/CallbackList.h"
#include "engine/anim/SkeletonData.h"

namespace eng {

class AnimationState;
class TrackEntry;

using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using TrackEntryCallbacks = CallbackList<TrackEntry*>;
using TrackEventCallbacks = CallbackList<TrackEntry*, const SkeletonEvent&>;

// One animation played (or queued) on a track of an AnimationState. Handles
// stay valid after the entry ended; it then reads inactive, and its
// handlers were dropped after its Dispose callbacks ran.
class TrackEntry {
 public:
  // The animation; null for the empty animation.
  const SkeletonClip* animation() const { return clip_; }
  // Its name; "<empty>" for the empty animation.
  const std::string& animationName() const;
  bool isEmptyAnimation() const { return clip_ == nullptr; }
  int trackIndex() const { return track_; }
  // Length of one cycle in seconds.
  float animationEnd() const { return clip_ ? clip_->duration : 0.f; }
  float duration() const { return animationEnd(); }

  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }
  float timeScale() const { return time_scale_; }
  void set_timeScale(float s);
  // Seconds left before it starts (current entry), or its start relative to
  // the start of the entry before it (queued entry).
  float delay() const { return static_cast<float>(delay_); }
  float mixDuration() const { return mix_duration_; }

  // Seconds played since it started, growing past the end (a non-looping
  // entry then holds its last frame). Setting it jumps: events in between
  // are skipped; a non-looping entry sent to or past its end completes in
  // the next update.
  float trackTime() const { return static_cast<float>(track_time_); }
  void set_trackTime(float seconds);
  // Time inside the animation: wrapped for a looping entry, clamped to the
  // end otherwise.
  float animationTime() const;
  // At least one cycle was played to its end.
  bool IsComplete() const { return track_time_ >= animationEnd(); }
  // Current or queued on its state.
  bool isActive() const { return active_; }
  // The entry queued after this one, if any.
  TrackEntryPtr next() const;

  TrackEntryCallbacks Start;      // became current
  TrackEntryCallbacks Interrupt;  // replaced before it ended
  TrackEntryCallbacks End;        // no longer current
  TrackEntryCallbacks Dispose;    // dropped; its handlers go afterwards
  TrackEntryCallbacks Complete;   // each finished cycle
  TrackEventCallbacks Event;      // its animation passed an event

 private:
  friend class AnimationState;

  const SkeletonClip* clip_ = nullptr;
  std::shared_ptr<const SkeletonData> data_;  // keeps clip_ alive
  AnimationState* state_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float time_scale_ = 1.f;
  float mix_duration_ = 0.f;
  double delay_ = 0.0;
  double track_time_ = 0.0;
  double last_time_ = 0.0;  // time of the last update
  bool fresh_ = true;       // moments at the start time not yet passed
  bool pending_complete_ = false;
  bool active_ = true;
};

// Plays animations of one skeleton on numbered tracks, as the skeletal
// animation runtimes do: each track has a current entry and a queue.
// Callbacks run entry handlers first, then state handlers. Those raised by a
// call (SetAnimation fires Start at once) run before it returns; those of an
// update run after every track advanced, so a handler may set animations.
// Complete runs once per finished cycle of a looping entry and once for a
// non-looping one, which then holds its last frame.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Highest usable track index + 1.
  static constexpr int kMaxTracks = 32;

  // Plays now, dropping what was queued on the track. Null (logged) for an
  // unknown animation or a bad track.
  TrackEntryPtr SetAnimation(int track, const std::string& animationName, bool loop);
  // Queues after the last entry of the track. delay > 0: seconds after that
  // entry starts; delay <= 0: when it ends (the end of its current cycle
  // for a looping one) plus delay. On an empty track it plays after delay.
  TrackEntryPtr AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  // The empty animation: holds mixDuration seconds, then the track clears.
  TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
  TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryPtr GetCurrent(int track) const;
  int tracksCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float delta);

  // Multiplies every track's speed; 0 freezes the state.
  float timeScale() const { return time_scale_; }
  void set_timeScale(float s);

  const SkeletonData* data() const { return data_.get(); }

  TrackEntryCallbacks Start;
  TrackEntryCallbacks Interrupt;
  TrackEntryCallbacks End;
  TrackEntryCallbacks Dispose;
  TrackEntryCallbacks Complete;
  TrackEventCallbacks Event;

  // Ends every entry without callbacks (the owner re-initialises).
  void DropQuietly();

 private:
  enum class Kind { Start, Interrupt, End, Dispose, Complete, Event };
  struct Queued {
    Kind kind;
    TrackEntryPtr entry;
    const SkeletonEvent* event = nullptr;
  };
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };

  bool CheckTrack(int track) const;
  const SkeletonClip* FindClip(const std::string& name) const;
  TrackEntryPtr NewEntry(int track, const SkeletonClip* clip, bool loop);
  void Emit(Kind kind, const TrackEntryPtr& e, const SkeletonEvent* ev = nullptr);
  void EndEntry(const TrackEntryPtr& e, bool interrupted);
  void DisposeEntry(const TrackEntryPtr& e);
  void DisposeQueue(Track& t);
  void MakeCurrent(Track& t, const TrackEntryPtr& e);
  // Queues e after the track's last entry (a delay of 0 or less counts from
  // that entry's end), or makes it current at once on an empty track.
  TrackEntryPtr Enqueue(int track, TrackEntryPtr e, float delay);
  void UpdateTrack(Track& t, double delta);
  void AdvanceEntry(const TrackEntryPtr& e, double delta);
  void Drain();

  friend class TrackEntry;
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float time_scale_ = 1.f;
  std::vector<Queued> events_;
  bool draining_ = false;
};

}  // namespace eng
