#pragma once

#include <vector>

#include "config/growth_tables/角色主角技能.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/hero_skills/Comp主角技能.h"

// The current hero's star-up: every skill step of the hero in a list, the
// price of the next step and its button. At the last step there is no
// button and no price.
class 主角技能界面 : public BaseWindow {
  ENG_COMPONENT(主角技能界面)

 public:
  主角技能界面() = default;
  主角技能界面(const 主角技能界面& o);

  场景引用<Comp主角技能> baseComp;
  场景引用<eng::GameObject> tran技能节点;
  场景引用<eng::GameObject> 金币图标;
  场景引用<eng::Text> 金币;
  场景引用<eng::GameObject> 灵玉图标;
  场景引用<eng::Text> 灵玉;
  场景引用<eng::GameObject> 碎片图标;
  场景引用<eng::Text> 碎片;
  场景引用<eng::GameObject> 价格;
  场景引用<eng::GameObject> 灰色按钮;
  场景引用<eng::GameObject> 升星按钮;
  场景引用<eng::GameObject> 没有按钮;
  场景引用<Comp品质勾玉> 当前等级勾玉;
  场景引用<ZanvLocalization::本地化组件txt> 立绘Name;
  场景引用<eng::GameObject> 升级光效;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  std::vector<Comp主角技能*> allComp;
  角色主角技能::行 当前Data;

  void SetUp();
  void 当前升星条件();
  void 升星金币提示();
  void 升星OnClick();
  void CloseWindow() override;
  // The step's costs are all held: the fragments of the row's hero, gold
  // and jade.
  static bool 够(const 角色主角技能Data& d);
  // The star-up of the row's hero: every cost checked, then spent with the
  // level raise in one save. False (nothing spent) when one falls short.
  static bool 升星(const 角色主角技能Data& d);

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(主角技能界面, BaseWindow, baseComp, tran技能节点, 金币图标, 金币, 灵玉图标, 灵玉, 碎片图标, 碎片, 价格,
                   灰色按钮, 升星按钮, 没有按钮, 当前等级勾玉, 立绘Name, 升级光效, 关闭按钮)
