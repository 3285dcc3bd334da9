#include "battle/enemy/龙直线.h"

#include "battle/enemy/龙直线子弹.h"
#include "engine/core/GameObject.h"

void 龙直线::发射龙子弹() {
  auto* b = 隐藏子弹<龙直线子弹>(参数路径);
  子弹1.Reset(b);
  if (!b) return;
  放到龙头(b);
  延迟 = b->发射间隔;
  b->偏移 = 0;
  装上子弹回收(b);
  if (eng::GameObject* m = 取预警(true)) b->预警Obj.Set(m);
  b->时刻更新 = false;
  b->枪口.Reset(龙枪口());
}

void 龙直线::龙子弹开始发射() {
  龙直线子弹* b = 子弹1.Get();
  if (!b || b->已经销毁) return;
  b->gameObject()->SetActive(true);
  b->朝向目标2();
  // Shown first: a marker placed while hidden is laid out again when shown.
  b->预警();
  if (eng::GameObject* m = b->预警Obj.Get(b)) m->transform().set_position(主角位置());
}
