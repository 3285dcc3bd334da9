#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Context;
class SoundSource;

namespace detail {
struct SourceState;
}

// Which volume and mute switch a sound follows.
enum class AudioGroup { Effects, Music };

// One play of a clip; 0 means nothing was played.
using VoiceId = uint64_t;

enum class VoiceState {
  Stopped,    // finished, stopped, stolen, or never played
  Scheduled,  // waiting for its delayed start
  Playing,
};

// Music and sound effects on SDL2_mixer, one per context.
//
// Clips are found by name as data/audio/<name>.wav (or .ogg), loaded on first
// use and kept for the context; a missing clip logs once and plays nothing.
//
// What plays when is kept on the engine's unscaled clock from the clips'
// lengths, not read back from the sound device: the game sees the same
// sounds start and finish with or without a device (it runs silent when the
// device cannot be opened) and in fast headless runs. Sounds ignore the time
// scale, as a paused game still plays its interface sounds.
//
// Effects play on a fixed set of mixer channels. When every channel is busy,
// a new sound takes the channel of the oldest sound that does not loop; a
// looping sound is never cut for another one. Music streams separately, one
// piece at a time.
//
// Main thread only. No mixer callbacks are used: the mixer's own state is
// only polled from the main thread.
class AudioSystem {
 public:
  static constexpr int kDefaultChannels = 32;

  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // False when the sound device could not be opened: everything is kept
  // track of, nothing is heard.
  bool deviceOpen() const { return device_open_; }

  // Loads the clip now instead of at its first play. False when missing.
  bool Preload(const std::string& name);
  // Length in seconds; 0 when the clip is missing.
  double ClipLength(const std::string& name);

  // --- effects ---
  // Plays the clip once at volume × the effects volume.
  VoiceId PlayOneShot(const std::string& name, float volume = 1.f);
  // The same after `seconds` of unscaled time. The clip is looked up now.
  VoiceId PlayDelayed(const std::string& name, double seconds, float volume = 1.f);
  VoiceState voiceState(VoiceId id) const;
  bool isVoicePlaying(VoiceId id) const { return voiceState(id) != VoiceState::Stopped; }
  // The volume (0..1) the voice is heard at now, groups and mutes included.
  float voiceVolume(VoiceId id) const;
  // Mixer channel of a sounding voice; -1 otherwise.
  int voiceChannel(VoiceId id) const;
  void StopVoice(VoiceId id);
  // Every effect, looping sources included (scheduled ones too).
  void StopAllEffects();

  // --- music ---
  // Starts the piece from the beginning (also when it is already playing).
  // A missing clip logs once and leaves the current music as it is.
  bool PlayMusic(const std::string& name, bool loop = true, float volume = 1.f);
  void StopMusic();
  // Plays the current piece again from the start when it is playing.
  bool RestartMusic();
  bool isMusicPlaying() const;
  // The piece last started (kept after it stopped); empty when none.
  const std::string& currentMusic() const { return music_name_; }
  // The piece's own factor, multiplied with the music volume.
  float musicTrackVolume() const { return music_track_volume_; }
  void SetMusicTrackVolume(float v);
  // The volume (0..1) the music is heard at now.
  float musicOutputVolume() const;

  // --- volumes (0..1), applied to what plays now and later ---
  void SetMusicVolume(float v);
  float musicVolume() const { return music_volume_; }
  void SetEffectsVolume(float v);
  float effectsVolume() const { return effects_volume_; }
  void SetMusicMuted(bool on);
  bool musicMuted() const { return music_muted_; }
  void SetEffectsMuted(bool on);
  bool effectsMuted() const { return effects_muted_; }

  // --- channels ---
  int channelCount() const { return static_cast<int>(channels_.size()); }
  int busyChannels() const;
  // Sounding or scheduled effect voices.
  int activeVoices() const;

  // Runs at the start of each frame: starts due sounds, retires finished ones.
  void Update();

 private:
  friend class SoundSource;
  struct Clip;
  struct Music;
  struct Voice;

  std::shared_ptr<Clip> GetClip(const std::string& name);
  Music* GetMusic(const std::string& name);
  void ReportMissing(const std::string& name, const std::string& why);
  double Now() const;

  VoiceId AddVoice(std::shared_ptr<Clip> clip, const std::shared_ptr<detail::SourceState>& owner, bool loop,
                   double delay, float scale);
  bool StartVoice(Voice& v, double now);
  int TakeChannel(bool forLoop);
  void EndVoice(size_t index, bool halt);
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  float GroupGain(AudioGroup g) const;
  float VoiceGain(const Voice& v) const;
  void ApplyVolume(Voice& v);
  void ApplyAllVolumes();
  void ApplyMusicVolume();

  // For SoundSource.
  void StopOwner(const detail::SourceState* owner);
  void RefreshOwner(const detail::SourceState* owner);
  // Live voices of the owner other than `except`.
  int CountOwner(const detail::SourceState* owner, VoiceId except) const;
  std::weak_ptr<void> aliveToken() const { return alive_; }

  Context* ctx_;
  int hook_ = 0;
  bool device_open_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);

  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips_;  // null: known missing
  std::map<std::string, std::unique_ptr<Music>, std::less<>> musics_;  // null: known missing
  std::vector<std::string> reported_;

  std::vector<Voice> voices_;
  std::vector<VoiceId> channels_;  // voice on each mixer channel, 0 when free
  VoiceId next_voice_ = 1;
  uint64_t next_order_ = 1;
  bool warned_all_looping_ = false;

  std::string music_name_;
  Music* music_ = nullptr;
  bool music_loop_ = true;
  bool music_playing_ = false;
  double music_end_ = 0;
  float music_track_volume_ = 1.f;

  float music_volume_ = 1.f;
  float effects_volume_ = 1.f;
  bool music_muted_ = false;
  bool effects_muted_ = false;
};

}  // namespace eng
