#pragma once

#include <string>

#include "config/growth_tables/角色主角技能.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// A hero skill card: the skill's icon on the frame of its quality, its name
// and description, and a lock while the hero is below the row's level. Each
// part is filled only when the template has it.
class Comp换形技能 : public eng::Component {
  ENG_COMPONENT(Comp换形技能)

 public:
  Comp换形技能() = default;
  Comp换形技能(const Comp换形技能& o);

  场景引用<eng::Image> Icon;
  场景引用<ZanvLocalization::本地化组件txt> 技能名字;
  场景引用<ZanvLocalization::本地化组件txt> 技能描述;
  场景引用<eng::Image> Bg;
  场景引用<eng::GameObject> 锁Obj;

  // No row hides the card.
  void SetUp(const 角色主角技能Data* data, int curLevel);

  // The name a skill shows: its own, or for a passive skill (named "无") its
  // key, which names what it raises.
  static std::string 显示名字(const 角色主角技能Data& data);
};

ENG_FIELDS(Comp换形技能, Icon, 技能名字, 技能描述, Bg, 锁Obj)
