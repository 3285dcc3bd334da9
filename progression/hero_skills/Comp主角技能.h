#pragma once

#include "config/growth_tables/角色主角技能.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "engine/ui/Text.h"

// One step of a hero's skills in the star-up list: its marks, the skill's
// name and description, and while the hero is below it the lock and what
// unlocks it.
class Comp主角技能 : public eng::Component {
  ENG_COMPONENT(Comp主角技能)

 public:
  Comp主角技能() = default;
  Comp主角技能(const Comp主角技能& o);

  场景引用<Comp品质勾玉> 勾玉;
  场景引用<ZanvLocalization::本地化组件txt> 技能名字;
  场景引用<ZanvLocalization::本地化组件txt> 技能描述;
  场景引用<eng::GameObject> 锁;
  场景引用<ZanvLocalization::本地化组件txt> 解锁信息;

  void SetUp(const 角色主角技能Data& data, int curLevel);
};

ENG_FIELDS(Comp主角技能, 勾玉, 技能名字, 技能描述, 锁, 解锁信息)
