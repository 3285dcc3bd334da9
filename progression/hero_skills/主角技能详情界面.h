#pragma once

#include <vector>

#include "config/growth_tables/角色主角技能.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "progression/hero_skills/Comp主角技能.h"
#include "progression/hero_skills/Comp换形技能.h"

// One skill of a hero in detail: its card at the rank the hero has reached,
// its name, and every rank of the skill in table order, the ranks above
// the hero's level locked.
class 主角技能详情界面 : public BaseWindow {
  ENG_COMPONENT(主角技能详情界面)

 public:
  主角技能详情界面() = default;
  主角技能详情界面(const 主角技能详情界面& o);

  场景引用<Comp换形技能> 技能;
  场景引用<Comp主角技能> baseComp;
  场景引用<eng::GameObject> 技能详情节点;
  场景引用<ZanvLocalization::本地化组件txt> 技能名字;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime: the rank rows now shown.
  std::vector<Comp主角技能*> pools;

  // Fills the window for the row's hero and skill key.
  void SetUp(const 角色主角技能Data& data);

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(主角技能详情界面, BaseWindow, 技能, baseComp, 技能详情节点, 技能名字, 关闭按钮)
