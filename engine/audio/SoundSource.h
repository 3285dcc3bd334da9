#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"

namespace eng {

namespace detail {
// Settings a source's voices read while they sound.
struct SourceState {
  std::string clip;
  bool loop = false;
  float volume = 1.f;
  bool mute = false;
  AudioGroup group = AudioGroup::Effects;

  AudioSystem* system = nullptr;  // valid while `alive` is
  std::weak_ptr<void> alive;
  VoiceId main = 0;  // the voice of Play / PlayDelayed

  AudioSystem* Live() const { return system && !alive.expired() ? system : nullptr; }
};
}  // namespace detail

// A sound source owned by code: one clip played (and looped) with Play, any
// number of overlapping one-shots, one volume for all of them. It is bound
// to the sound system of the context it first plays in; after that context
// is gone it reads as stopped. Destroying it stops what it plays.
class SoundSource {
 public:
  SoundSource();
  explicit SoundSource(std::string clip, bool loop = false);
  ~SoundSource();
  SoundSource(SoundSource&& o) noexcept;
  SoundSource& operator=(SoundSource&& o) noexcept;
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;

  const std::string& clip() const { return state_->clip; }
  // Takes effect at the next Play.
  void set_clip(std::string name) { state_->clip = std::move(name); }
  bool loop() const { return state_->loop; }
  // Takes effect at the next Play.
  void set_loop(bool on) { state_->loop = on; }
  float volume() const { return state_->volume; }
  // 0..1; applies at once to everything the source plays.
  void set_volume(float v);
  bool mute() const { return state_->mute; }
  void set_mute(bool on);
  AudioGroup group() const { return state_->group; }
  void set_group(AudioGroup g);

  // Plays the clip from the start, replacing the previous Play (one-shots
  // go on). False when the clip is missing.
  bool Play();
  bool Play(const std::string& clip, bool loop);
  // Plays the clip after `seconds` of unscaled time; isPlaying meanwhile.
  bool PlayDelayed(double seconds);
  // Plays a clip once over whatever the source plays, at volume × volumeScale.
  bool PlayOneShot(const std::string& clip, float volumeScale = 1.f);
  // Stops the clip, its scheduled start and the one-shots.
  void Stop();
  // True while the clip of Play or PlayDelayed is scheduled or sounding
  // (one-shots do not count, as with a Unity AudioSource).
  bool isPlaying() const;
  // One-shots still sounding.
  int oneShotsPlaying() const;
  VoiceId mainVoice() const { return state_->main; }

 private:
  AudioSystem& Bind();

  std::shared_ptr<detail::SourceState> state_;
};

}  // namespace eng
