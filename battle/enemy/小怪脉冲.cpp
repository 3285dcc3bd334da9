/*
 * Fires pulse beams from a minion in volleys. 发射子弹 runs the cooldown and starts 开局2把剑, which calls
 * 发射一把剑 per beam and waits the beam's own interval between them.
 */
#include "battle/enemy/小怪脉冲.h"

#include <cmath>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪脉冲子弹.h"
#include "battle/hero/小怪.h"
#include "config/misc_tables/小怪配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"

void 小怪脉冲::Init敌人子弹(小怪* 主人, int 武器ID) {
  Base武器::Init敌人子弹(主人, 武器ID);
  小怪主人.Reset(主人);
}

void 小怪脉冲::发射子弹() {
  Base武器::发射子弹();
  // Returning before the timer call is what freezes cur冷却 while a beam is out.
  if (Get流落在外() > 0) return;
  Common::冷却触发事件(冷却(), cur冷却,
                       [this] { 开局2把剑(this, 存活_, 一次发射数量()).Forget(); }, true);
}

eng::Task<> 小怪脉冲::开局2把剑(小怪脉冲* self, std::weak_ptr<char> life, int count) {
  for (int i = 0; i < count; ++i) {
    子弹* b = self->发射一把剑();
    // No wait follows the last beam: a count of 3 makes two waits. A failed creation ends the
    // whole volley.
    if (!b || i + 1 >= count) co_return;
    co_await Common::异步等待(b->发射间隔);
    // Must come before the next pass touches self, which may be gone after the wait.
    if (life.expired()) co_return;
  }
}

子弹* 小怪脉冲::发射一把剑() {
  // Kept: a path longer than a text holds in place, asked for on every shot.
  static const std::string k路径 = "武器/龙/xg脉冲子弹";
  auto* b = 创建并初始化子弹<小怪脉冲子弹>(k路径, false);
  if (!b) return nullptr;
  小怪* m = 小怪主人.Get();
  if (m && m->curData && m->所属车厢 && m->所属车厢->龙头老大)
    b->攻击 = static_cast<int>(std::trunc(m->curData->龙攻击百分比 * m->所属车厢->龙头老大->攻击力()));
  if (m && m->curData) Self冷却 = m->curData->攻击速度;
  if (m) b->transform().set_position(m->transform().position());
  b->transform().set_rotation(180);
  cur冷却额外(b->持续时间);
  return b;
}
