#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

// Music by name; the member's name is the entry name looked up.
enum class 音效枚举 { bg = 0, 点击 = 1, 战场bg = 2 };

// "bg", "点击", "战场bg"; "" for a value outside the enum.
std::string 音效枚举名(音效枚举 e);

// The game's music and sound effects: a configured list of named entries,
// one music source and a pool of effect sources per sound name, each a copy
// of the scene's template source placed beside it. Switches and volumes
// come from the settings record when the manager registers, and from the
// settings screen afterwards. Clips are the engine's clip names.
class 音效管理器 : public M0::BaseSingleMono<音效管理器> {
  ENG_COMPONENT(音效管理器)

 public:
  // One configured sound entry.
  struct AudioClipStruct {
    std::string name;
    std::string key;
    std::string clip;
    float 音量 = 1.f;
    float 音量延迟 = 0.f;
    std::vector<std::string> 随机clip;
    bool 循环 = false;
  };

  音效管理器() = default;
  // Copies the configuration only, never the pools or the playing state.
  音效管理器(const 音效管理器& o);

  // Scene data.
  std::vector<AudioClipStruct> clipsConfig;
  场景引用<eng::AudioSource> baseSouce;
  场景引用<eng::AudioSource> MusicSouce;

  std::vector<std::pair<std::string, int>> 限次数播放;
  std::map<std::string, std::vector<eng::Ref<eng::AudioSource>>> clips;
  bool b音乐 = false;
  float 音乐音量 = 0.f;
  bool b音效 = false;
  float 音效音量 = 0.f;
  bool b震动 = false;
  std::vector<std::string> 等待播放音效;
  float 等待时间 = 0.f;
  float 错开播放等待时间 = 0.1f;
  eng::Ref<eng::AudioSource> 错开的source;

  // The source used, or null when nothing plays ("无", effects off, no
  // entry, no clip).
  eng::AudioSource* PlayAudio(const std::string& name);
  void PlayAudio(音效枚举 name) { PlayAudio(音效枚举名(name)); }
  void PlayMusic(音效枚举 name);
  void RestartMusic();

  void SetMusic音量(float f);
  void Set音效音量(float f);
  void Set背景音乐(bool isOpen);
  void Set音效(bool isOpen);

  // Counts plays only; 多次错开播放 queues them, served on the fixed steps.
  void Play限次数播放Audio(const std::string& name1, const std::string& name2, int times, int times2);
  void 多次错开播放(float t);
  void 清空限制() { 限次数播放.clear(); }

  void 开发模式修改音量(float f, 音效枚举 t);
  // Reads the settings record again.
  void 抖音初始化后加载设置缓存() { 读取设置(); }

  // The entry of the music last started; null before any.
  const AudioClipStruct* curMusicConfig() const;
  eng::AudioSource* baseSource() const { return baseSouce.Get(this); }
  eng::AudioSource* musicSource() const { return MusicSouce.Get(this); }

 protected:
  void AwakeInit() override;
  void FixedUpdate() override;

 private:
  bool 音乐开启() const { return b音乐 && 音乐音量 > 0.f; }
  bool 音效开启() const { return b音效 && 音效音量 > 0.f; }
  void 读取设置();
  const AudioClipStruct* 查找配置(const std::string& name) const;
  // The clip to play for the entry; "" when it has none that can play.
  std::string 选择clip(const AudioClipStruct& c) const;
  // A new copy of the template source beside it; null without a template.
  eng::AudioSource* 复制源();
  eng::AudioSource* 取空闲源(const std::string& name);

  std::optional<size_t> 当前音乐;
};

ENG_FIELDS(音效管理器::AudioClipStruct, name, key, clip, 音量, 音量延迟, 随机clip, 循环)
ENG_FIELDS(音效管理器, clipsConfig, baseSouce, MusicSouce, 错开播放等待时间)
