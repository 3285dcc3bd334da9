#include "weapons/guard_skills/击退.h"

#include <vector>

#include "battle/dragon/龙头.h"
#include "battle/weapon/保安技能工厂.h"
#include "battle/战场管理.h"

namespace {
const 保安技能工厂::注册器 k注册("击退", [] { return std::make_unique<击退>(); });
}  // namespace

void 击退::执行() {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  const int distance = static_cast<int>(参数());
  // A head may leave the list while it moves: walk a copy.
  std::vector<龙头*> heads = b->all龙头;
  for (龙头* h : heads)
    if (h) h->击退(回退原因::主角技能, distance);
}
