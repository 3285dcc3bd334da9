#pragma once

#include "config/weapon_tables/武器配置.h"
#include "engine/core/Component.h"

// The weapon row of the battle screens (battle_ui/: Comp属性和结算, which
// derives from this and replaces it in the registry), as the interface
// kit's weapon-collection card fills it from its templates.
//
// Nothing derived: the row shows nothing and goes back to the pool as a
// plain object.
class 属性和结算行 : public eng::Component {
  ENG_COMPONENT(属性和结算行)

 public:
  // Fills the row (level -1 for a weapon not owned).
  virtual void SetUp(const 武器单独Data& 武器, int level, int maxLevel) { (void)武器, (void)level, (void)maxLevel; }
  // Returns the row to the pool (under the pool's holder when 转移).
  virtual void 主动回收(bool 转移);
};
