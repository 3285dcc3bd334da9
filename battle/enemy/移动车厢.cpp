#include "battle/enemy/移动车厢.h"

#include <string>

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/子弹.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Slider.h"

ENG_REGISTER_COMPONENT(移动车厢)

移动车厢::移动车厢(const 移动车厢& o)
    : 车厢(o), 血量(场景引用<eng::Slider>::ForCopy(o.血量, o)), 初始生命(o.初始生命) {}

void 移动车厢::挂上(子弹* b) {
  携带子弹.Reset(b);
  // A new id every flight, so a bullet that hit it in an earlier flight
  // may hit it again; not drawn from the shared generator, so shooting
  // homing bullets changes nothing the battle rolls elsewhere.
  static unsigned long long next = 0;
  唯一ID = "移动车厢" + std::to_string(++next);
  if (小怪列车* seg = GetComponent<小怪列车>()) seg->车厢归属 = this;
}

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
