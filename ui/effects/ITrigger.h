#pragma once

// The trigger interface lives with the bullet base that implements it; the
// relay 子陷阱触发 forwards to it.
#include "battle/weapon/ITrigger.h"  // IWYU pragma: export
