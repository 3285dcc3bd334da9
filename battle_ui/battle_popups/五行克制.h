#pragma once

#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

class Comp奖励Icon;

// The element window of the HUD: the hero's weapons, each a reward cell
// with its element's badge ("属性" under the cell; none for 普). While it
// is open the battle stands still under "五行克制"; closing resumes at the
// battle's speed.
class 五行克制 : public BaseWindow {
  ENG_COMPONENT(五行克制)

 public:
  五行克制() = default;
  五行克制(const 五行克制& o);

  std::vector<场景引用<Comp奖励Icon>> 把8武器;
  场景引用<eng::GameObject> 关闭按钮;

  void SetUp();
  void OpenWindow() override;
  void CloseWindow() override;

  static constexpr const char* 暂停键 = "五行克制";

 protected:
  void Awake() override;

 private:
  bool 暂停中_ = false;
};

ENG_FIELDS_DERIVED(五行克制, BaseWindow, 把8武器, 关闭按钮)
