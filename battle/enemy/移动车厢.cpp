#include "battle/enemy/移动车厢.h"

#include "battle/weapon/子弹.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Slider.h"

ENG_REGISTER_COMPONENT(移动车厢)

移动车厢::移动车厢(const 移动车厢& o)
    : 车厢(o), 血量(场景引用<eng::Slider>::ForCopy(o.血量, o)), 初始生命(o.初始生命) {}

void 移动车厢::set生命(int i) {
  生命 = i;
  cur生命 = i;
  if (eng::Slider* bar = 血量.Get(this)) {
    bar->set_maxValue(static_cast<float>(i > 0 ? i : 1));
    bar->set_value(static_cast<float>(i));
  }
}

void 移动车厢::移动车厢受伤(int i) {
  if (eng::Slider* bar = 血量.Get(this)) bar->set_value(static_cast<float>(i));
  if (i <= 0)
    if (子弹* b = 携带子弹.Get()) b->销毁();
}
