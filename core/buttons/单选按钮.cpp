#include "core/buttons/单选按钮.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(单选按钮)
