/*
 * Hands the bonus to weapons that pass 表中同类, which also turns away null.
 */
#include "battle/buff/类别常用属性Buff.h"

#include "battle/weapon/Base武器.h"

void 类别常用属性Buff::触发效果(Base武器* 武器) {
  if (表中同类(武器)) 武器->Addbuff词条(buff名, 词条type, value);
}
