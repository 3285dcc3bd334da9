/*
 * Plays the sweep's animation from cleared tracks and destroys the bullet on completion, provided
 * it is still on the same flight.
 */
#include "weapons/families1/火尖枪横扫.h"

#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(火尖枪横扫)

void 火尖枪横扫::Init() {
  子弹::Init();
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) {
    if (eng::AnimationState* st = sg->AnimationState()) st->ClearTracks();
    const std::string flight = 唯一ID;
    eng::Ref<火尖枪横扫> self(this);
    Common::骨骼动画完成回调2(*sg, 0, "heng_sao", [self, flight] {
      if (self && self->唯一ID == flight) self->销毁();
    }, false).Forget();
  }
}
