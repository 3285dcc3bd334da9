#pragma once

#include "core/dialogs/通用提示.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

class 图片数值;
namespace eng {
class Image;
}

// How the hero's combat power changed. A screen opens it before a change
// (the popup only notes the power then, showing nothing) and calls
// 比较战斗力 after it: an up or down arrow and the new power counting up,
// shown for 展示时间 seconds of real time after the last change; a rise
// reports the power tasks.
class 战斗力提示 : public 通用提示 {
  ENG_COMPONENT(战斗力提示)

 public:
  战斗力提示() = default;
  战斗力提示(const 战斗力提示& o);

  场景引用<eng::Image> 上升;
  场景引用<eng::Image> 下降;
  场景引用<图片数值> 值;
  int 战斗力 = 0;
  float 展示时间 = 1.5f;
  float cur展示时间 = 0;

  void OpenWindow() override;
  void 比较战斗力();

 protected:
  void Update() override;
};

ENG_FIELDS_DERIVED(战斗力提示, 通用提示, 上升, 下降, 值, 展示时间)
