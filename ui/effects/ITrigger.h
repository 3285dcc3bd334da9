#pragma once

// The relay of child colliders (子陷阱触发) hands contacts to the battle's
// trigger interface: one interface for the bullets and their relays.
#include "battle/weapon/ITrigger.h"  // IWYU pragma: export
