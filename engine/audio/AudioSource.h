#pragma once

#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

namespace eng {

// A sound source on a scene object. Templates set its fields:
//   {"type": "AudioSource", "fields": {"clip": "bg", "loop": true,
//    "playOnAwake": true, "volume": 0.8, "mute": false, "music": true}}
// "music" makes it follow the music volume instead of the effects volume.
// With playOnAwake it starts its clip whenever it becomes active and
// enabled; it stops when disabled or destroyed, and an inactive or
// disabled source does not play. Clones copy the settings,
// never the playing state.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);

  const std::string& clip() const { return clip_; }
  void set_clip(std::string name);
  bool loop() const { return loop_; }
  void set_loop(bool on);
  float volume() const { return volume_; }
  void set_volume(float v);
  bool mute() const { return mute_; }
  void set_mute(bool on);
  bool playOnAwake() const { return play_on_awake_; }
  void set_playOnAwake(bool on) { play_on_awake_ = on; }
  bool music() const { return music_; }
  void set_music(bool on);

  bool Play();
  bool PlayDelayed(double seconds);
  bool PlayOneShot(const std::string& clip, float volumeScale = 1.f);
  void Stop();
  bool isPlaying() const { return source_.isPlaying(); }
  int oneShotsPlaying() const { return source_.oneShotsPlaying(); }
  const SoundSource& source() const { return source_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class V>
  friend void EngVisitFields(AudioSource& o, V&& v);
  void Sync();
  bool Playable() const;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1.f;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool music_ = false;
  SoundSource source_;
};

// The fields templates may set (see above).
template <class V>
void EngVisitFields(AudioSource& o, V&& v) {
  v("clip", o.clip_);
  v("loop", o.loop_);
  v("playOnAwake", o.play_on_awake_);
  v("volume", o.volume_);
  v("mute", o.mute_);
  v("music", o.music_);
}

}  // namespace eng
