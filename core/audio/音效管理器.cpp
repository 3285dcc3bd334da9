/*
 * Plays music through one source and effects through pools of copied sources, using switches and
 * volumes loaded from the settings record in AwakeInit. PlayAudio finds the entry, picks a clip,
 * takes an idle source or copies the template, and starts it. Limited effects go another way:
 * Play限次数播放Audio counts, 多次错开播放 turns the counts into a queue, and FixedUpdate plays that queue
 * one clip at a time through a source of its own. The counts stay until 清空限制, so queuing twice
 * without it queues the same sounds again.
 */
#include "core/audio/音效管理器.h"

#include <charconv>

#include "core/persisted_record/设置缓存.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(音效管理器)

namespace {

// Shortest text that reads back as the same float ("1", "0.5"), as the
// game's logs print numbers.
std::string 数字文本(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A missing key reads as off, and 读数值 gives 0 in the same case, so an incomplete record means
// silence, not an error. With duplicate keys the first one wins.
bool 读开关(const 设置缓存& s, const std::string& key) {
  for (const auto& e : s.ListB)
    if (e.t1 == key) return e.t2;
  return false;
}

float 读数值(const 设置缓存& s, const std::string& key) {
  for (const auto& e : s.ListF)
    if (e.t1 == key) return e.t2;
  return 0.f;
}

}  // namespace

std::string 音效枚举名(音效枚举 e) {
  switch (e) {
    case 音效枚举::bg:
      return "bg";
    case 音效枚举::点击:
      return "点击";
    case 音效枚举::战场bg:
      return "战场bg";
  }
  return "";
}

// Switches and volumes are not copied: they stay off and 0 until 读取设置 runs on the copy.
音效管理器::音效管理器(const 音效管理器& o)
    : BaseSingleMono<音效管理器>(o),
      clipsConfig(o.clipsConfig),
      baseSouce(场景引用<eng::AudioSource>::ForCopy(o.baseSouce, o)),
      MusicSouce(场景引用<eng::AudioSource>::ForCopy(o.MusicSouce, o)),
      错开播放等待时间(o.错开播放等待时间) {}

void 音效管理器::AwakeInit() {
  BaseSingleMono::AwakeInit();
  设置缓存::Instance().默认数据({});
  读取设置();
}

void 音效管理器::读取设置() {
  设置缓存& s = 设置缓存::Instance();
  eng::Log::Info("查看音效配置内容");
  for (const auto& e : s.ListB) eng::Log::Info(e.t1 + (e.t2 ? "True" : "False"));
  for (const auto& e : s.ListF) eng::Log::Info(e.t1 + "=>" + 数字文本(e.t2));
  eng::Log::Info("查看音效配置内容===============================");
  b音乐 = 读开关(s, "b音乐");
  b音效 = 读开关(s, "b音效");
  b震动 = 读开关(s, "震动");
  音乐音量 = 读数值(s, "音乐");
  音效音量 = 读数值(s, "音效");
}

const 音效管理器::AudioClipStruct* 音效管理器::查找配置(const std::string& name) const {
  for (const auto& c : clipsConfig)
    if (c.name == name) return &c;
  return nullptr;
}

// A non-empty 随机clip replaces the entry's own clip, which then plays only if it is listed there
// too.
std::string 音效管理器::选择clip(const AudioClipStruct& c) const {
  std::string clip = c.clip;
  if (!c.随机clip.empty()) {
    int i = eng::Context::Current().random().Range(0, static_cast<int>(c.随机clip.size()));
    clip = c.随机clip[static_cast<size_t>(i)];
  }
  // A clip name the sound system cannot load counts as no clip: nothing
  // would be heard, so the caller gets no source.
  if (clip.empty() || !eng::Context::Current().Service<eng::AudioSystem>().Preload(clip)) return "";
  return clip;
}

eng::AudioSource* 音效管理器::复制源() {
  eng::AudioSource* base = baseSouce.Get(this);
  if (!base || !base->gameObject()) {
    eng::Log::Error("音效管理器没有配置baseSouce");
    return nullptr;
  }
  eng::GameObject* src = base->gameObject();
  // The copy holds the same sources in the same order; take the one that
  // matches the template.
  auto all = src->GetComponents<eng::AudioSource>();
  // If the template is the second of three sources, index is 1 and copies[1] is returned.
  size_t index = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == base) index = i;
  eng::GameObject* copy = eng::GameObject::Instantiate(*src, src->parent());
  auto copies = copy->GetComponents<eng::AudioSource>();
  return index < copies.size() ? copies[index] : nullptr;
}

// Returns the first idle source of this name and makes a new one only when all are playing, so a
// pool grows to the largest number of overlapping plays. Destroyed sources are dropped during the
// scan; i stays put after an erase because the next element has moved into its place.
eng::AudioSource* 音效管理器::取空闲源(const std::string& name) {
  auto it = clips.find(name);
  if (it != clips.end()) {
    auto& list = it->second;
    for (size_t i = 0; i < list.size();) {
      eng::AudioSource* s = list[i].Get();
      if (!s) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (!s->isPlaying()) return s;
      ++i;
    }
  }
  eng::AudioSource* made = 复制源();
  if (made) clips[name].emplace_back(made);
  return made;
}

eng::AudioSource* 音效管理器::PlayAudio(const std::string& name) {
  if (name == "无") return nullptr;
  if (!音效开启()) {
    eng::Log::Info("设置关闭了");
    return nullptr;
  }
  // Entry and clip are settled before a source is taken, so an unknown name or an unloadable clip
  // adds nothing to the pool.
  const AudioClipStruct* c = 查找配置(name);
  if (!c) return nullptr;
  const std::string clip = 选择clip(*c);
  if (clip.empty()) return nullptr;
  // Copied: creating a source must not leave the entry pointer dangling.
  const AudioClipStruct entry = *c;
  eng::AudioSource* s = 取空闲源(name);
  if (!s) return nullptr;
  s->set_clip(clip);
  s->set_loop(entry.循环);
  // With 音量 0.5 and 音效音量 0.8, v is 0.4. A positive 音量延迟 takes precedence over 循环 below; such an
  // entry still loops because the flag is already set.
  const float v = entry.音量 * 音效音量;
  if (entry.音量延迟 > 0.f) {
    s->set_volume(v);
    s->PlayDelayed(entry.音量延迟);
  } else if (entry.循环) {
    s->Play();
  } else {
    s->PlayOneShot(clip, v);
  }
  eng::Log::Info("播放音频:" + clip + "=>" + 数字文本(v));
  return s;
}

void 音效管理器::PlayMusic(音效枚举 name) {
  const std::string n = 音效枚举名(name);
  for (size_t i = 0; i < clipsConfig.size(); ++i) {
    const AudioClipStruct& c = clipsConfig[i];
    if (c.name != n) continue;
    if (c.clip.empty()) return;
    eng::AudioSource* music = MusicSouce.Get(this);
    if (!music) {
      eng::Log::Error("音效管理器没有配置MusicSouce");
      return;
    }
    当前音乐 = i;
    music->set_clip(c.clip);
    // With music off the track still starts, at volume 0, because Set背景音乐 only acts on a source
    // that is playing and could not bring the music back otherwise.
    music->set_volume((音乐开启() ? 音乐音量 : 0.f) * c.音量);
    music->Play();
    return;
  }
  eng::Log::Warning("没有音乐配置: " + n);
}

void 音效管理器::RestartMusic() {
  eng::AudioSource* music = MusicSouce.Get(this);
  if (music && music->isPlaying()) {
    music->Stop();
    music->Play();
  }
}

// An index survives a reallocation of clipsConfig, which a pointer would not. It is range-checked
// because the list is public and may have shrunk since PlayMusic.
const 音效管理器::AudioClipStruct* 音效管理器::curMusicConfig() const {
  return 当前音乐 && *当前音乐 < clipsConfig.size() ? &clipsConfig[*当前音乐] : nullptr;
}

void 音效管理器::SetMusic音量(float f) {
  音乐音量 = f;
  // Before any music started there is no entry factor; the next PlayMusic
  // sets the volume anyway.
  if (const AudioClipStruct* c = curMusicConfig())
    if (eng::AudioSource* music = MusicSouce.Get(this)) music->set_volume(c->音量 * f);
  // A volume of 0 leaves the switch as it was; 音乐开启 needs both, so the music counts as off either
  // way.
  if (f > 0.f) b音乐 = true;
}

void 音效管理器::Set音效音量(float f) {
  音效音量 = f;
  for (auto& [name, list] : clips)
    for (auto& r : list)
      if (eng::AudioSource* s = r.Get()) s->set_volume(f);
  if (f > 0.f) b音效 = true;
}

void 音效管理器::Set背景音乐(bool isOpen) {
  b音乐 = isOpen;
  eng::AudioSource* music = MusicSouce.Get(this);
  if (music && music->isPlaying()) music->set_volume(isOpen ? 1.f : 0.f);
}

void 音效管理器::Set音效(bool isOpen) {
  b音效 = isOpen;
  if (isOpen) return;
  for (auto& [name, list] : clips)
    for (auto& r : list)
      if (eng::AudioSource* s = r.Get()) s->Stop();
}

// Fills name1 up to times, then name2 up to times2, and ignores further calls. With limits 3 and
// 2, calls one to three count for name1, four and five for name2, and the sixth does nothing. A
// name not yet in the list is counted once even if its limit is 0.
void 音效管理器::Play限次数播放Audio(const std::string& name1, const std::string& name2, int times, int times2) {
  auto find = [this](const std::string& n) -> std::pair<std::string, int>* {
    for (auto& e : 限次数播放)
      if (e.first == n) return &e;
    return nullptr;
  };
  auto raise = [&](const std::string& n) {
    if (auto* e = find(n)) {
      ++e->second;
    } else {
      限次数播放.emplace_back(n, 1);
    }
  };
  auto* first = find(name1);
  if (first && first->second >= times) {
    auto* second = find(name2);
    if (second && second->second >= times2) return;
    raise(name2);
    return;
  }
  raise(name1);
}

void 音效管理器::多次错开播放(float t) {
  (void)t;
  if (!音效开启()) {
    eng::Log::Info("设置关闭了");
    return;
  }
  for (const auto& [name, count] : 限次数播放) {
    const AudioClipStruct* c = 查找配置(name);
    if (!c) continue;
    // Chosen once per name, so all count repeats queue the same clip even when the entry has
    // random ones.
    const std::string clip = 选择clip(*c);
    if (clip.empty()) continue;
    const float v = c->音量;
    if (!错开的source) 错开的source = 复制源();
    if (!错开的source) return;
    错开的source->set_volume(v);
    for (int i = 0; i < count; ++i) 等待播放音效.push_back(clip);
  }
}

// Changes the entry only; music already playing keeps its volume until the next SetMusic音量 or
// PlayMusic.
void 音效管理器::开发模式修改音量(float f, 音效枚举 t) {
  const std::string n = 音效枚举名(t);
  for (auto& c : clipsConfig)
    if (c.name == n) {
      c.音量 = f;
      return;
    }
}

// A 等待时间 of exactly 0 means the next clip may play. With a 0.02 step and a wait of 0.1, clips
// start about five steps apart. Emptying the queue resets the time, so a sound queued later starts
// on the next fixed step. The clip leaves the queue even when the source is gone, so the queue
// cannot stall.
void 音效管理器::FixedUpdate() {
  if (等待播放音效.empty()) return;
  if (等待时间 == 0.f) {
    std::string clip = 等待播放音效.front();
    等待播放音效.erase(等待播放音效.begin());
    if (eng::AudioSource* s = 错开的source.Get()) {
      s->set_clip(clip);
      s->PlayOneShot(clip);
    }
  }
  等待时间 += eng::Context::Current().time().fixedDeltaTime();
  if (等待时间 >= 错开播放等待时间 || 等待播放音效.empty()) 等待时间 = 0.f;
}
