/*
 * Registers the bullet's component class with the engine.
 */
#include "weapons/families2/烈火剑子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(烈火剑子弹)
