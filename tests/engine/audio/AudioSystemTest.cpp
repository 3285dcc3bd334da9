/*
 * Drives AudioSystem, SoundSource and the AudioSource component through simulated frames, and
 * compares their own state with what SDL_mixer reports for its channels and music. UseClip writes
 * silent clips of known length, so a test can name the exact frame on which a sound must start or
 * end. The tests cover voice lifetime, delays, music, volume and mute, missing clips, channel
 * stealing, components, and a context reset. The last one needs SDL audio to be uninitialised when
 * it starts, because it makes the device fail to open on the first use of the service.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::AudioSystem;
using eng::SoundSource;
using eng::VoiceState;

// Clips live in a temporary directory owned by the fixture, so each test writes its own and none
// depends on another's files.
class AudioTest : public test::EngineTest {
 protected:
  // Looked up on each call and not cached, so after Context::Reset the same call reaches the new
  // world's service. The first call also decides which audio driver gets opened.
  static AudioSystem& audio() { return ctx().Service<AudioSystem>(); }

  // Clips of exact lengths in a data directory of their own.
  void UseClip(const std::string& name, double seconds) {
    // The frame count is seconds times MakeWav's default rate: 0.1 s gives 2205 frames. Pointing
    // the data directory here also means clips from the previous directory are no longer found.
    test::WriteFile(dir_ / ("audio/" + name + ".wav"), test::MakeWav(static_cast<uint32_t>(seconds * 22050)));
    eng::Resources::SetDataDir(dir_.path());
  }

  // Turns a gain of 0..1 into the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes
  // 64 and 0.25 becomes 32. Rounding must match the system's own, or comparisons are off by one.
  static int MixerVolumeOf(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

  test::TempDir dir_;
};

TEST_F(AudioTest, OneShotPlaysOnAChannelAndFinishesAfterItsLength) {
  UseClip("短", 0.1);
  ASSERT_TRUE(audio().deviceOpen()) << "the dummy driver opens like a real device";
  EXPECT_EQ(audio().channelCount(), AudioSystem::kDefaultChannels);
  eng::VoiceId id = audio().PlayOneShot("短", 0.5f);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Playing);
  int ch = audio().voiceChannel(id);
  ASSERT_GE(ch, 0);
  // A volume of -1 asks SDL_mixer for the current value without changing it.
  EXPECT_EQ(Mix_Volume(ch, -1), MixerVolumeOf(0.5)) << "the mixer got the volume";
  EXPECT_EQ(audio().busyChannels(), 1);
  // Frames are 1/60 s long, so five reach 0.083 s and the sixth reaches 0.1 s, the clip's full
  // length.
  Frames(5);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Playing) << "0.083 s into a 0.1 s clip";
  Frames(1);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Stopped);
  EXPECT_EQ(audio().busyChannels(), 0) << "its channel is free again";
  EXPECT_EQ(audio().activeVoices(), 0);
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStopped) {
  UseClip("短", 0.1);
  SoundSource src;
  ASSERT_TRUE(src.Play("短", true));
  Frames(120);
  EXPECT_TRUE(src.isPlaying()) << "two seconds of a 0.1 s loop";
  int ch = audio().voiceChannel(src.mainVoice());
  ASSERT_GE(ch, 0);
  EXPECT_EQ(Mix_Playing(ch), 1);

  // One-shots overlap the loop, do not count as its playing, and stop with it.
  ASSERT_TRUE(src.PlayOneShot("短"));
  EXPECT_EQ(src.oneShotsPlaying(), 1);
  EXPECT_EQ(audio().busyChannels(), 2);
  // Stop has to end the loop and the one-shot together; a one-shot left behind would show up in
  // oneShotsPlaying and busyChannels.
  src.Stop();
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.oneShotsPlaying(), 0);
  EXPECT_EQ(Mix_Playing(ch), 0) << "the mixer channel was halted";
  EXPECT_EQ(audio().busyChannels(), 0);

  {
    SoundSource scoped("短", true);
    scoped.Play();
    EXPECT_EQ(audio().busyChannels(), 1);
  }
  EXPECT_EQ(audio().busyChannels(), 0) << "a source that goes away stops its sound";
}

TEST_F(AudioTest, DelayedPlayStartsAfterUnscaledDelayEvenWhenPaused) {
  UseClip("短", 0.1);
  // Time scale 0 freezes game time, so a delay counted in scaled time would never run out.
  ctx().time().set_timeScale(0);
  eng::VoiceId id = audio().PlayDelayed("短", 0.5);
  SoundSource src("短");
  ASSERT_TRUE(src.PlayDelayed(0.25));
  EXPECT_TRUE(src.isPlaying()) << "a scheduled source counts as playing";
  EXPECT_EQ(audio().voiceState(id), VoiceState::Scheduled);
  EXPECT_EQ(audio().busyChannels(), 0) << "no channel is held while waiting";
  // 0.25 s is 15 frames and 0.5 s is 30. The first sound starts here; the second still waits at
  // frame 29, starts at frame 30 and ends 6 frames later.
  Frames(15);
  EXPECT_EQ(audio().voiceState(src.mainVoice()), VoiceState::Playing);
  Frames(14);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Scheduled);
  Frames(1);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Playing) << "0.5 s of real time at time scale 0";
  Frames(6);
  EXPECT_EQ(audio().voiceState(id), VoiceState::Stopped);

  // NaN compares false with every number, so a check for a negative delay alone would not catch
  // it.
  for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
    eng::VoiceId now = audio().PlayDelayed("短", bad);
    EXPECT_EQ(audio().voiceState(now), VoiceState::Playing) << "a bad delay starts at once, delay " << bad;
  }
}

TEST_F(AudioTest, MusicSwitchesAndFollowsItsVolume) {
  // UseClip is not called in this test, so both pieces must exist in the data directory the base
  // fixture leaves set.
  ASSERT_TRUE(audio().PlayMusic("bg"));
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_EQ(audio().currentMusic(), "bg");
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  ASSERT_TRUE(audio().PlayMusic("战场bg", true, 0.5f));
  EXPECT_EQ(audio().currentMusic(), "战场bg");
  EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolumeOf(0.5));
  audio().SetMusicVolume(0.5f);
  // Output is the piece's own volume times the music volume, 0.5 × 0.5. Muting must leave both
  // factors alone, since unmuting is expected to bring 0.25 back.
  EXPECT_FLOAT_EQ(audio().musicOutputVolume(), 0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolumeOf(0.25)) << "applied to the music already playing";
  audio().SetMusicMuted(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio().SetMusicMuted(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolumeOf(0.25));

  eng::LogCapture log;
  EXPECT_FALSE(audio().PlayMusic("没有的音乐"));
  EXPECT_TRUE(log.Contains("找不到音效: 没有的音乐"));
  EXPECT_EQ(audio().currentMusic(), "战场bg") << "a missing piece leaves the music alone";
  Frames(600);
  EXPECT_TRUE(audio().isMusicPlaying()) << "looping music goes on";

  ASSERT_TRUE(audio().PlayMusic("bg", false));
  // Rounding up gives the first frame at or past the end. A clip of 1.01 s is 60.6 frames, so 61:
  // it still plays after 60 frames and has ended after 61.
  int frames = static_cast<int>(std::ceil(audio().ClipLength("bg") * 60));
  Frames(frames - 1);
  EXPECT_TRUE(audio().isMusicPlaying());
  Frames(1);
  EXPECT_FALSE(audio().isMusicPlaying()) << "a piece played once ends after its length";
  // The name outlives the sound, so currentMusic alone does not tell whether music is playing; ask
  // isMusicPlaying for that.
  EXPECT_EQ(audio().currentMusic(), "bg");
  EXPECT_FALSE(audio().RestartMusic()) << "only music that plays restarts";

  audio().PlayMusic("bg");
  EXPECT_TRUE(audio().RestartMusic());
  audio().StopMusic();
  EXPECT_FALSE(audio().isMusicPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioTest, VolumesApplyToWhatPlaysNowAndLater) {
  UseClip("长", 5.0);
  struct Case {
    float effects;
    bool effectsMuted;
    float music;
    float source;
    bool sourceMute;
    bool musicGroup;
    float heard;  // the looping source's volume
  };
  // The expected value is the source volume times the volume of its group, or 0 if either is
  // muted. In the second row 0.5 × 0.5 gives 0.25.
  const Case cases[] = {
      {1.f, false, 1.f, 1.f, false, false, 1.f},
      {0.5f, false, 1.f, 0.5f, false, false, 0.25f},
      {0.5f, true, 1.f, 1.f, false, false, 0.f},
      {0.5f, false, 0.2f, 1.f, false, true, 0.2f},  // music-routed source ignores the effects volume
      {1.f, false, 1.f, 0.8f, true, false, 0.f},
      {2.f, false, 1.f, 1.f, false, false, 1.f},     // clamped to 0..1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "effects " << c.effects << " muted " << c.effectsMuted << " music " << c.music
                                    << " source " << c.source << " mute " << c.sourceMute);
    // These settings belong to the service and outlast a case, so each case starts from full
    // volume and unmuted effects.
    audio().SetEffectsVolume(1.f);
    audio().SetEffectsMuted(false);
    audio().SetMusicVolume(1.f);
    SoundSource loop("长", true);
    loop.set_group(c.musicGroup ? eng::AudioGroup::Music : eng::AudioGroup::Effects);
    ASSERT_TRUE(loop.Play());
    // Changed while it plays; the mixer follows each change at once.
    int ch = audio().voiceChannel(loop.mainVoice());
    // Checks that the mixer agrees with the system's own figure after every setter, not just at
    // the end. The absolute value is compared once, after all changes are in.
    auto mixerFollows = [&](const char* after) {
      EXPECT_EQ(Mix_Volume(ch, -1), MixerVolumeOf(audio().voiceVolume(loop.mainVoice()))) << "after " << after;
    };
    loop.set_volume(c.source);
    mixerFollows("source volume");
    loop.set_mute(c.sourceMute);
    mixerFollows("source mute");
    audio().SetEffectsVolume(c.effects);
    mixerFollows("effects volume");
    audio().SetEffectsMuted(c.effectsMuted);
    mixerFollows("effects mute");
    audio().SetMusicVolume(c.music);
    mixerFollows("music volume");
    EXPECT_FLOAT_EQ(audio().voiceVolume(loop.mainVoice()), c.heard);
    // Started afterwards.
    eng::VoiceId later = audio().PlayOneShot("长", 0.5f);
    // A plain one-shot follows the effects volume even in the case where the loop is routed to
    // music. The min mirrors the clamp, so effects 2 counts as 1.
    float effectsGain = c.effectsMuted ? 0.f : std::min(c.effects, 1.f);
    EXPECT_FLOAT_EQ(audio().voiceVolume(later), 0.5f * effectsGain);
    EXPECT_EQ(Mix_Volume(audio().voiceChannel(later), -1), MixerVolumeOf(0.5f * effectsGain));
    // No frames pass inside the loop, so the 5 s one-shot would otherwise still hold its channel
    // in the next case.
    audio().StopAllEffects();
  }
}

TEST_F(AudioTest, MissingClipLogsOnceAndPlaysNothing) {
  eng::LogCapture log;
  auto* obj = eng::GameObject::Create("喇叭");
  auto* comp = obj->AddComponent<eng::AudioSource>();
  comp->set_clip("没有这个音效");
  // Five ways to start the clip, three rounds each: 15 failures must share one log line, whichever
  // entry point met the missing clip first.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio().PlayOneShot("没有这个音效"), 0u);
    EXPECT_EQ(audio().PlayDelayed("没有这个音效", 0.2), 0u);
    SoundSource src("没有这个音效", true);
    EXPECT_FALSE(src.Play());
    EXPECT_FALSE(src.isPlaying());
    EXPECT_FALSE(comp->Play());
    EXPECT_FALSE(audio().PlayMusic("没有这个音效"));
  }
  int lines = 0;
  // rfind with position 0 tests for a prefix, and each match adds 1.
  for (const auto& l : log.Lines()) lines += l.rfind("找不到音效: 没有这个音效", 0) == 0;
  EXPECT_EQ(lines, 1);

  // Names that try to leave the data directory find nothing.
  for (const char* bad : {"../audio/点击", "/etc/passwd", "", "audio/../../x"}) {
    EXPECT_EQ(audio().PlayOneShot(bad), 0u) << bad;
    EXPECT_FALSE(audio().PlayMusic(bad)) << bad;
  }
  Frames(3);
  EXPECT_EQ(audio().activeVoices(), 0);
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, BusyChannelsStealTheOldestOneShotNeverALoop) {
  UseClip("长", 5.0);
  SoundSource loop("长", true);
  ASSERT_TRUE(loop.Play());  // the oldest sound of all
  std::vector<eng::VoiceId> shots;
  // Starts at 1 because the loop already holds a channel. No frame passes between these calls, so
  // the oldest must be found by starting order and not by elapsed time.
  for (int i = 1; i < AudioSystem::kDefaultChannels; ++i) shots.push_back(audio().PlayOneShot("长"));
  ASSERT_EQ(audio().busyChannels(), AudioSystem::kDefaultChannels);

  int oldestChannel = audio().voiceChannel(shots[0]);
  eng::VoiceId extra = audio().PlayOneShot("长");
  ASSERT_NE(extra, 0u);
  EXPECT_EQ(audio().voiceState(shots[0]), VoiceState::Stopped) << "the oldest one-shot gave up its channel";
  EXPECT_EQ(audio().voiceState(shots[1]), VoiceState::Playing);
  EXPECT_TRUE(loop.isPlaying()) << "the loop is older but never cut";
  EXPECT_EQ(audio().voiceChannel(extra), oldestChannel);
  EXPECT_EQ(audio().busyChannels(), AudioSystem::kDefaultChannels);
  audio().StopAllEffects();

  // Only loops: another loop gets a new channel; a one-shot is dropped once
  // no channel is left, with one warning.
  std::vector<SoundSource> loops(AudioSystem::kDefaultChannels + 1);
  for (auto& l : loops) ASSERT_TRUE(l.Play("长", true));
  EXPECT_GT(audio().channelCount(), AudioSystem::kDefaultChannels);
  while (audio().busyChannels() < audio().channelCount()) loops.emplace_back().Play("长", true);
  // emplace_back may reallocate the vector and move sources that are playing. A source stops its
  // sound when destroyed, so the move has to hand the voice over for these to still play.
  for (auto& l : loops) EXPECT_TRUE(l.isPlaying());
  eng::LogCapture log;
  EXPECT_EQ(audio().PlayOneShot("长"), 0u);
  EXPECT_EQ(audio().PlayOneShot("长"), 0u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioTest, AudioSourceComponentFollowsItsObject) {
  UseClip("长", 5.0);
  auto desc = eng::ParseJson(R"({"name": "喇叭", "components": [{"type": "AudioSource",
      "fields": {"clip": "长", "loop": true, "volume": 0.5, "music": true}}]})");
  ASSERT_TRUE(desc);
  std::string err;
  auto tmpl = eng::Resources::BuildTemplate(*desc, err);
  ASSERT_TRUE(tmpl) << err;
  EXPECT_EQ(audio().busyChannels(), 0) << "a template never plays";

  // Set before the object exists, so the volume must be picked up at the start of playback: 0.5
  // from the fields times 0.5 gives 0.25. The fields leave out playOnAwake, which therefore has to
  // default to true.
  audio().SetMusicVolume(0.5f);
  auto* obj = eng::GameObject::Instantiate(*tmpl);
  auto* src = obj->GetComponent<eng::AudioSource>();
  ASSERT_NE(src, nullptr);
  EXPECT_TRUE(src->isPlaying()) << "playOnAwake";
  EXPECT_FLOAT_EQ(audio().voiceVolume(src->source().mainVoice()), 0.25f) << "its volume × the music volume";

  obj->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  obj->SetActive(true);
  EXPECT_TRUE(src->isPlaying()) << "starts again when active again";
  src->set_enabled(false);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FALSE(src->Play()) << "a disabled source would never be stopped again";
  EXPECT_FALSE(src->isPlaying());
  // Enabling starts the sound again, and that is the one busy channel counted after the clone is
  // made.
  src->set_enabled(true);

  // Switched off before cloning; otherwise the copy would start by itself and hide whether the
  // playing state had been copied.
  src->set_playOnAwake(false);
  auto* copy = eng::GameObject::Instantiate(*obj);
  auto* copySrc = copy->GetComponent<eng::AudioSource>();
  EXPECT_FALSE(copySrc->isPlaying()) << "a clone copies settings, not the playing state";
  EXPECT_EQ(copySrc->clip(), "长");
  EXPECT_FLOAT_EQ(copySrc->volume(), 0.5f);
  EXPECT_EQ(audio().busyChannels(), 1);

  const auto* entry = eng::ComponentRegistry::Global().Find("AudioSource");
  ASSERT_NE(entry, nullptr);
  // Written from the clone, so this also shows that the clip, the music routing and the changed
  // playOnAwake came across.
  auto fields = entry->write(*copySrc);
  EXPECT_EQ(fields["clip"], "长");
  EXPECT_EQ(fields["music"], true);
  EXPECT_EQ(fields["playOnAwake"], false);

  eng::Destroy(obj);
  // The sound is checked after one frame, which gives the destruction time to take effect.
  Frames(1);
  EXPECT_EQ(audio().busyChannels(), 0) << "destroyed with its object";
}

TEST_F(AudioTest, ContextResetStopsEverything) {
  UseClip("长", 5.0);
  SoundSource kept("长", true);
  ASSERT_TRUE(kept.Play());
  ASSERT_TRUE(audio().PlayMusic("长"));
  ASSERT_NE(audio().PlayDelayed("长", 0.5), 0u);
  // An object with an audio component is alive at the reset, so component teardown runs along with
  // the service's own.
  eng::GameObject::Create("喇叭")->AddComponent<eng::AudioSource>()->set_clip("长");

  eng::Context::Reset();
  // The new context starts with its own time settings, so the fixed step is set again before any
  // frames are counted.
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  EXPECT_FALSE(kept.isPlaying()) << "its world is gone";
  // The source still refers to a voice of the old world; stopping it must not touch the new one.
  kept.Stop();  // harmless

  // This call brings up the new world's service, and the mixer queries below need an open device.
  ASSERT_TRUE(audio().deviceOpen());
  EXPECT_EQ(Mix_Playing(-1), 0) << "no channel sounds in the new world";
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  // One second is well past the 0.5 s delay, so a surviving scheduled sound would have started by
  // now.
  Frames(60);
  EXPECT_EQ(audio().activeVoices(), 0) << "the delayed sound was cancelled";
  EXPECT_EQ(audio().currentMusic(), "");
  ASSERT_TRUE(kept.Play()) << "the source works in the new world";
  EXPECT_TRUE(kept.isPlaying());
}

TEST_F(AudioTest, WithoutDeviceRunsSilentOnTheSameTimeline) {
  // Once SDL audio is initialised, changing the driver variable no longer has an effect and the
  // open would not fail.
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already initialised elsewhere in this process";
  UseClip("短", 0.1);
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because a later setenv may invalidate the pointer getenv returned.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  eng::LogCapture log;
  // The first use of the service tries the device, so it has to fall between setting the variable
  // and restoring it. Restoring comes before the assertions, which could leave the test early.
  AudioSystem& a = audio();
  if (saved.empty()) {
    unsetenv("SDL_AUDIODRIVER");
  } else {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  ASSERT_FALSE(a.deviceOpen());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].rfind("无法打开音频设备", 0), 0u);

  eng::VoiceId id = a.PlayOneShot("短");
  SoundSource loop("短", true);
  ASSERT_TRUE(loop.Play());
  ASSERT_TRUE(a.PlayMusic("短", false));
  // Without a mixer the voices still end on the frame clock: one-shot and music both last through
  // frame 5 and stop on frame 6, while the loop goes on.
  Frames(5);
  EXPECT_EQ(a.voiceState(id), VoiceState::Playing);
  EXPECT_TRUE(a.isMusicPlaying());
  Frames(1);
  EXPECT_EQ(a.voiceState(id), VoiceState::Stopped);
  EXPECT_FALSE(a.isMusicPlaying());
  EXPECT_TRUE(loop.isPlaying());
  a.SetEffectsVolume(0.5f);
  EXPECT_FLOAT_EQ(a.voiceVolume(loop.mainVoice()), 0.5f);
}

}  // namespace
