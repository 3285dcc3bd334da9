/*
 * Stretches part of the spear along y and ends the bullet when its skeleton animation completes.
 */
#include "weapons/families1/火尖枪枪出如龙.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

ENG_REGISTER_COMPONENT(火尖枪枪出如龙)

火尖枪枪出如龙::火尖枪枪出如龙(const 火尖枪枪出如龙& o)
    : 子弹(o),
      出枪时间(o.出枪时间),
      枪长度变化(o.枪长度变化),
      枪长度变化Tran(场景引用<eng::GameObject>::ForCopy(o.枪长度变化Tran, o)) {}

void 火尖枪枪出如龙::Init() {
  子弹::Init();
  if (eng::GameObject* g = 枪长度变化Tran.Get(this)) {
    eng::Transform& t = g->transform();
    // A tween left from an earlier use would fight the new one over the scale.
    eng::Tweens::Kill(t);
    // With the default values y goes from 1 to 5 in half a second, while x is kept.
    t.set_localScale({t.localScale().x, 枪长度变化.x});
    eng::DOScaleY(t, 枪长度变化.y, 出枪时间);
  }
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) {
    // A stale completion of an earlier flight must not end this one.
    const std::string flight = 唯一ID;
    eng::Ref<火尖枪枪出如龙> self(this);
    Common::骨骼动画完成回调2(*sg, 0, "tc", [self, flight] {
      if (self && self->唯一ID == flight) self->销毁();
    }, false).Forget();
  }
}
