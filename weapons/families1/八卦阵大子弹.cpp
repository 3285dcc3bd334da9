/*
 * Plays one big strike as a coroutine: it waits for the launch delay and the art, starts the
 * animation, waits 攻击等待 and then hits every carriage. The animation's end destroys the bullet,
 * independently of the hit timing. Since the object may end or begin another flight during a wait,
 * each stage compares its 唯一ID with the one it started with.
 */
#include "weapons/families1/八卦阵大子弹.h"

#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

ENG_REGISTER_COMPONENT(八卦阵大子弹)

void 八卦阵大子弹::Init() {
  子弹::Init();
  // Hidden until the art is ready; 过程 shows it again.
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->gameObject()->SetActive(false);
}

eng::Task<> 八卦阵大子弹::发射子弹(float 攻击百分比) {
  百分比 = 攻击百分比;
  // Scales the bullet's own damage in place, so call this once per Init: 0.5 of 31 gives 15.
  攻击 = static_cast<int>(攻击百分比 * static_cast<float>(攻击));
  transform().set_rotation(0);
  return 过程(eng::Ref<八卦阵大子弹>(this), 唯一ID);
}

eng::Task<> 八卦阵大子弹::过程(eng::Ref<八卦阵大子弹> self, std::string flight) {
  // A live object is not enough: a changed id means that it now serves another flight, which this
  // coroutine must leave alone.
  auto ended = [&] { return !self || self->已经销毁 || self->唯一ID != flight; };
  {
    eng::Task<> w = Common::异步等待(self->发射间隔);
    co_await w;
  }
  // The art may still be loading: wait for it, giving up when the battle,
  // the weapon or the bullet goes.
  while (true) {
    if (ended()) co_return;
    const bool gone = !战场管理::GetInstance() || !self->我的武器 || !self->我的武器->武器状态 ||
                      !self->骨骼动画2D.Get(self.Get());
    if (gone) {
      self->销毁();
      co_return;
    }
    AssetBundle隐藏动效慢慢加载* art = self->资源慢慢加载.Get(self.Get());
    // With no loader set there is nothing to wait for, and the strike goes on at once.
    if (!art || art->有资源) break;
    co_await eng::NextFrame();
  }
  eng::SkeletonGraphic* sg = self->骨骼动画2D.Get(self.Get());
  sg->gameObject()->SetActive(true);
  if (eng::AnimationState* st = sg->AnimationState()) st->ClearTracks();
  // This runs beside the wait below. If the animation ends before 攻击等待 is over, the bullet is
  // destroyed and no carriage is hit.
  Common::骨骼动画完成回调2(*sg, 0, self->动画名, [self, flight] {
    if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
  }, false).Forget();
  {
    eng::Task<> w = Common::异步等待(self->攻击等待);
    co_await w;
  }
  if (ended()) co_return;
  战场管理* field = 战场管理::GetInstance();
  if (!field) co_return;
  // Both lists are walked as copies, since a hit may change the originals.
  for (龙头* head : std::vector<龙头*>(field->all龙头)) {
    if (!head) continue;
    for (车厢* car : std::vector<车厢*>(head->龙龙车厢)) {
      // Checked before each hit, because the one before may have ended the bullet.
      if (ended()) co_return;
      self->子弹打中我(nullptr, car);
    }
  }
}

void 八卦阵大子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (车) 子弹::子弹打中我(怪, 车);
}

void 八卦阵大子弹::子弹运行() {
  // The base run is not called; only the lifetime limit is kept.
  最长时间检查();
}
