/*
 * Fires one straight bullet per cooldown for a minion. 发射子弹 runs the timer, 开局2把剑 starts the
 * attack animation and waits out its delay, and 发射一把剑 then creates, places and aims the bullet. A
 * warning marker, when the pool gives one, travels with the bullet and is returned by the destroy
 * callback.
 */
#include "battle/enemy/小怪直线.h"

#include <cmath>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/龙主动触发武器.h"
#include "battle/enemy/龙直线子弹.h"
#include "battle/hero/小怪.h"
#include "config/misc_tables/小怪配置.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace {
// The minion's share of its dragon's attack, truncated.
int 小怪攻击(小怪* m) {
  if (!m || !m->curData || !m->所属车厢 || !m->所属车厢->龙头老大) return 0;
  // A share of 0.5 and a head attack of 25 give 12.5, so 12.
  return static_cast<int>(std::trunc(m->curData->龙攻击百分比 * m->所属车厢->龙头老大->攻击力()));
}
}  // namespace

void 小怪直线::Init敌人子弹(小怪* 主人, int 武器ID) {
  Base武器::Init敌人子弹(主人, 武器ID);
  小怪主人.Reset(主人);
  基础射程 = 99999;
  if (主人)
    if (eng::SkeletonGraphic* s = 主人->骨骼动画.Get(主人)) Common::骨骼动画(*s, "idle", 0, true);
}

void 小怪直线::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却,
                       [this] { 开局2把剑(this, 存活_, 一次发射数量()).Forget(); }, true);
}

eng::Task<> 小怪直线::开局2把剑(小怪直线* self, std::weak_ptr<char> life, int) {
  小怪* m = self->小怪主人.Get();
  float wait = 0;
  if (m) {
    eng::Ref<小怪> who(m);
    m->动画攻击(
        [who] {
          // The animation may end after the minion is gone, so the callback holds a reference it
          // can test instead of a bare pointer.
          if (!who) return;
          if (eng::SkeletonGraphic* s = who->骨骼动画.Get(who.Get())) Common::骨骼动画(*s, "idle", 0, true);
        },
        false);
    wait = m->动画延迟;
  }
  co_await Common::异步等待(wait);
  // The weapon may have died during the wait, so life is tested before self is touched; a weapon
  // switched off meanwhile drops the shot.
  if (life.expired() || !self->武器状态) co_return;
  self->发射一把剑();
}

子弹* 小怪直线::发射一把剑() {
  // Kept: a path longer than a text holds in place, asked for on every shot.
  static const std::string k路径 = "武器/龙/小怪直线子弹";
  auto* b = 创建并初始化子弹<龙直线子弹>(k路径, false);
  if (!b) return nullptr;
  小怪* m = 小怪主人.Get();
  b->攻击 = 小怪攻击(m);
  b->枪口.Reset(m ? m->gameObject() : nullptr);
  if (m) b->transform().set_position(m->transform().position());
  b->偏移 = 0;
  b->朝向目标2();
  if (eng::GameObject* mark = 龙主动触发武器::取预警(false)) {
    b->预警Obj.Set(mark);
    b->预警();
    mark->transform().set_position(b->目标);
  }
  龙主动触发武器::装上子弹回收(b);
  return b;
}

void 小怪直线::子弹回收(子弹* z) { 龙主动触发武器::还子弹预警(z); }
