/*
 * Grows a wave from scale 1 to 放大 and destroys it at the end. Init resets what the last flight
 * changed and starts 扩张, which runs on its own while 子弹打中我 waits for the first carriage of the
 * chosen dragon.
 */
#include "weapons/families2/击退子弹.h"

#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "weapons/families2/玄武护盾.h"

ENG_REGISTER_COMPONENT(击退子弹)

击退子弹::击退子弹(const 击退子弹& o)
    : 子弹(o),
      放大(o.放大),
      color(场景引用<eng::CanvasGroup>::ForCopy(o.color, o)),
      动画时间(o.动画时间),
      攻击范围(场景引用<eng::Collider2D>::ForCopy(o.攻击范围, o)) {}

void 击退子弹::Init() {
  子弹::Init();
  transform().set_localScale({1, 1});
  if (eng::CanvasGroup* g = color.Get(this)) g->set_alpha(1);
  // 关闭范围 turned this off if the last flight struck, so a reused wave needs it on again.
  if (eng::Collider2D* c = 攻击范围.Get(this)) c->set_enabled(true);
  专属 = 专属武器<玄武护盾>();
  击退 = false;
  扩张(eng::Ref<击退子弹>(this), 唯一ID).Forget();
}

eng::Task<> 击退子弹::扩张(eng::Ref<击退子弹> self, std::string flight) {
  const float time = self ? self->动画时间 : 0.f;
  const float end = self ? self->放大 : 1.f;
  auto grow = [self, flight, end](float t) {
    // The id ties the growth to one flight: a wave reused from the pool has a new 唯一ID and must
    // not be scaled or destroyed by the old task.
    if (!self || self->已经销毁 || self->唯一ID != flight) return;
    // With 放大 60, halfway through gives 1 + 59 * 0.5 = 30.5.
    const float s = 1 + (end - 1) * t;
    self->transform().set_localScale({s, s});
  };
  eng::Task<> t = Common::异步动画by时间(time, grow);
  co_await t;
  if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
}

void 击退子弹::关闭范围() {
  if (eng::Collider2D* c = 攻击范围.Get(this)) c->set_enabled(false);
}

void 击退子弹::子弹打中我(小怪列车*, 车厢* 车) {
  龙头* dragon = 击退哪条龙.Get();
  // Another dragon's carriages pass; the wave goes on growing.
  if (击退 || !dragon || !车 || 车->龙头老大 != dragon) return;
  dragon->击退(回退原因::击退子弹触发, 击退距离);
  // The flag makes later contacts return early, so the dragon is pushed back once per flight.
  击退 = true;
  关闭范围();
  if (!dragon->开始移动) dragon->开始移动 = true;
  击退哪条龙 = nullptr;
}
