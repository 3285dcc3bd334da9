#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "config/多语言文本.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

// One playable level: a difficulty of a chapter, a challenge dungeon
// (Id above 9999) or the first-run tutorial (Id 0). Per-difficulty lists
// are indexed by the 难度枚举 value of the row's 难度.
struct 关卡Data {
  int Id = 0;
  std::vector<int> 龙Ids;
  std::string 场景名;
  int 章节 = 0;
  int 关卡序号 = 0;  // 章节 × 10 + difficulty value
  std::string 难度;  // a 难度枚举 member name
  std::vector<int> 解锁;
  std::vector<int> 开局词条;
  std::vector<int> 奖励阶段;
  std::vector<int> 龙血倍率;
  std::vector<int> 金词条宝箱数量;
  std::vector<int> 金色词条上限;
  std::vector<int> 推荐武器;
  int 升级金色概率 = 0;
  std::vector<int> 奖励s;
  std::string 关卡名字;
  std::vector<int> 扫荡奖励;
  int 通关奖励 = 0;
  std::string 背景;
  std::string 栏杆;
  int 推送次数 = 0;
  int 全要次数 = 0;
  std::string bgBundle;
  std::string langanBundle;
  std::vector<int> 出混沌区间;
  std::vector<int> 出金色宝箱区间;
  int 混沌宝箱概率 = 0;

  // The difficulty value; none when 难度 names no member.
  std::optional<难度枚举> 难度值() const { return cfg::ParseEnum<难度枚举>(难度); }

  // Unlock rules (they read the player record's cleared levels).
  int Get解锁章节() const;
  bool bIs解锁() const;
  // The level to play next to open this one, followed to its end; the row itself when open.
  关卡Data* 解锁目标();
  std::string 解锁条件() const;
  多语言文本 多语言解锁条件() const;

  // Values of the row's difficulty.
  bool 开局有词条() const;
  int 金色宝箱数量() const;
  int Get金色限制() const;
  float cur龙血倍率() const;
  float 攻击力加倍(int 龙配置攻击力) const;
  std::pair<int, int> 出混沌的概率() const;
  std::pair<int, int> 出金色的概率() const;
  int Get扫荡() const;
  float Get扫荡比例() const;
  std::string 真名() const;

  // Background and railing art, loaded on first use and cached in the row.
  bool BNeedLoadBg() const;
  eng::Task<const eng::Sprite*> 动态Get背景(bool 自动清理 = false);
  eng::Task<const eng::Sprite*> 动态Get栏杆();
  const eng::Sprite* 背景Icon() const { return 背景Icon_; }
  const eng::Sprite* 栏杆Icon() const { return 栏杆Icon_; }

  // Puts the background and railing into two interface images (either may
  // be null), loading what is missing; started and not awaited. ImageT is
  // the interface image: sprite()/set_sprite, gameObject(), rectTransform().
  template <class ImageT>
  eng::Task<> SetBg(ImageT* img, ImageT* langan);

  // The built-in background and railing resources named by bgBundle and langanBundle.
  static constexpr const char* k内置背景 = "xuedi";
  static constexpr const char* k内置栏杆 = "xuedi1";

 private:
  const eng::Sprite* 背景Icon_ = nullptr;
  const eng::Sprite* 栏杆Icon_ = nullptr;
};

// The level table.
class 关卡配置 : public M1::BaseModel<关卡配置, 关卡Data> {
 public:
  static const cfg::TableSchema<关卡配置, 关卡Data>& Schema();
  CFG_TABLE_FROM_JSON(关卡配置, 关卡Data)

  // The scenes a level may play in.
  static const std::vector<std::string>& 战斗场景();

  // The normal, hard and nightmare rows of a chapter, stopping at the first
  // difficulty it lacks; a chapter without a normal row gives the highest
  // chapter's. Empty (logged) when the highest chapter has no normal row either.
  std::vector<行> Get章节3关(int cur章节) const;
  // Normal-level keys of the previous and the next chapter, -1 where there is none.
  std::pair<int, int> Get上下章节(int 章节) const;
  // The row of a chapter and a difficulty value; else the first row of the highest chapter.
  关卡Data* Get关卡(int cur章节, int cur难度) const;
  bool Get是否解锁(int 关卡序号) const;
  std::vector<行> Get之前解锁章节(int 关卡序号) const;
  std::vector<行> Get之后解锁章节(int 关卡序号) const;
  std::string Get关卡简称(int id) const;
  std::string Get多语言关卡简称(int id) const;
  std::string Get对应难度(int id) const;
  int Id转序号(int id) const;
  // The gate of a whole difficulty ("困难" after level 60, "噩梦" after 110); empty when open.
  static std::string 大解锁条件(const std::string& 难度);
  static 多语言文本 大解锁条件多语言(const std::string& 难度);

  // The first row with that key, or null.
  关卡Data* Find序号(int 关卡序号) const;
  // The first row with that id, or null.
  关卡Data* FindId(int id) const;
  int 最高章节() const;
};

template <class ImageT>
eng::Task<> 关卡Data::SetBg(ImageT* img, ImageT* langan) {
  // The images may go while the art loads: they are held weakly.
  eng::Ref<ImageT> bg(img), rail(langan);
  auto placeRailing = [](ImageT* image, const eng::Sprite* s) {
    image->set_sprite(s);
    image->gameObject()->SetActive(true);
    if (s) {
      auto* rt = image->rectTransform();
      rt->set_sizeDelta({rt->sizeDelta().x, s->worldSize().y * 100.f});
    }
  };
  if (rail) {
    if (栏杆Icon_)
      placeRailing(rail.Get(), 栏杆Icon_);
    else
      rail->gameObject()->SetActive(false);
  }
  if (bg) {
    if (!背景Icon_) co_await 动态Get背景();
    if (bg) bg->set_sprite(背景Icon_);
  }
  if (rail && !栏杆Icon_ && !langanBundle.empty()) {
    const eng::Sprite* s = co_await 动态Get栏杆();
    if (rail) placeRailing(rail.Get(), s);
  }
}
