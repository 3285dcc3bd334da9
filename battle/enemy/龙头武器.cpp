/*
 * Sets a bullet's damage from the weapon row, if both exist.
 */
#include "battle/enemy/龙头武器.h"

#include "battle/weapon/子弹.h"
#include "config/weapon_tables/武器配置.h"

void 龙头武器::不可继承子子弹词条(子弹* z) const {
  if (z && myData) z->攻击 = myData->攻击;
}
