/*
 * Attaches guard units to a companion as soon as its weapon is set up. They are created by 爷爷武器,
 * while this weapon keeps the references that 死亡清除子弹 later destroys.
 */
#include "weapons/families2/护卫武器.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "weapons/families2/护卫.h"
#include "weapons/families2/护卫贴身子弹.h"

namespace {
const 武器工厂::注册器 k注册(33, [] { return std::make_unique<护卫武器>(); });
}  // namespace

void 护卫武器::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  pri贴身子弹s.clear();
  贴身武器路径 = 护卫::Get贴身子弹路径();
  // Must follow the path assignment above, since the units are created from it.
  开局2把剑(一次发射数量());
}

void 护卫武器::开局2把剑(int count) {
  for (int i = 0; i < count; ++i) {
    护卫贴身子弹* unit = 发射一把剑();
    if (!unit) continue;
    不可继承子子弹词条(unit);
    pri贴身子弹s.emplace_back(unit);
  }
}

护卫贴身子弹* 护卫武器::发射一把剑() {
  if (!爷爷武器) return nullptr;
  auto* unit = 爷爷武器->创建并初始化子弹<护卫贴身子弹>(贴身武器路径, false);
  if (!unit || unit->已经销毁) return nullptr;
  // Placed on the companion once, at creation.
  if (主人) unit->transform().set_position(主人->transform().position());
  return unit;
}

void 护卫武器::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
  // The interval comes from the guard weapon; with another kind of grandparent the unit keeps its
  // own.
  if (auto* g = dynamic_cast<护卫*>(爷爷武器)) b->攻击间隔 = g->攻击间隔;
}
