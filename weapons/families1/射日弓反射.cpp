/*
 * Prepares a reflected arrow for flight; the splitting arrow then replaces the single bounce with
 * its own remaining count.
 */
#include "weapons/families1/射日弓反射.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(射日弓反射)

void 射日弓反射::Init() {
  子弹::Init();
  穿透 = 999999;
  反弹次数 = 1;
}
