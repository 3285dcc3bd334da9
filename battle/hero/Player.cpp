#include "battle/hero/Player.h"

#include "battle/战场管理.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(Player)

Player::Player(const Player& o)
    : eng::Component(o),
      动画(场景引用<eng::SkeletonGraphic>::ForCopy(o.动画, o)),
      已经加载形象(o.已经加载形象),
      b动态加载形象(o.b动态加载形象) {}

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

std::pair<bool, int> Player::受伤(子弹* 子弹, float f, ::属性, bool 暴击, bool 冒血) {
  cur生命 -= f;
  if (f > 0 && 冒血)
    if (战场管理* b = 战场管理::GetInstance()) b->主角爆血(&transform(), static_cast<int>(f), 暴击, 0);
  if (cur生命 <= 0) {
    主角死亡();
    凶手 = 子弹;
  }
  return {cur生命 <= 0, static_cast<int>(f)};
}
