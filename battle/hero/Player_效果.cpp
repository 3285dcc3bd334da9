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

// Every vulnerability in the order it was applied; a unit keeps the float.
float Player::易伤处理(float f, 子弹* 子弹) {
  收到的Buff.遍历类型(影响类型::易伤, [&](BaseBuff& e) { f = e.处理属性(f, 子弹); });
  return f;
}

// Effects added while the walk runs are ticked in the same frame.
void Player::效果每帧() { 收到的Buff.每帧执行(true); }

void Player::清除所有buff() { 收到的Buff.清除所有buff(); }

// Effects still held when the scene goes must not reach back into it.
void Player::OnDestroy() { 收到的Buff.丢弃(); }
