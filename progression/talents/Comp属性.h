#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One attribute line of the bonus summary: the value of one stat, as a
// percentage, a whole number or a plain number; the label and icon come
// from the template.
class Comp属性 : public eng::Component {
  ENG_COMPONENT(Comp属性)

 public:
  Comp属性() = default;
  Comp属性(const Comp属性& o);

  场景引用<eng::Text> text生命;
  场景引用<eng::Text> text属性;
  场景引用<eng::Image> Icon;
  bool 使用百分号 = false;
  bool 使用Int = false;

  void SetUp(float l);
  void 归0();
  // The text SetUp writes for l.
  static std::string 格式(float l, bool 百分号, bool 整数);
};

ENG_FIELDS(Comp属性, text生命, text属性, Icon, 使用百分号, 使用Int)
