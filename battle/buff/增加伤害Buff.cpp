/*
 * Supplies a default bonus of 0 and the category test for subclasses.
 */
#include "battle/buff/增加伤害Buff.h"

#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"

int 增加伤害Buff::增加伤害(子弹*, 车厢*) { return 0; }

// A null bullet, or one without a weapon, counts as outside.
bool 增加伤害Buff::类别外(const 子弹* 单) const {
  const Base武器* w = 单 ? 单->我的武器 : nullptr;
  return !w || w->套装类型 != 对象;
}
