/*
 * Fires volleys of homing bullets from the owner. 发射子弹 triggers 开局2把剑, which creates the bullets
 * one by one with a wait between them.
 */
#include "battle/enemy/小怪跟踪.h"

#include "battle/enemy/小怪跟踪子弹.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"

void 小怪跟踪::发射子弹() {
  Base武器::发射子弹();
  // The volley restarts the cooldown itself, bullet by bullet.
  Common::冷却触发事件(冷却(), cur冷却,
                       [this] { 开局2把剑(this, 存活_, 一次发射数量()).Forget(); }, false);
}

eng::Task<> 小怪跟踪::开局2把剑(小怪跟踪* self, std::weak_ptr<char> life, int count) {
  for (int i = 0; i < count; ++i) {
    子弹* b = self->发射一把剑();
    // Reset before b is tested, so a failed creation also costs a full cooldown.
    self->cur冷却 = 0;
    if (!b || i + 1 >= count) co_return;
    co_await Common::异步等待(b->发射间隔);
    // After a wait the weapon may be gone; self must not be used before this test.
    if (life.expired()) co_return;
  }
}

子弹* 小怪跟踪::发射一把剑() {
  auto* b = 创建并初始化子弹<小怪跟踪子弹>(Get子弹路径(), false);
  if (!b) return nullptr;
  if (主人) b->transform().set_position(主人->transform().position());
  b->transform().set_rotation(180);
  return b;
}
