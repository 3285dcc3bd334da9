#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "ui/neighbours/battle_ui/属性和结算行.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class Base武器;
class Text货币;
struct 武器单独Data;

// One weapon's row on the battle HUD (damage dealt, affix count, cooldown,
// element arrows against this level's dragons), and the same row in its
// collection form (level instead of the affix count). Pooled under
// "属性和结算", the sealed look under "属性和结算灰色". The interface kit's
// collection card holds it as the weapon row it declares.
class Comp属性和结算 : public 属性和结算行 {
  ENG_COMPONENT(Comp属性和结算)

 public:
  Comp属性和结算() = default;
  Comp属性和结算(const Comp属性和结算& o);

  场景引用<eng::Image> 背景Img;
  场景引用<eng::Image> Icon;
  场景引用<eng::Text> Count;
  场景引用<Text货币> 累计伤害;
  bool is封印 = false;
  场景引用<eng::Image> 冷却;
  场景引用<eng::GameObject> 上扬;
  场景引用<eng::GameObject> 下降;
  int Id = 0;
  int n累计伤害 = 0;
  int Order = -1;

  // The battle form.
  void SetUp(Base武器* 武器);
  // The collection form: "Lv:{level + 1}", or 0 below level 0.
  void SetUp(const 武器单独Data& 武器, int level, int maxLevel) override;
  void 更新信息(Base武器* 武器);
  void Reset();
  void 主动回收(bool 转移) override;
  bool Is封印() const { return is封印; }

  static constexpr const char* 池键 = "属性和结算";
  static constexpr const char* 灰色池键 = "属性和结算灰色";
};

ENG_FIELDS(Comp属性和结算, 背景Img, Icon, Count, 累计伤害, is封印, 冷却, 上扬, 下降)
