#pragma once

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

// The popup with the players' group picture, opened from the main screen:
// the template's picture and a tap that closes it.
class 群二维码 : public BaseWindow {
  ENG_COMPONENT(群二维码)

 public:
  群二维码() = default;
  群二维码(const 群二维码& o);

  场景引用<eng::GameObject> 关闭按钮;

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(群二维码, BaseWindow, 关闭按钮)
