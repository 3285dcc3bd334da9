/*
 * Raises 穿透 to 999999 once the base Init has run.
 */
#include "weapons/families1/地雷陷阱分类子弹.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(地雷陷阱分类子弹)

void 地雷陷阱分类子弹::Init() {
  子弹::Init();
  穿透 = 999999;
}
