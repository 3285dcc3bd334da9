#include "battle/weapon/子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(子弹)
