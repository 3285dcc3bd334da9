#pragma once

#include "config/growth_tables/角色主角技能.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class 装备界面;

// A hero card of the skin page: name, portrait, level marks, the current
// hero's mark, and for a locked hero its lock and fragment progress.
// Building the card of a locked hero whose fragments suffice unlocks it.
class Comp角色 : public eng::Component {
  ENG_COMPONENT(Comp角色)

 public:
  Comp角色() = default;
  Comp角色(const Comp角色& o);

  场景引用<ZanvLocalization::本地化组件txt> 名字;
  场景引用<eng::GameObject> 使用中;
  场景引用<eng::GameObject> 锁;
  场景引用<Comp品质勾玉> 勾玉;
  // Fragment progress of a locked hero, "held/needed".
  场景引用<eng::Text> slider;
  场景引用<eng::Image> 立绘;
  场景引用<eng::GameObject> 按钮;

  // Runtime.
  int CurId = 0;
  装备界面* Window = nullptr;

  // Unlocked or not, after a possible unlock.
  bool SetUp(int id, const 角色主角技能Data* data);
  void 选择角色();
  // The unlock of a locked hero with enough fragments: the fragments spent
  // and the hero at level 0 (with its weapon) in one save. False when it
  // stays locked.
  static bool 解锁(int id, int 需要碎片);

 protected:
  void Awake() override;
};

ENG_FIELDS(Comp角色, 名字, 使用中, 锁, 勾玉, slider, 立绘, 按钮)
