#pragma once

#include <memory>
#include <vector>

#include "battle/weapon/子弹.h"
#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/tween/Tween.h"

class 词条子弹;
struct 武器词条Data;

// The first dungeon's good bullet: it glides from the top of its layer to
// the bottom carrying a few affix bullets, each showing one affix drawn
// from its pool; the hero takes the first one it touches and the whole
// bullet goes with the other choices. Untouched, it ends at the bottom.
class 龙的好子弹 : public 子弹 {
  ENG_COMPONENT(龙的好子弹)

 public:
  龙的好子弹();
  龙的好子弹(const 龙的好子弹& o);

  float 移动时间 = 2;  // seconds from the top to the bottom
  std::vector<场景引用<词条子弹>> 左子弹;
  eng::Tween 移动;
  std::vector<武器枚举> 随机武器;  // their affixes enter the pool
  int 固定武器 = 1000;            // its affixes always enter the pool
  std::vector<std::shared_ptr<武器词条Data>> 准备的词条;

  // Starts the glide down the firing weapon's bullet layer.
  void Init() override;
  // The glide moves it.
  void 子弹运行() override {}
  void 销毁() override;
  // Builds the pool and lets each affix bullet draw from what the ones
  // before it left.
  void 处理宝箱(宝箱类型 宝箱);
  // The hero took one: every affix bullet goes quiet, the glide stops
  // where it is and the bullet ends.
  void 提前销毁();
};

ENG_FIELDS_DERIVED(龙的好子弹, 子弹, 移动时间, 左子弹, 随机武器, 固定武器)
