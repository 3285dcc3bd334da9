/*
 * Registers the skill by name; using it creates the bullet and starts its strike without waiting.
 */
#include "weapons/guard_skills/全屏伤害.h"

#include "battle/weapon/保安技能工厂.h"
#include "weapons/guard_skills/全屏伤害子弹.h"

namespace {
const 保安技能工厂::注册器 k注册("全屏伤害", [] { return std::make_unique<全屏伤害>(); });
}  // namespace

void 全屏伤害::执行() {
  auto* b = 创建并初始化子弹<全屏伤害子弹>(Get子弹路径(), false);
  if (b) b->执行即销毁().Forget();
}
