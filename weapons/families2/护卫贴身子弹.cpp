/*
 * Lets a guard unit hit with its target dragon's own attack and keep a running total for a last
 * strike when it vanishes. Init clears that total for each use.
 */
#include "weapons/families2/护卫贴身子弹.h"

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "battle/战场管理.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/families2/护卫.h"

ENG_REGISTER_COMPONENT(护卫贴身子弹)

void 护卫贴身子弹::Init() {
  子弹::Init();
  if (eng::SkeletonAnimation* sk = 骨骼动画.Get(this))
    if (战场管理* b = 战场管理::GetInstance())
      if (eng::AnimationState* st = sk->AnimationState()) st->set_timeScale(b->护卫动画攻速);
  累计伤害 = 0;
  爷爷 = 专属武器<护卫>();
}

void 护卫贴身子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (!车) return;
  const float a = 车->龙头老大 ? 车->龙头老大->攻击力() : 0.f;
  // Set before the base hit handling below, because the value depends on which dragon was touched.
  攻击 = static_cast<int>(a * (爷爷 ? 爷爷->龙攻击加成 : 1.f));
  // Adds the dragon's full attack, not the share: attack 100 at share 0.5 hits with 50 and adds
  // 100.
  累计伤害 += static_cast<int>(a);
  子弹::子弹打中我(怪, 车);
}

void 护卫贴身子弹::销毁() {
  // Keeps a second call from dealing the vanish strike again.
  if (已经销毁) return;
  if (爷爷 && 爷爷->消失反击)
    if (子弹距离判断管理* m = 子弹距离判断管理::GetInstance()) {
      // A total of 500 with 消失伤害 0.2 deals 100 to each carriage found.
      const int damage = static_cast<int>(爷爷->消失伤害 * static_cast<float>(累计伤害));
      m->判断一次(矩形(), true, [damage](eng::RectTransform*, 车厢* c) {
        if (c) c->受伤(nullptr, damage, false, true, false, 0);
      });
    }
  子弹::销毁();
}

void 护卫贴身子弹::重置我的武器(Base武器* 武器) {
  我的武器 = 武器;
  爷爷 = 武器 ? dynamic_cast<护卫*>(武器->爷爷武器) : nullptr;
}
