/*
 * Registers the split ball, whose behaviour comes from the bullet base.
 */
#include "weapons/families1/灵光分裂子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(灵光分裂子弹)
