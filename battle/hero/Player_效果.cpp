// The effects that act on the hero.

#include "battle/buff/BaseBuff.h"
#include "battle/hero/Player.h"

void Player::AddBuff(std::shared_ptr<BaseBuff> b) {
  if (!b) return;
  std::shared_ptr<BaseBuff> keep = b;
  收到的Buff.加入(std::move(b));
  keep->主角 = this;
  keep->记日志("added");
  keep->处理特效();
}

float Player::处理易伤(float f, 子弹* 子弹) {
  收到的Buff.遍历类型(影响类型::易伤, [&](BaseBuff& e) { f = e.处理属性(f, 子弹); });
  return f;
}

// Effects still held when the scene goes must not reach back into it.
void Player::OnDestroy() { 收到的Buff.丢弃(); }
