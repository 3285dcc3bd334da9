/*
 * Plays effects and music through SDL2_mixer, but decides what is playing from its own clock and
 * records. A play looks up the clip in a cache, becomes a Voice with a start and end time, and
 * takes a mixer channel at once or, when delayed, in a later Update. channels_ holds the voice id
 * on each channel and must agree with Voice::channel. A voice that ends stays in voices_ as a
 * marked entry until a sweep, so indexes and references hold while other voices are started or
 * displaced.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// Upper bound for TakeChannel's growth: from 32 channels, fourteen steps of 16 reach exactly 256.
constexpr int kMaxChannels = 256;
constexpr int kGrowChannels = 16;
// Effects are read into memory whole; anything bigger is not an effect.
constexpr uint64_t kMaxEffectBytes = 32ull * 1024 * 1024;
// Frame times are float sums: 30 × 1/60 must reach 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();

float Clamp01(float v) {
  if (!(v > 0.f)) return 0.f;  // NaN too
  return v > 1.f ? 1.f : v;
}

// MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64; gains below about 0.004 round to 0.
int MixerVolume(float gain) { return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)); }

// The clip's file: <data>/audio/<name>.wav, else .ogg.
std::optional<std::filesystem::path> FindClipFile(const std::string& name) {
  // A NUL inside the name would cut the path short in C file calls.
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  for (const char* ext : {".wav", ".ogg"}) {
    std::string rel = "audio/" + name + ext;
    if (Resources::Exists(rel)) return Resources::Resolve(rel);
  }
  return std::nullopt;
}

// Each failure sets `why` through the comma operator and returns false. An empty file succeeds
// with empty `out`.
bool ReadWhole(const std::filesystem::path& file, std::string& out, std::string& why) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) return why = ec.message(), false;
  if (size > kMaxEffectBytes) return why = "file too big for an effect", false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return why = "cannot open", false;
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(out.data(), static_cast<std::streamsize>(size))) return why = "cannot read", false;
  return true;
}

// Length from the first and last bytes of a file that is not read whole.
std::optional<AudioFileInfo> ProbeFile(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) return why = ec.message(), std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return why = "cannot open", std::nullopt;
  // For a small file, head and tail overlap or are both the whole file. At 100 KiB the head covers
  // 0 to 64 KiB and the tail starts at 28 KiB.
  std::string head(static_cast<size_t>(std::min<uint64_t>(size, kAudioProbeHeadBytes)), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  uint64_t tailSize = std::min<uint64_t>(size, kAudioProbeTailBytes);
  std::string tail(static_cast<size_t>(tailSize), '\0');
  in.seekg(static_cast<std::streamoff>(size - tailSize));
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  // One check covers both reads, since a failed stream stays failed through the later calls.
  if (!in) return why = "cannot read", std::nullopt;
  return ProbeAudio(head, tail, size, &why);
}

}  // namespace

// Shared by the cache and by the voices playing it. The destructor frees the chunk, so the last
// reference must go before the mixer closes.
struct AudioSystem::Clip {
  std::string name;
  double length = 0;
  Mix_Chunk* chunk = nullptr;
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct AudioSystem::Music {
  std::string name;
  double length = 0;
  Mix_Music* music = nullptr;
  ~Music() {
    if (music) Mix_FreeMusic(music);
  }
};

// Has three states: scheduled (channel -1), sounding (channel 0 or above) and ended. An ended
// voice has given up its channel and waits to be erased.
struct AudioSystem::Voice {
  VoiceId id = 0;
  std::shared_ptr<Clip> clip;
  // Identifies the owner by address only and is never dereferenced. It stays set after `owner`
  // expires, which is how Update tells an orphan from the system's own one-shots.
  const detail::SourceState* ownerKey = nullptr;  // null for the system's own one-shots
  std::weak_ptr<detail::SourceState> owner;
  bool loop = false;
  float scale = 1.f;
  double startAt = 0;
  double endAt = 0;
  int channel = -1;  // -1 while scheduled
  uint64_t order = 0;
  int applied = -1;  // mixer volume last set
  bool ended = false;
};

AudioSystem::AudioSystem() : ctx_(&Context::Current()) {
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    device_open_ = true;
    Mix_AllocateChannels(kDefaultChannels);
  }
  if (!device_open_) Log::Warning("无法打开音频设备，静音运行: " + why);
  // Filled with or without a device, so channels run out and get displaced the same way in a
  // silent run.
  channels_.assign(kDefaultChannels, 0);
  hook_ = ctx_->AddFrameHook(FramePhase::Input, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
  ctx_->RemoveFrameHook(hook_);
  // Expires the token that sources hold, so from here on their Live() returns null and they no
  // longer call into this system.
  alive_.reset();
  if (device_open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Chunks and streams must go while the mixer is still open.
  voices_.clear();
  music_ = nullptr;
  clips_.clear();
  musics_.clear();
  if (device_open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

double AudioSystem::Now() const { return ctx_->time().unscaledTime(); }

// The reported names are shared by clips and music, so a name missing from both is logged once.
void AudioSystem::ReportMissing(const std::string& name, const std::string& why) {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  reported_.push_back(name);
  if (why.empty()) {
    Log::Warning("找不到音效: " + name);
  } else {
    Log::Warning("找不到音效: " + name + " (" + why + ")");
  }
}

std::shared_ptr<AudioSystem::Clip> AudioSystem::GetClip(const std::string& name) {
  // A hit may be null, meaning the name already failed; the disk is not searched again.
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<Clip> clip;
  std::string why;
  if (auto file = FindClipFile(name)) {
    std::string bytes;
    if (ReadWhole(*file, bytes, why)) {
      // The whole file is in memory, so it serves as both head and tail.
      auto info = ProbeAudio(bytes, bytes, bytes.size(), &why);
      Mix_Chunk* chunk = nullptr;
      if (device_open_) {
        // The final 1 makes the mixer close the RWops. The chunk holds its own decoded samples, so
        // `bytes` may go at the end of the block.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) why = Mix_GetError();
        // Timed but unheard: the game goes on as if it played.
        if (!chunk && info) Log::Warning("无法解码音效: " + name + " (" + why + ")");
      }
      if (info || chunk) {
        clip = std::make_shared<Clip>();
        clip->name = name;
        clip->chunk = chunk;
        if (info) {
          clip->length = info->seconds;
        } else {
          // A format only the mixer understands: its decoded length.
          int freq = 0, channels = 0;
          Uint16 format = 0;
          Mix_QuerySpec(&freq, &format, &channels);
          int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
          // Bytes divided by frame size and rate: 88200 bytes of 16-bit stereo at 44100 Hz are 4
          // bytes a frame, 22050 frames, 0.5 s. `chunk` is not null here, because `info` is.
          if (freq > 0 && frameBytes > 0) clip->length = static_cast<double>(chunk->alen) / frameBytes / freq;
        }
      }
    }
  }
  if (!clip) ReportMissing(name, why);
  clips_.emplace(name, clip);
  return clip;
}

// Music is streamed from its file, so only the head and tail are read to find the length. With a
// device the piece also needs a stream the mixer can open; without one the probed length is
// enough.
AudioSystem::Music* AudioSystem::GetMusic(const std::string& name) {
  if (auto it = musics_.find(name); it != musics_.end()) return it->second.get();
  std::unique_ptr<Music> m;
  std::string why;
  if (auto file = FindClipFile(name)) {
    auto info = ProbeFile(*file, why);
    Mix_Music* stream = nullptr;
    if (device_open_) {
      stream = Mix_LoadMUS(file->string().c_str());
      if (!stream) why = Mix_GetError();
    }
    // A format only the mixer understands keeps the mixer's length.
    double length = info ? info->seconds : stream ? Mix_MusicDuration(stream) : -1.0;
    if (length >= 0 && (stream || !device_open_)) {
      m = std::make_unique<Music>();
      m->name = name;
      m->length = length;
      m->music = stream;
    } else if (stream) {
      Mix_FreeMusic(stream);
    }
  }
  if (!m) ReportMissing(name, why);
  // Stays valid after the move: the map owns the object and entries are not removed before the
  // destructor, so music_ can hold this pointer too.
  Music* raw = m.get();
  musics_.emplace(name, std::move(m));
  return raw;
}

bool AudioSystem::Preload(const std::string& name) { return GetClip(name) != nullptr; }

double AudioSystem::ClipLength(const std::string& name) {
  auto c = GetClip(name);
  return c ? c->length : 0.0;
}

// --- voices ---

VoiceId AudioSystem::AddVoice(std::shared_ptr<Clip> clip, const std::shared_ptr<detail::SourceState>& owner,
                              bool loop, double delay, float scale) {
  if (!clip) return 0;
  Voice v;
  v.id = next_voice_++;
  v.clip = std::move(clip);
  v.ownerKey = owner.get();
  v.owner = owner;
  v.loop = loop;
  // Values above 1 are kept, as VoiceGain clamps only the final product. NaN and infinity become
  // 0.
  v.scale = std::isfinite(scale) ? std::max(scale, 0.f) : 0.f;
  double now = Now();
  // A bad delay starts at once rather than never.
  v.startAt = now + (std::isfinite(delay) && delay > 0 ? delay : 0.0);
  // The voice is started before it joins voices_, so a refused one leaves no entry and the caller
  // gets 0.
  if (v.startAt <= now) {
    if (!StartVoice(v, now)) return 0;
  }
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// Claims a channel and sets the end time, for immediate plays and for delayed ones that Update
// finds due. It does not add to or erase from voices_, so Update may pass a reference into that
// vector.
bool AudioSystem::StartVoice(Voice& v, double now) {
  (void)now;
  int ch = TakeChannel(v.loop);
  if (ch < 0) {
    if (!warned_all_looping_) {
      warned_all_looping_ = true;
      Log::Warning("音效通道都在播放循环音效，丢弃: " + v.clip->name);
    }
    return false;
  }
  channels_[ch] = v.id;
  v.channel = ch;
  v.order = next_order_++;
  // Counts from the planned start, not from the frame that noticed it: a 2 s clip due at 1.0 but
  // started at 1.016 still ends at 3.0.
  v.endAt = v.loop ? kForever : v.startAt + v.clip->length;
  // Forces ApplyVolume to set the mixer, because the channel still has the volume of its previous
  // sound. This happens before playback so that the first samples are already at the right level.
  v.applied = -1;
  if (device_open_ && v.clip->chunk) {
    ApplyVolume(v);
    // The mixer refusing is not the game's business: the bookkeeping goes on.
    if (Mix_PlayChannel(ch, v.clip->chunk, v.loop ? -1 : 0) < 0)
      Log::Warning("播放音效失败: " + v.clip->name + ": " + Mix_GetError());
  }
  return true;
}

// Picks a channel in order of least harm: a free quiet one, a free one with a fading tail, the
// oldest one-shot's, then a new one for loops. Returns -1 when nothing is left. The caller must
// record the new voice in channels_.
int AudioSystem::TakeChannel(bool forLoop) {
  int freeButSounding = -1;
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch] != 0) continue;
    // A retired voice's tail may still sound there: prefer a quiet channel.
    if (!device_open_ || !Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    if (freeButSounding < 0) freeButSounding = static_cast<int>(ch);
  }
  if (freeButSounding >= 0) return freeButSounding;
  // Age follows `order`, given when a voice gets its channel, so a delayed sound counts from its
  // start and not from its request. Scheduled voices have no channel to give.
  Voice* oldest = nullptr;
  for (auto& v : voices_)
    if (!v.ended && v.channel >= 0 && !v.loop && (!oldest || v.order < oldest->order)) oldest = &v;
  if (oldest) {
    int ch = oldest->channel;
    // Only marked, not erased: the caller may be looping over voices_ or holding a reference into
    // it.
    oldest->ended = true;
    oldest->channel = -1;
    channels_[ch] = 0;
    if (device_open_) Mix_HaltChannel(ch);
    return ch;
  }
  // Only looping sounds: a loop gets a new channel, a one-shot is dropped.
  if (forLoop && channels_.size() < static_cast<size_t>(kMaxChannels)) {
    // Going from 32 to 48 channels returns 32, the first new one; the other 15 stay free for later
    // sounds.
    int first = static_cast<int>(channels_.size());
    int total = std::min(first + kGrowChannels, kMaxChannels);
    if (device_open_) Mix_AllocateChannels(total);
    channels_.resize(static_cast<size_t>(total), 0);
    return first;
  }
  return -1;
}

// Frees the voice's channel and marks it ended; the caller erases it afterwards. With `halt` false
// the mixer plays on to the end of the chunk.
void AudioSystem::EndVoice(size_t index, bool halt) {
  Voice& v = voices_[index];
  // A displaced voice has already lost its channel to another sound, which must not be freed or
  // halted here.
  if (v.ended) return;
  if (v.channel >= 0) {
    channels_[v.channel] = 0;
    if (halt && device_open_) Mix_HaltChannel(v.channel);
  }
  v.channel = -1;
  v.ended = true;
}

// Ended voices are hidden even before they are erased, so a displaced sound reads as stopped at
// once.
AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) {
  if (id == 0) return nullptr;
  for (auto& v : voices_)
    if (v.id == id && !v.ended) return &v;
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) const {
  return const_cast<AudioSystem*>(this)->FindVoice(id);
}

float AudioSystem::GroupGain(AudioGroup g) const {
  if (g == AudioGroup::Music) return music_muted_ ? 0.f : music_volume_;
  return effects_muted_ ? 0.f : effects_volume_;
}

// Multiplies the voice's scale, its owner's volume and the group's volume, then clamps. Scale 2
// with owner 0.5 and effects 0.8 gives 0.8. A voice whose owner is gone gets 0; one without an
// owner follows the effects group.
float AudioSystem::VoiceGain(const Voice& v) const {
  float gain = v.scale;
  AudioGroup group = AudioGroup::Effects;
  if (v.ownerKey) {
    auto owner = v.owner.lock();
    if (!owner || owner->mute) return 0.f;
    gain *= owner->volume;
    group = owner->group;
  }
  return Clamp01(gain * GroupGain(group));
}

void AudioSystem::ApplyVolume(Voice& v) {
  if (!device_open_ || v.channel < 0) return;
  int vol = MixerVolume(VoiceGain(v));
  // Skips the mixer call when the rounded volume has not changed.
  if (vol == v.applied) return;
  v.applied = vol;
  Mix_Volume(v.channel, vol);
}

void AudioSystem::ApplyAllVolumes() {
  for (auto& v : voices_)
    if (!v.ended) ApplyVolume(v);
}

// Starts due voices first and retires finished ones second. After a long frame a short sound can
// do both in one call: due at 1.0 and 0.02 s long, seen at 1.05, it starts, is retired, and is
// still heard because its channel is not halted.
void AudioSystem::Update() {
  double now = Now();
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.ended || v.channel >= 0 || now + kTimeEpsilon < v.startAt) continue;
    // A delayed sound that finds no channel is dropped, not tried again next frame.
    if (!StartVoice(v, now)) v.ended = true;
  }
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    // A source that went away without stopping takes its sounds along.
    bool orphan = v.ownerKey && v.owner.expired();
    if (v.ended || v.channel < 0) {
      if (orphan) EndVoice(i, false);
      continue;
    }
    if (orphan) {
      EndVoice(i, true);
    } else if (!v.loop && now + kTimeEpsilon >= v.endAt) {
      // Its tail (device latency) may still sound: the channel is not halted.
      EndVoice(i, false);
    }
  }
  // Erasing waits until both loops are done, as it would shift the entries they index.
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  if (music_playing_ && !music_loop_ && now + kTimeEpsilon >= music_end_) music_playing_ = false;
}

VoiceId AudioSystem::PlayOneShot(const std::string& name, float volume) {
  return AddVoice(GetClip(name), nullptr, false, 0, volume);
}

VoiceId AudioSystem::PlayDelayed(const std::string& name, double seconds, float volume) {
  return AddVoice(GetClip(name), nullptr, false, seconds, volume);
}

VoiceState AudioSystem::voiceState(VoiceId id) const {
  const Voice* v = FindVoice(id);
  if (!v) return VoiceState::Stopped;
  return v->channel >= 0 ? VoiceState::Playing : VoiceState::Scheduled;
}

float AudioSystem::voiceVolume(VoiceId id) const {
  const Voice* v = FindVoice(id);
  return v ? VoiceGain(*v) : 0.f;
}

int AudioSystem::voiceChannel(VoiceId id) const {
  const Voice* v = FindVoice(id);
  return v ? v->channel : -1;
}

void AudioSystem::StopVoice(VoiceId id) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == id) EndVoice(i, true);
  // Also sweeps out voices that were displaced since the last Update.
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioSystem::StopAllEffects() {
  for (size_t i = 0; i < voices_.size(); ++i) EndVoice(i, true);
  voices_.clear();
}

// Matches by address, so it must run while the owner's state still exists. The system's own
// one-shots have a null key and are left alone.
void AudioSystem::StopOwner(const detail::SourceState* owner) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].ownerKey == owner) EndVoice(i, true);
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioSystem::RefreshOwner(const detail::SourceState* owner) {
  for (auto& v : voices_)
    if (!v.ended && v.ownerKey == owner) ApplyVolume(v);
}

int AudioSystem::CountOwner(const detail::SourceState* owner, VoiceId except) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
    return !v.ended && v.ownerKey == owner && v.id != except;
  }));
}

// Counts channels claimed by voices; a retired sound's remaining tail is not included.
int AudioSystem::busyChannels() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](VoiceId v) { return v != 0; }));
}

int AudioSystem::activeVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

// --- music ---

bool AudioSystem::PlayMusic(const std::string& name, bool loop, float volume) {
  Music* m = GetMusic(name);
  if (!m) return false;
  music_ = m;
  music_name_ = name;
  music_loop_ = loop;
  music_track_volume_ = Clamp01(volume);
  music_playing_ = true;
  // The end is taken from the clock as for effects, so a piece that does not loop ends on time
  // even if the mixer refuses to play it.
  music_end_ = loop ? kForever : Now() + m->length;
  if (device_open_ && m->music) {
    ApplyMusicVolume();
    if (Mix_PlayMusic(m->music, loop ? -1 : 0) != 0) Log::Warning("播放音乐失败: " + name + ": " + Mix_GetError());
  }
  return true;
}

void AudioSystem::StopMusic() {
  music_playing_ = false;
  if (device_open_) Mix_HaltMusic();
}

bool AudioSystem::RestartMusic() {
  if (!isMusicPlaying()) return false;
  // Passes music_name_ by reference to a method that assigns it to itself, which leaves a
  // std::string unchanged.
  return PlayMusic(music_name_, music_loop_, music_track_volume_);
}

bool AudioSystem::isMusicPlaying() const { return music_playing_; }

void AudioSystem::SetMusicTrackVolume(float v) {
  music_track_volume_ = Clamp01(v);
  ApplyMusicVolume();
}

float AudioSystem::musicOutputVolume() const { return Clamp01(music_track_volume_ * GroupGain(AudioGroup::Music)); }

void AudioSystem::ApplyMusicVolume() {
  if (device_open_) Mix_VolumeMusic(MixerVolume(musicOutputVolume()));
}

// --- volumes ---

void AudioSystem::SetMusicVolume(float v) {
  music_volume_ = Clamp01(v);
  ApplyMusicVolume();
  ApplyAllVolumes();  // sources routed to music
}

void AudioSystem::SetEffectsVolume(float v) {
  effects_volume_ = Clamp01(v);
  ApplyAllVolumes();
}

void AudioSystem::SetMusicMuted(bool on) {
  music_muted_ = on;
  ApplyMusicVolume();
  // Sources in the music group are effect voices, so they need refreshing as well as the stream.
  ApplyAllVolumes();
}

void AudioSystem::SetEffectsMuted(bool on) {
  effects_muted_ = on;
  ApplyAllVolumes();
}

}  // namespace eng
