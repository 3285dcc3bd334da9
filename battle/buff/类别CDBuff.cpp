/*
 * Overwrites a matching weapon's Buff冷却 with a negative share of Self冷却: value 0.5 of 10 gives -5.
 */
#include "battle/buff/类别CDBuff.h"

#include "battle/weapon/Base武器.h"

void 类别CDBuff::触发效果(Base武器* 武器) {
  if (表中同类(武器)) 武器->Buff冷却 = -value * 武器->Self冷却;
}
