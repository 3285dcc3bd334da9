#pragma once

#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

struct 武器Data;
struct 武器单独Data;
struct 装备养成Data;
struct 装备配置Data;
class Comp品质勾玉;
namespace eng {
class Image;
class Text;
class CanvasGroup;
}  // namespace eng

// One perk line of the weapon and equipment screens: the perk a level row
// unlocks, its name and description, an icon, a quality background, and,
// while it is still locked, a lock, the marks of its level and "unlocks at
// level n".
class Comp武器技能名称 : public eng::Component {
  ENG_COMPONENT(Comp武器技能名称)

 public:
  Comp武器技能名称() = default;
  Comp武器技能名称(const Comp武器技能名称& o);

  场景引用<ZanvLocalization::本地化组件txt> 技能名称;
  场景引用<ZanvLocalization::本地化组件txt> 技能描述;
  场景引用<eng::Image> icon;
  场景引用<eng::Image> 背景;
  场景引用<eng::CanvasGroup> 隐藏;
  场景引用<eng::GameObject> 锁;
  场景引用<Comp品质勾玉> 勾玉;
  场景引用<ZanvLocalization::本地化组件txt> XLevelUnLock;

  // Weapons: without a row the line turns invisible.
  void SetUp(const 武器Data* data, const 武器单独Data& data单独);
  // Equipment: without a row the line's object is hidden.
  void SetUp装备(const 装备养成Data* data, const 装备配置Data* data单独, int curLevel);
};

ENG_FIELDS(Comp武器技能名称, 技能名称, 技能描述, icon, 背景, 隐藏, 锁, 勾玉, XLevelUnLock)
