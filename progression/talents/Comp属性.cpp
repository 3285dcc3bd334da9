/*
 * Writes one stat value into a text as a percentage, a whole number or a plain number, as its two
 * flags choose.
 */
#include "progression/talents/Comp属性.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/widgets/数字格式.h"

ENG_REGISTER_COMPONENT(Comp属性)

Comp属性::Comp属性(const Comp属性& o)
    : eng::Component(o),
      text生命(场景引用<eng::Text>::ForCopy(o.text生命, o)),
      text属性(场景引用<eng::Text>::ForCopy(o.text属性, o)),
      Icon(场景引用<eng::Image>::ForCopy(o.Icon, o)),
      使用百分号(o.使用百分号),
      使用Int(o.使用Int) {}

// The percentage flag wins when both are set; the whole number is cut toward zero, so 12.9 gives
// "12".
std::string Comp属性::格式(float l, bool 百分号, bool 整数) {
  if (百分号) return 格式化数字(l, "0.0%");
  if (整数) return std::to_string(static_cast<int>(l));
  return 格式化数字(l, "");
}

void Comp属性::SetUp(float l) {
  if (eng::Text* t = text生命.Get(this)) t->set_text(格式(l, 使用百分号, 使用Int));
}

void Comp属性::归0() {
  if (eng::Text* t = text生命.Get(this)) t->set_text("0");
}
