#pragma once

#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

// A two-state toggle: a click flips 选中; selectObj shows while selected,
// unSelectObj while not.
class 切换按钮 : public M0::GameButton {
  ENG_COMPONENT(切换按钮)

 public:
  切换按钮() = default;
  切换按钮(const 切换按钮& o);

  bool 选中 = false;
  场景引用<eng::GameObject> selectObj;
  场景引用<eng::GameObject> unSelectObj;

  void 单选OnClick();
  void 更新状态(bool b);

 protected:
  void Start() override;

 private:
  void 显示();
};

ENG_FIELDS_DERIVED(切换按钮, M0::GameButton, 选中, selectObj, unSelectObj)
