#pragma once

#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹.h"

namespace eng {
class CanvasGroup;
}
class 玄武护盾;

// The black-tortoise shield's expanding wave: grows from the hero to 放大
// times its size over 动画时间 and then goes. The knock-back wave strikes
// its dragon once, at the first of that dragon's carriages it touches, and
// deals no damage; the blast and the reflect (its subclasses) share its
// growth and deal damage instead.
class 击退子弹 : public 子弹 {
  ENG_COMPONENT(击退子弹)

 public:
  击退子弹() = default;
  击退子弹(const 击退子弹& o);

  float 放大 = 60;                       // editor
  场景引用<eng::CanvasGroup> color;      // editor
  float 动画时间 = 0.6f;                 // editor
  场景引用<eng::Collider2D> 攻击范围;    // editor
  eng::Ref<龙头> 击退哪条龙;
  玄武护盾* 专属 = nullptr;
  int 击退距离 = 0;
  bool 击退 = false;

  void Init() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

 protected:
  void 关闭范围();

 private:
  static eng::Task<> 扩张(eng::Ref<击退子弹> self, std::string flight);
};

ENG_FIELDS_DERIVED(击退子弹, 子弹, 放大, color, 动画时间, 攻击范围)
