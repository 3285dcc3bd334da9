#pragma once

#include <string>

#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Image.h"

// The day label beside a sign-in row: its background and its text colour say
// whether the day can be claimed.
class 七日签到天数 : public eng::Component {
  ENG_COMPONENT(七日签到天数)

 public:
  七日签到天数() = default;
  七日签到天数(const 七日签到天数& o);

  场景引用<eng::Image> Bg;
  场景引用<ZanvLocalization::本地化组件txt> 文本;

  // img is a sprite key.
  void Set样式(const std::string& img, eng::Color 文本颜色);
};

ENG_FIELDS(七日签到天数, Bg, 文本)
