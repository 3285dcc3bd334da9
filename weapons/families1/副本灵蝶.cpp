/*
 * Registers a factory for 副本灵蝶 under 51 during static initialization.
 */
#include "weapons/families1/副本灵蝶.h"

#include <memory>

#include "battle/weapon/武器工厂.h"

namespace {
const 武器工厂::注册器 k注册(51, [] { return std::make_unique<副本灵蝶>(); });
}  // namespace
