/*
 * Drives the sound manager through a scene object built from a template, with settings read from a
 * store. Effects play on sources copied from a template source and pooled by entry name in clips,
 * while music has one source of its own. Counted plays only collect names and numbers; 多次错开播放 then
 * turns them into a queue that fixed time steps drain. Settings must be stored before Make,
 * because the manager reads them as it registers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/音效管理器.h"
#include "core/persisted_record/设置缓存.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

// The manager as a scene holds it: configured from a template, its two
// sources on children named by path.
constexpr const char* kManagerTemplate = R"({
  "name": "音效管理器",
  "components": [{"type": "音效管理器", "fields": {
    "baseSouce": "音效源", "MusicSouce": "音乐源",
    "clipsConfig": [
      {"name": "点击", "clip": "点击", "音量": 0.5},
      {"name": "金币", "clip": "coin", "音量": 1.0},
      {"name": "循环", "clip": "hit", "循环": true},
      {"name": "延迟", "clip": "levelup", "音量": 0.5, "音量延迟": 0.5},
      {"name": "随机", "随机clip": ["hit", "coin"]},
      {"name": "无声", "clip": ""},
      {"name": "坏文件", "clip": "没有这个文件"},
      {"name": "bg", "clip": "bg", "音量": 0.5},
      {"name": "战场bg", "clip": "战场bg", "音量": 0.8}
    ]}}],
  "children": [
    {"name": "音效源", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false, "volume": 0.7}}]},
    {"name": "音乐源", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false, "music": true, "loop": true}}]}
  ]
})";

class AudioManagerTest : public test::CoreTest {
 protected:
  // Settings entries as the settings screen stores them; written before the
  // manager reads them.
  void StoreSettings(const std::string& json) { store().SetString("设置缓存Hc", json); }

  // Returns the manager of a new instance and keeps the template it was made from in tree_. A test
  // that needs its own settings must store them before calling this.
  音效管理器* Make() {
    std::string err;
    auto j = eng::ParseJson(kManagerTemplate, &err);
    EXPECT_TRUE(j) << err;
    tree_ = eng::Resources::BuildTemplate(*j, err);
    EXPECT_TRUE(tree_) << err;
    eng::GameObject* g = eng::GameObject::Instantiate(*tree_);
    return g->GetComponent<音效管理器>();
  }

  // The service is looked up on each call, because a test may reset the context.
  static eng::AudioSystem& audio() { return eng::Context::Current().Service<eng::AudioSystem>(); }
  static eng::VoiceState State(eng::AudioSource* s) { return audio().voiceState(s->source().mainVoice()); }

  std::unique_ptr<eng::GameObject> tree_;
};

TEST_F(AudioManagerTest, SettingsAreReadAndListedWhenTheManagerRegisters) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音乐","t2":false},{"t1":"b音效","t2":true},{"t1":"b音效","t2":false}],)"
                R"("ListF":[{"t1":"音效","t2":0.5},{"t1":"音乐","t2":0.25}]})");
  // The capture has to exist before Make, since the listing is logged during registration.
  eng::LogCapture cap;
  音效管理器* m = Make();
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->b音乐);
  EXPECT_TRUE(m->b音效) << "the first entry of a key counts";
  EXPECT_FALSE(m->b震动) << "missing switch";
  EXPECT_FLOAT_EQ(m->音效音量, 0.5f);
  EXPECT_FLOAT_EQ(m->音乐音量, 0.25f);
  const std::vector<std::string> listing = {"查看音效配置内容", "b音乐False",   "b音效True",
                                            "b音效False",      "音效=>0.5",    "音乐=>0.25",
                                            "查看音效配置内容==============================="};
  auto lines = cap.Lines();
  // The closing line begins like the heading but is longer, so an exact match finds only the
  // heading.
  auto first = std::find(lines.begin(), lines.end(), listing.front());
  ASSERT_NE(first, lines.end());
  // Both entries for b音效 are listed, although only the first one sets the switch.
  EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(listing.size())), listing);
}

TEST_F(AudioManagerTest, FirstRunAppliesTheSettingsDefaults) {
  音效管理器* m = Make();
  // With nothing stored, every switch is on. That differs from a stored record that lacks a
  // switch, which reads as off.
  EXPECT_TRUE(m->b音乐);
  EXPECT_TRUE(m->b音效);
  EXPECT_TRUE(m->b震动);
  EXPECT_FLOAT_EQ(m->音效音量, 1.f);
  EXPECT_FLOAT_EQ(m->音乐音量, 1.f);
}

TEST_F(AudioManagerTest, NothingPlaysForSilenceSwitchedOffEffectsOrMissingEntriesAndClips) {
  struct Case {
    const char* what;
    const char* settings;  // null: effects on at full volume
    const char* name;
    bool logsOff;
  };
  // 无 is turned away before the switch is looked at, so it logs nothing even with effects off. A
  // volume of 0 counts as switched off and gives the same message.
  const Case cases[] = {
      {"无 with effects off", R"({"I":true,"ListB":[{"t1":"b音效","t2":false}],"ListF":[{"t1":"音效","t2":1}]})", "无",
       false},
      {"effects on at volume 0", R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":0}]})",
       "点击", true},
      {"effects switched off", R"({"I":true,"ListB":[{"t1":"b音效","t2":false}],"ListF":[{"t1":"音效","t2":1}]})",
       "点击", true},
      {"no entry", nullptr, "没有", false},
      {"entry without clip", nullptr, "无声", false},
      {"clip that cannot load", nullptr, "坏文件", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The template goes while its context still exists. The new context then needs its frame step
    // and store set up again, and the settings must be in place before Make.
    tree_.reset();
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(1.f / 60.f);
    OpenStore();
    // Cases without settings run with effects on at full volume, so only the entry or its clip can
    // cause the refusal.
    StoreSettings(c.settings ? c.settings
                             : R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":1}]})");
    音效管理器* m = Make();
    eng::LogCapture cap;
    EXPECT_EQ(m->PlayAudio(c.name), nullptr);
    EXPECT_EQ(cap.Contains("设置关闭了"), c.logsOff);
    EXPECT_FALSE(cap.ContainsSubstring("播放音频")) << "nothing is announced";
    EXPECT_TRUE(m->clips.empty()) << "no source is made";
  }
}

TEST_F(AudioManagerTest, OneShotPlaysOnACopyOfTheTemplateSourceAndIsAnnounced) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":0.8}]})");
  音效管理器* m = Make();
  eng::LogCapture cap;
  eng::AudioSource* s = m->PlayAudio("点击");
  ASSERT_TRUE(s);
  EXPECT_NE(s, m->baseSource()) << "the template source itself never plays";
  EXPECT_EQ(s->gameObject()->parent(), m->baseSource()->gameObject()->parent()) << "placed beside the template";
  EXPECT_EQ(s->oneShotsPlaying(), 1);
  EXPECT_FLOAT_EQ(s->volume(), 0.7f) << "a one-shot leaves the source's own volume";
  // The announced volume is the entry's times the effects volume, 0.5 × 0.8 = 0.4, while the
  // source keeps the 0.7 of its template.
  EXPECT_TRUE(cap.Contains("播放音频:点击=>0.4"));
  ASSERT_EQ(m->clips["点击"].size(), 1u);

  // A one-shot does not make its source busy: the next play reuses it.
  EXPECT_EQ(m->PlayAudio("点击"), s);
  EXPECT_EQ(s->oneShotsPlaying(), 2);
}

TEST_F(AudioManagerTest, BusyLoopingSourcesGrowThePoolAndIdleOnesAreReused) {
  音效管理器* m = Make();
  eng::AudioSource* a = m->PlayAudio("循环");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(a->loop());
  EXPECT_FLOAT_EQ(a->volume(), 0.7f) << "a looping entry starts at the volume its source had";
  // The first source is still looping and therefore busy, so a second one joins the pool under the
  // same name.
  eng::AudioSource* b = m->PlayAudio("循环");
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  EXPECT_EQ(m->clips["循环"].size(), 2u);

  // With both idle, the search goes in pool order and returns the older source.
  a->Stop();
  b->Stop();
  EXPECT_EQ(m->PlayAudio("循环"), a) << "the first idle source of the name";
  EXPECT_EQ(m->clips["循环"].size(), 2u);

  // A destroyed source is dropped from the pool while searching.
  eng::DestroyImmediate(a->gameObject());
  // b has been idle since it was stopped, so it is reused and the pool shrinks from two sources to
  // one.
  eng::AudioSource* c = m->PlayAudio("循环");
  ASSERT_TRUE(c);
  EXPECT_EQ(c, b);
  EXPECT_EQ(m->clips["循环"].size(), 1u);
}

TEST_F(AudioManagerTest, DelayedEntryStartsLaterAtItsVolumeTimesTheEffectsVolume) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":0.6}]})");
  音效管理器* m = Make();
  eng::AudioSource* s = m->PlayAudio("延迟");
  ASSERT_TRUE(s);
  // A delayed entry sets the volume on the source itself: 0.5 × 0.6 = 0.3.
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
  EXPECT_EQ(State(s), eng::VoiceState::Scheduled);
  // The two waits bracket the entry's delay of 0.5 s, with a margin of 0.05 s on either side.
  Frames(27);  // 0.45 s
  EXPECT_EQ(State(s), eng::VoiceState::Scheduled);
  Frames(6);  // 0.55 s
  EXPECT_EQ(State(s), eng::VoiceState::Playing);
}

TEST_F(AudioManagerTest, RandomVariantsAreDrawnFromTheirList) {
  音效管理器* m = Make();
  std::vector<std::string> seen;
  // The entry has no clip of its own, only a list of two. With even draws, the chance that 40 of
  // them miss one clip is 2 × 0.5^40, so a failure here is not bad luck.
  for (int i = 0; i < 40; ++i) {
    eng::AudioSource* s = m->PlayAudio("随机");
    ASSERT_TRUE(s);
    if (std::find(seen.begin(), seen.end(), s->clip()) == seen.end()) seen.push_back(s->clip());
  }
  // The order of first appearance is random, so the names are sorted before comparing.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"coin", "hit"}));
}

TEST_F(AudioManagerTest, MusicByEnumMemberAtTheMusicVolumeTimesTheEntryVolume) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音乐","t2":true}],"ListF":[{"t1":"音乐","t2":0.5}]})");
  音效管理器* m = Make();
  m->PlayMusic(音效枚举::战场bg);
  eng::AudioSource* music = m->musicSource();
  EXPECT_EQ(music->clip(), "战场bg");
  EXPECT_TRUE(music->isPlaying());
  // The music volume of 0.5 times the entry's 0.8.
  EXPECT_FLOAT_EQ(music->volume(), 0.4f);
  ASSERT_TRUE(m->curMusicConfig());
  EXPECT_EQ(m->curMusicConfig()->name, "战场bg");

  m->PlayMusic(音效枚举::点击);  // an entry that exists, played as music
  EXPECT_EQ(music->clip(), "点击");

  m->PlayMusic(音效枚举::bg);
  EXPECT_EQ(music->clip(), "bg");
  // The factor follows the new entry: 0.5 × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(music->volume(), 0.25f);
}

TEST_F(AudioManagerTest, MusicVolumeZeroMutesWithoutSwitchingMusicOff) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音乐","t2":true}],"ListF":[{"t1":"音乐","t2":1}]})");
  音效管理器* m = Make();
  m->PlayMusic(音效枚举::bg);
  eng::AudioSource* music = m->musicSource();
  m->SetMusic音量(0.f);
  EXPECT_TRUE(m->b音乐);
  EXPECT_FLOAT_EQ(music->volume(), 0.f);
  // Starting other music while muted must not bring the sound back, but it must still change the
  // current entry, which the next volume change depends on.
  m->PlayMusic(音效枚举::战场bg);
  EXPECT_FLOAT_EQ(music->volume(), 0.f) << "music off by volume";

  m->SetMusic音量(0.5f);
  // 0.5 × 0.8 = 0.4. The factor 0.5 of bg would give 0.25 instead.
  EXPECT_FLOAT_EQ(music->volume(), 0.4f) << "the entry factor of the music now playing";

  // The field is written directly, so that only the following volume call can switch music on
  // again.
  m->b音乐 = false;
  m->SetMusic音量(0.2f);
  EXPECT_TRUE(m->b音乐) << "raising the volume switches music on";
}

TEST_F(AudioManagerTest, MusicSwitchSetsFullOrSilentVolumeOfThePlayingMusic) {
  音效管理器* m = Make();
  m->PlayMusic(音效枚举::bg);
  eng::AudioSource* music = m->musicSource();
  m->Set背景音乐(false);
  EXPECT_FALSE(m->b音乐);
  EXPECT_FLOAT_EQ(music->volume(), 0.f);
  m->Set背景音乐(true);
  // Switching on sets the plain full volume: the entry factor 0.5 of bg is not applied here.
  EXPECT_FLOAT_EQ(music->volume(), 1.f);

  m->RestartMusic();
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, EffectsVolumeAndSwitchReachEveryPooledSource) {
  音效管理器* m = Make();
  eng::AudioSource* a = m->PlayAudio("循环");
  // One looping source and one playing a one-shot, so both kinds of pooled source are covered.
  eng::AudioSource* b = m->PlayAudio("金币");
  ASSERT_TRUE(a && b);
  m->Set音效音量(0.3f);
  // The new volume is written as it is, without an entry factor and replacing the 0.7 both sources
  // started with.
  EXPECT_FLOAT_EQ(a->volume(), 0.3f);
  EXPECT_FLOAT_EQ(b->volume(), 0.3f);

  m->Set音效(false);
  // Switching off stops looping sources and one-shots alike, not just later plays.
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(b->oneShotsPlaying(), 0);
  eng::LogCapture cap;
  EXPECT_EQ(m->PlayAudio("金币"), nullptr);
  EXPECT_TRUE(cap.Contains("设置关闭了"));

  // The switch is already off; going to 0 first makes the next call a rise from silence.
  m->Set音效音量(0.f);
  m->Set音效音量(0.5f);
  EXPECT_TRUE(m->b音效) << "raising the volume switches effects on";
}

TEST_F(AudioManagerTest, DeveloperTuningChangesOnlyTheEntry) {
  音效管理器* m = Make();
  m->PlayMusic(音效枚举::bg);
  m->开发模式修改音量(0.1f, 音效枚举::bg);
  EXPECT_FLOAT_EQ(m->curMusicConfig()->音量, 0.1f);
  // The volume was fixed when the music started, 1 × 0.5, and does not follow the edited entry.
  EXPECT_FLOAT_EQ(m->musicSource()->volume(), 0.5f) << "what plays keeps its volume";
}

TEST_F(AudioManagerTest, CountedPlaysCountTheFirstNameUpToItsLimitThenTheSecond) {
  struct Case {
    int calls, times, times2;
    std::vector<std::pair<std::string, int>> counts;
  };
  // Calls beyond both limits are dropped, as the fifth is with limits 2/2. The first name is
  // counted once even with a limit of 0, so three calls with 0/5 give 1 and 2.
  const Case cases[] = {
      {3, 1, 1, {{"甲", 1}, {"乙", 1}}},
      {1, 1, 1, {{"甲", 1}}},
      {5, 2, 2, {{"甲", 2}, {"乙", 2}}},
      {3, 0, 5, {{"甲", 1}, {"乙", 2}}},
  };
  音效管理器* m = Make();
  for (const Case& c : cases) {
    // Counts stay in the manager between calls, so without this each case would start from the
    // previous one's numbers.
    m->清空限制();
    for (int i = 0; i < c.calls; ++i) m->Play限次数播放Audio("甲", "乙", c.times, c.times2);
    EXPECT_EQ(m->限次数播放, c.counts) << c.calls << " calls, limits " << c.times << "/" << c.times2;
  }
}

TEST_F(AudioManagerTest, QueuedSoundsStartOnFixedStepsAtLeastTheSpacingApart) {
  // One fixed step per frame, 1/32 s each, so every start is on an exact step.
  ctx().time().set_fixedFrameStep(1.f / 32.f);
  // 1/32 is exact in binary, so adding up steps brings no rounding that could shift a start by a
  // frame.
  ctx().time().set_fixedDeltaTime(1.f / 32.f);
  音效管理器* m = Make();
  m->Play限次数播放Audio("金币", "点击", 2, 1);
  m->Play限次数播放Audio("金币", "点击", 2, 1);
  m->Play限次数播放Audio("金币", "点击", 2, 1);
  ASSERT_EQ(m->限次数播放, (std::vector<std::pair<std::string, int>>{{"金币", 2}, {"点击", 1}}));
  // Each name is queued as often as it was counted, in counting order. The queue holds clip names,
  // not entry names, so 金币 appears as coin.
  m->多次错开播放(0);
  EXPECT_EQ(m->等待播放音效, (std::vector<std::string>{"coin", "coin", "点击"}));
  ASSERT_TRUE(m->错开的source);
  // 点击 comes last with its 0.5, so the louder 金币 clips also play at 0.5.
  EXPECT_FLOAT_EQ(m->错开的source->volume(), 0.5f) << "the last name handled sets the one volume";
  EXPECT_EQ(m->限次数播放.size(), 2u) << "counts are kept";

  std::vector<int> starts;  // frame of each start
  size_t left = m->等待播放音效.size();
  // The limit of 20 frames ends the loop if the queue never drains; the count of starts then
  // fails.
  for (int f = 1; f <= 20 && left > 0; ++f) {
    Frames(1);
    // A shorter queue is the sign that a clip was started in this frame.
    if (m->等待播放音效.size() < left) starts.push_back(f);
    left = m->等待播放音效.size();
  }
  ASSERT_EQ(starts.size(), 3u);
  // 1/32 s steps: the wait reaches 0.1 s on the fourth step after a start
  // and is reset there, so the next clip starts on the step after it.
  EXPECT_EQ(starts[1] - starts[0], 4);
  // Three steps make 0.09375 s, short of the 0.1 s spacing, and four make 0.125 s, so the gap is
  // four frames.
  EXPECT_EQ(starts[2] - starts[1], 4);
  EXPECT_FLOAT_EQ(m->等待时间, 0.f) << "an empty queue resets the wait";
}

TEST_F(AudioManagerTest, QueuedSoundsWaitWhileGameTimeStands) {
  音效管理器* m = Make();
  // The first of five allowed plays counts 金币 once, so the queue holds a single clip.
  m->Play限次数播放Audio("金币", "点击", 5, 1);
  m->多次错开播放(0);
  ctx().time().set_timeScale(0.f);
  Frames(10);
  EXPECT_EQ(m->等待播放音效.size(), 1u) << "no fixed steps at time scale 0";
  ctx().time().set_timeScale(1.f);
  // Two frames are far less than the spacing, so the first clip of a queue starts without waiting
  // it out.
  Frames(2);
  EXPECT_TRUE(m->等待播放音效.empty());
}

TEST_F(AudioManagerTest, StaggeredPlayIsRefusedWhileEffectsAreOff) {
  StoreSettings(R"({"I":true,"ListB":[{"t1":"b音效","t2":false}],"ListF":[{"t1":"音效","t2":1}]})");
  音效管理器* m = Make();
  m->Play限次数播放Audio("金币", "点击", 5, 1);
  eng::LogCapture cap;
  // The switch is checked when the queue would be built, so a refused call leaves nothing behind
  // to play later.
  m->多次错开播放(0);
  EXPECT_TRUE(cap.Contains("设置关闭了"));
  EXPECT_TRUE(m->等待播放音效.empty());
}

}  // namespace
