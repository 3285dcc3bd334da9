/*
 * Registers the skill by name; using it creates the bullet and applies the slows at once.
 */
#include "weapons/guard_skills/冻结.h"

#include "battle/weapon/保安技能工厂.h"
#include "weapons/guard_skills/保安冻结子弹.h"

namespace {
const 保安技能工厂::注册器 k注册("冻结", [] { return std::make_unique<冻结>(); });
}  // namespace

void 冻结::执行() {
  auto* b = 创建并初始化子弹<保安冻结子弹>(Get子弹路径(), false);
  if (b) b->执行即销毁();
}
