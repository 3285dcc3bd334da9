/*
 * Registers a factory for 副本地雷陷阱 under 54 during static initialization.
 */
#include "weapons/families1/副本地雷陷阱.h"

#include "battle/weapon/武器工厂.h"

namespace {
const 武器工厂::注册器 k注册(54, [] { return std::make_unique<副本地雷陷阱>(); });
}  // namespace
