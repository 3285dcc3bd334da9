/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "battle/enemy/敌方子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(敌方子弹)
