/*
 * Gives code a sound source whose settings and binding live in a shared SourceState. Voices in the
 * AudioSystem refer to that state, so volume, mute and group changes reach sounds already playing.
 * The first play binds the source to the current context's system, and later calls go through
 * Live(), which returns null once that system is gone.
 */
#include "engine/audio/SoundSource.h"

#include <cmath>

#include "engine/core/Context.h"

namespace eng {

namespace {
float Clamp01(float v) {
  if (!(v > 0.f)) return 0.f;
  return v > 1.f ? 1.f : v;
}
}  // namespace

SoundSource::SoundSource() : state_(std::make_shared<detail::SourceState>()) {}

SoundSource::SoundSource(std::string clip, bool loop) : SoundSource() {
  state_->clip = std::move(clip);
  state_->loop = loop;
}

SoundSource::~SoundSource() {
  if (state_) Stop();
}

// Voices know their owner by the state's address, so moving the pointer lets playing sounds carry
// on under the new object.
SoundSource::SoundSource(SoundSource&& o) noexcept : state_(std::move(o.state_)) {
  // The moved-from source stays usable, with default settings.
  o.state_ = std::make_shared<detail::SourceState>();
}

SoundSource& SoundSource::operator=(SoundSource&& o) noexcept {
  if (this != &o) {
    // Ends this source's sounds now; otherwise they would go on as orphans until the next Update.
    Stop();
    state_ = std::move(o.state_);
    o.state_ = std::make_shared<detail::SourceState>();
  }
  return *this;
}

AudioSystem& SoundSource::Bind() {
  if (AudioSystem* live = state_->Live()) return *live;
  AudioSystem& sys = Context::Current().Service<AudioSystem>();
  state_->system = &sys;
  state_->alive = sys.aliveToken();
  // Voice ids start at 1 in each system, so an old id could match an unrelated voice in the new
  // one.
  state_->main = 0;
  return sys;
}

void SoundSource::set_volume(float v) {
  state_->volume = Clamp01(v);
  if (AudioSystem* sys = state_->Live()) sys->RefreshOwner(state_.get());
}

void SoundSource::set_mute(bool on) {
  state_->mute = on;
  if (AudioSystem* sys = state_->Live()) sys->RefreshOwner(state_.get());
}

void SoundSource::set_group(AudioGroup g) {
  state_->group = g;
  if (AudioSystem* sys = state_->Live()) sys->RefreshOwner(state_.get());
}

bool SoundSource::Play() { return PlayDelayed(0); }

bool SoundSource::Play(const std::string& clip, bool loop) {
  state_->clip = clip;
  state_->loop = loop;
  return Play();
}

bool SoundSource::PlayDelayed(double seconds) {
  AudioSystem& sys = Bind();
  // The previous play ends before the lookup, so it stops even when the new clip is missing.
  if (state_->main) sys.StopVoice(state_->main);
  state_->main = sys.AddVoice(sys.GetClip(state_->clip), state_, state_->loop, seconds, 1.f);
  return state_->main != 0;
}

bool SoundSource::PlayOneShot(const std::string& clip, float volumeScale) {
  AudioSystem& sys = Bind();
  // The id is not kept in `main`, so a later Play leaves this sound alone, while Stop still finds
  // it by owner.
  return sys.AddVoice(sys.GetClip(clip), state_, false, 0, volumeScale) != 0;
}

void SoundSource::Stop() {
  if (AudioSystem* sys = state_->Live()) sys->StopOwner(state_.get());
  state_->main = 0;
}

bool SoundSource::isPlaying() const {
  AudioSystem* sys = state_->Live();
  return sys && sys->isVoicePlaying(state_->main);
}

int SoundSource::oneShotsPlaying() const {
  AudioSystem* sys = state_->Live();
  return sys ? sys->CountOwner(state_.get(), state_->main) : 0;
}

}  // namespace eng
