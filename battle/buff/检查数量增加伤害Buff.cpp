/*
 * Counts the hero's weapons of the category afresh at each hit and returns a share of the bullet's
 * attack, or -1 below 数量.
 */
#include "battle/buff/检查数量增加伤害Buff.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"

int 检查数量增加伤害Buff::增加伤害(子弹* 单, 车厢*) {
  if (类别外(单)) return -1;
  // 类别外 was false, so the bullet and its weapon are not null here.
  const Player* hero = 单->我的武器->主人;
  int n = 0;
  if (hero)
    for (const Base武器* w : hero->装备的武器) n += w && w->套装类型 == 对象;
  if (n < 数量) return -1;
  return static_cast<int>(std::trunc(幅度 * static_cast<float>(单->攻击)));
}
