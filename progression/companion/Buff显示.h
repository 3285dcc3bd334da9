#pragma once

#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// One fruit effect as a line: the fruit's icon and its effect text with
// the amount filled in.
class Buff显示 : public eng::Component {
  ENG_COMPONENT(Buff显示)

 public:
  Buff显示() = default;
  Buff显示(const Buff显示& o);

  场景引用<ZanvLocalization::本地化组件txt> 天赋说明文字;
  场景引用<eng::Image> 天赋图标;

  // An unknown fruit leaves the line empty.
  void 设置buff数据(int id);
};

ENG_FIELDS(Buff显示, 天赋说明文字, 天赋图标)
