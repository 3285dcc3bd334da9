#include "battle/neighbours/battle_ui/图片数值.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(图片数值)

图片数值::图片数值(const 图片数值& o)
    : eng::Component(o),
      数字(场景引用<eng::Text>::ForCopy(o.数字, o)),
      miss图(场景引用<eng::GameObject>::ForCopy(o.miss图, o)) {}

void 图片数值::直接设置数值(int 值, bool 暴击, int 克制, int 主角类型) {
  值_ = 值;
  eng::Text* digits = 数字.Get(this);
  if (eng::GameObject* miss = miss图.Get(this)) miss->SetActive(值 == 0);
  if (!digits) return;
  digits->gameObject()->SetActive(值 != 0);
  digits->set_text(std::to_string(值));
  // Critical hits gold, countered hits red, the hero's own numbers white.
  eng::Color c = eng::Color::White();
  if (主角类型 == 0) {
    if (暴击) c = eng::Color::FromBytes(255, 200, 40);
    if (克制 > 0) c = eng::Color::FromBytes(255, 80, 60);
    if (克制 < 0) c = eng::Color::FromBytes(160, 160, 160);
  }
  digits->set_color(c);
}
