#pragma once

#include <string>

#include "battle/buff/BaseBuff.h"
#include "config/weapon_tables/武器配置.h"

class 子弹;
class 车厢;

// A growth effect that adds to the hero's bullet hits on carriages; the
// bullet sums the non-negative results. Limited to one weapon category.
class 增加伤害Buff : public BaseBuff {
 public:
  增加伤害Buff(std::string key, ::套装类型 对象v) : BaseBuff(std::move(key)), 对象(对象v) { Type = 影响类型::增加伤害; }

  ::套装类型 对象 = ::套装类型::无;

  // The damage added to this hit; below 0: nothing (the hit is outside the
  // category or the effect does not apply).
  virtual int 增加伤害(子弹* 单, 车厢* 车);

 protected:
  // The hitting bullet's weapon is of another category.
  bool 类别外(const 子弹* 单) const;
};
