#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
namespace ZanvLocalization {
class 本地化组件txt;
}
class 保安武器;

// One guard-skill button of the battle HUD: the skill's icon, name and
// description, active or grey, the ad mark when the next use needs an ad
// and the cover once an ad paid for it in this battle. The first use of
// each skill position is free once for the player (its marker in
// Reward序号, saved with the use); an opening affix 再一次免费 adds a free
// use per battle.
class 主动技能 : public eng::Component {
  ENG_COMPONENT(主动技能)

 public:
  主动技能() = default;
  主动技能(const 主动技能& o);

  int index = 0;
  std::vector<场景引用<eng::Image>> Icon;
  场景引用<ZanvLocalization::本地化组件txt> Name;
  场景引用<ZanvLocalization::本地化组件txt> 详情;
  场景引用<ZanvLocalization::本地化组件txt> 详情灰色;
  场景引用<eng::GameObject> 掩码;
  int Order = 0;
  保安武器* cur武器 = nullptr;  // the hero's, rebuilt with every battle preparation
  场景引用<eng::GameObject> 灰色;
  场景引用<eng::GameObject> 亮色;
  场景引用<eng::GameObject> 视频图标;
  bool 免费 = false;
  int 免费标识 = -1;

  void SetUp(int i, 保安武器* 武器);
  void OnClick使用技能();
  std::string GetCur武器Type() const;

 protected:
  void Awake() override;
};

ENG_FIELDS(主动技能, Icon, Name, 详情, 详情灰色, 掩码, 灰色, 亮色, 视频图标)
