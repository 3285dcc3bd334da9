#include "battle/weapon/碰撞层.h"

#include "engine/physics/Physics2D.h"

void 碰撞层::设置碰撞矩阵() {
  using eng::Physics2D;
  // Bullets never pair with bullets: thousands of them fly at once.
  for (int a : {主角子弹, 敌人子弹})
    for (int b : {主角子弹, 敌人子弹}) Physics2D::IgnoreLayerCollision(a, b);
  // The dragons' hit areas neither pair among themselves nor with the
  // edges; edges only meet bullets.
  Physics2D::IgnoreLayerCollision(车厢, 车厢);
  Physics2D::IgnoreLayerCollision(车厢, 边界);
  Physics2D::IgnoreLayerCollision(车厢, 单位);
  Physics2D::IgnoreLayerCollision(边界, 边界);
  Physics2D::IgnoreLayerCollision(边界, 单位);
  // Hero bullets never hit the hero or the other units.
  Physics2D::IgnoreLayerCollision(主角子弹, 单位);
  Physics2D::IgnoreLayerCollision(敌人子弹, 车厢);
}
