/*
 * Registers the marker component so that the engine knows its type.
 */
#include "weapons/families2/金箍棒棒刃子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(金箍棒棒刃子弹)
