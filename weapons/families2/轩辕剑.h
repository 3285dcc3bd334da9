#pragma once

#include "battle/weapon/Base武器.h"

// The flying sword (weapon 2000), as far as the battle tutorial's rescue
// uses it: the factory builds it when the rescue teaches it, and it takes
// its affixes through the weapon base. Its homing swords and the sword
// formation are not here yet: until they are, it ticks like the base and
// throws nothing.
class 轩辕剑 : public Base武器 {
 public:
  轩辕剑() = default;
};
