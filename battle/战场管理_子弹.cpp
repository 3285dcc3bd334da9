#include "battle/weapon/子弹调度.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场管理.h"

// After the units and the carriages: every bullet in the order it came
// into play, then the rectangle hit test of the registered bullets.
void 战场管理::子弹每帧(float dt) {
  if (子弹调度* bullets = 子弹调度::查找()) bullets->每帧(dt);
  if (子弹距离判断管理* rect = 子弹距离判断管理::GetInstance()) rect->每帧();
}
