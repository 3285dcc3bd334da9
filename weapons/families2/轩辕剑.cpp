#include "weapons/families2/轩辕剑.h"

#include <memory>

#include "battle/weapon/武器工厂.h"

namespace {
const 武器工厂::注册器 k注册(2000, [] { return std::make_unique<轩辕剑>(); });
}  // namespace
