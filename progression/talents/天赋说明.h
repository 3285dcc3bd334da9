#pragma once

#include <vector>

#include "config/config_enums.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/json/FieldTable.h"
#include "progression/talents/Comp属性.h"

// The summary popup of every lit talent: the summed stat bonuses on their
// attribute lines, and one line per group of the other talents (one per
// kind; the fragment talents one per quality). The character screen shows
// the hero's summed attributes in it too.
class 天赋说明 : public BaseWindow {
  ENG_COMPONENT(天赋说明)

 public:
  天赋说明() = default;
  天赋说明(const 天赋说明& o);

  // One special-talent line; its child "Content" is a localised text.
  场景引用<eng::GameObject> obj特殊天赋;
  场景引用<eng::GameObject> 特殊天赋Tran;
  std::vector<组合类<玩家常用属性, 场景引用<Comp属性>>> 属性详情;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  std::vector<eng::GameObject*> List特殊天赋Copy;

  void SetUp();
  void 主角属性Show();

 protected:
  void Awake() override;

 private:
  void 显示属性(const std::map<玩家常用属性, float>& 加成);
};

ENG_FIELDS_DERIVED(天赋说明, BaseWindow, obj特殊天赋, 特殊天赋Tran, 属性详情, 关闭按钮)
