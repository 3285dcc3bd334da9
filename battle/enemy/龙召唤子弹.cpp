/*
 * Registers the fireball component, whose own flight step does nothing.
 */
#include "battle/enemy/龙召唤子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(龙召唤子弹)
