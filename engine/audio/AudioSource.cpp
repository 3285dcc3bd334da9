/*
 * Puts a SoundSource on a scene object and ties it to the component's life. The component holds
 * its own copy of the settings, which the setters pass on at once. Each play call first checks
 * Playable, then runs Sync, so values written straight into the fields reach the source before it
 * sounds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace eng {

ENG_REGISTER_COMPONENT(AudioSource)

AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      play_on_awake_(o.play_on_awake_),
      music_(o.music_) {}

// Template loading writes the fields without calling the setters, so this sends all of them again
// before a play. NaN fails the negated test and becomes 0.
void AudioSource::Sync() {
  // Fields set by a template are taken as they are; keep them in range here.
  if (!(volume_ >= 0.f)) volume_ = 0.f;
  if (volume_ > 1.f) volume_ = 1.f;
  source_.set_clip(clip_);
  source_.set_loop(loop_);
  source_.set_volume(volume_);
  source_.set_mute(mute_);
  source_.set_group(music_ ? AudioGroup::Music : AudioGroup::Effects);
}

void AudioSource::set_clip(std::string name) {
  clip_ = std::move(name);
  source_.set_clip(clip_);
}

void AudioSource::set_loop(bool on) {
  loop_ = on;
  source_.set_loop(on);
}

// Reads the value back so that volume_ holds the clamped result: 1.5 is stored as 1.
void AudioSource::set_volume(float v) {
  source_.set_volume(v);
  volume_ = source_.volume();
}

void AudioSource::set_mute(bool on) {
  mute_ = on;
  source_.set_mute(on);
}

void AudioSource::set_music(bool on) {
  music_ = on;
  source_.set_group(on ? AudioGroup::Music : AudioGroup::Effects);
}

bool AudioSource::Playable() const {
  if (isActiveAndEnabled()) return true;
  // Nothing would stop it again: it only stops on disable and destroy.
  Log::Warning("音源未启用，不能播放: " + (gameObject() ? gameObject()->name() : std::string("?")));
  return false;
}

bool AudioSource::Play() {
  if (!Playable()) return false;
  Sync();
  return source_.Play();
}

bool AudioSource::PlayDelayed(double seconds) {
  if (!Playable()) return false;
  Sync();
  return source_.PlayDelayed(seconds);
}

bool AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (!Playable()) return false;
  Sync();
  return source_.PlayOneShot(clip, volumeScale);
}

void AudioSource::Stop() { source_.Stop(); }

// An empty clip is skipped here, so a source without one does not log a missing sound.
void AudioSource::OnEnable() {
  if (play_on_awake_ && !clip_.empty()) Play();
}

void AudioSource::OnDisable() { source_.Stop(); }

void AudioSource::OnDestroy() { source_.Stop(); }

}  // namespace eng
