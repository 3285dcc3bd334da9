/*
 * Prepares one hidden bullet at the head with a hidden marker, then shows both at launch, the
 * marker on the hero's position at that moment.
 */
#include "battle/enemy/龙小角度跟踪.h"

#include "battle/enemy/小角度跟踪子弹.h"
#include "engine/core/GameObject.h"

void 龙小角度跟踪::发射龙子弹() {
  (void)一次发射数量();  // read as every volley does; one bullet is made
  auto* b = 隐藏子弹<小角度跟踪子弹>(Get子弹路径());
  子弹1.Reset(b);
  if (!b) return;
  放到龙头(b);
  b->transform().set_rotation(180);
  装上子弹回收(b);
  if (eng::GameObject* m = 取预警(true)) b->预警Obj.Set(m);
  cur冷却 = 冷却();
  // 执行 reads this right after preparing, so the template's delay sets the warning time.
  延迟 = b->延迟;
}

void 龙小角度跟踪::龙子弹开始发射() {
  小角度跟踪子弹* b = 子弹1.Get();
  if (!b || b->已经销毁) return;
  b->gameObject()->SetActive(true);
  if (eng::GameObject* m = b->预警Obj.Get(b)) {
    m->SetActive(true);
    m->transform().set_position(主角位置());
  }
}
