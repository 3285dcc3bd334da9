/*
 * Creates a volley of hidden homing bullets one by one in a coroutine, then shows those collected
 * in 子弹ss together when firing starts.
 */
#include "battle/enemy/龙跟踪.h"

#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪跟踪子弹.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void 龙跟踪::发射龙子弹() { 开局2把剑(this, 存活, 一次发射数量()).Forget(); }

eng::Task<> 龙跟踪::开局2把剑(龙跟踪* self, std::shared_ptr<char> alive, int count) {
  std::weak_ptr<char> life = alive;
  // The coroutine must give up its own share of the token, or life could not expire while it waits
  // and the check below would let it touch a dead weapon.
  alive.reset();
  self->子弹ss.clear();
  for (int i = 0; i < count; ++i) {
    小怪跟踪子弹* b = self->发射一把剑();
    if (!b) co_return;
    self->子弹ss.emplace_back(b);
    if (i + 1 < count) {
      co_await Common::异步等待(b->发射间隔);
      if (life.expired()) co_return;
    }
  }
}

小怪跟踪子弹* 龙跟踪::发射一把剑() {
  auto* b = 隐藏子弹<小怪跟踪子弹>(Get子弹路径());
  if (!b) return nullptr;
  放到龙头(b);
  b->transform().set_rotation(180);
  延迟 = b->延迟发射;
  return b;
}

void 龙跟踪::龙子弹开始发射() {
  for (auto& r : 子弹ss)
    if (小怪跟踪子弹* b = r.Get(); b && !b->已经销毁) b->gameObject()->SetActive(true);
  子弹ss.clear();
}
