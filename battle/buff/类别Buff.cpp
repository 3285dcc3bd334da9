/*
 * Decides the category from the table row found under the weapon's 武器ID; a null at any step of the
 * lookup gives false.
 */
#include "battle/buff/类别Buff.h"

#include "battle/weapon/Base武器.h"
#include "config/weapon_tables/武器配置.h"

bool 类别Buff::表中同类(const Base武器* 武器) const {
  const 武器Data* row = 武器 ? 武器->MyData() : nullptr;
  const 武器单独配置* table = 武器单独配置::Instance();
  const 武器单独Data* single = row && table ? table->Find(row->武器ID) : nullptr;
  return single && single->套装 == 影响对象;
}
