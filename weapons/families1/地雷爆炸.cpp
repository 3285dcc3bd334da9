/*
 * Runs an explosion in two equal waits, with the trigger off during the first and on during the
 * second. 准备移除 tells 子弹运行 which wait it is in, and the animation callback from Init can end it
 * sooner.
 */
#include "weapons/families1/地雷爆炸.h"

#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"

ENG_REGISTER_COMPONENT(地雷爆炸)

地雷爆炸::地雷爆炸(const 地雷爆炸& o)
    : 子弹(o), 触发范围(场景引用<eng::Collider2D>::ForCopy(o.触发范围, o)), 延迟(o.延迟) {}

void 地雷爆炸::Init() {
  子弹::Init();
  if (eng::Collider2D* c = 触发范围.Get(this)) c->set_enabled(false);
  cur延迟 = 0;
  准备移除 = false;
  if (eng::SkeletonAnimation* sk = 骨骼动画.Get(this)) {
    if (eng::AnimationState* st = sk->AnimationState()) st->ClearTracks();
    // Pooled objects are reused, so a late callback must match this id before it may call 销毁.
    const std::string flight = 唯一ID;
    eng::Ref<地雷爆炸> self(this);
    Common::骨骼动画完成回调2(*sk, 0, "shou_ji", [self, flight] {
      if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
    }).Forget();
  }
}

void 地雷爆炸::子弹运行() {
  if (!准备移除) {
    Common::冷却触发事件(延迟, cur延迟, [this] {
      if (eng::Collider2D* c = 触发范围.Get(this)) c->set_enabled(true);
      准备移除 = true;
    }, true);
  } else {
    Common::冷却触发事件(延迟, cur延迟, [this] { 销毁(); }, true);
  }
  if (!已经销毁) 最长时间检查();
}
