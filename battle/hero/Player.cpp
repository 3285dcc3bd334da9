#include "battle/hero/Player.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(Player)

Player::Player(const Player& o)
    : eng::Component(o),
      动画(场景引用<eng::SkeletonGraphic>::ForCopy(o.动画, o)),
      已经加载形象(o.已经加载形象),
      b动态加载形象(o.b动态加载形象) {}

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

void Player::准备战斗(int 武器id, std::function<void(Player*)> 死亡回调) {
  起始武器_ = 武器id;
  死亡回调_ = std::move(死亡回调);
}

void Player::主角死亡() {
  if (死亡状态) return;
  死亡状态 = true;
  if (死亡回调_) 死亡回调_(this);
  发射子弹 = false;
}

void Player::动画Idle() {
  if (eng::SkeletonGraphic* s = 动画.Get(this)) Common::骨骼动画(*s, "idle", 0, true);
}

eng::Task<> Player::动态加载形象() {
  已经加载形象 = true;
  co_return;
}
