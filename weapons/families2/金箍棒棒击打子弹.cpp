/*
 * Runs one strike from launch to removal: Init shuts the hit box and starts a coroutine that opens
 * it after the delay, while the end of the animation destroys the bullet. Both paths compare 唯一ID,
 * so a callback left from an earlier flight cannot touch a reused object.
 */
#include "weapons/families2/金箍棒棒击打子弹.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(金箍棒棒击打子弹)

金箍棒棒击打子弹::金箍棒棒击打子弹(const 金箍棒棒击打子弹& o)
    : 子弹(o), collider(场景引用<eng::BoxCollider2D>::ForCopy(o.collider, o)), 攻击延迟(o.攻击延迟) {}

void 金箍棒棒击打子弹::Init() {
  子弹::Init();
  穿透 = 999999;
  if (eng::BoxCollider2D* c = collider.Get(this)) c->set_enabled(false);
  播放动画();
}

void 金箍棒棒击打子弹::播放动画() { 延迟打击(eng::Ref<金箍棒棒击打子弹>(this), 唯一ID).Forget(); }

eng::Task<> 金箍棒棒击打子弹::延迟打击(eng::Ref<金箍棒棒击打子弹> self, std::string 唯一) {
  auto same = [&] { return self && !self->已经销毁 && self->唯一ID == 唯一; };
  if (eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get())) {
    eng::Ref<金箍棒棒击打子弹> s = self;
    const std::string id = 唯一;
    Common::骨骼动画完成回调2(*sk, 0, "attack3", [s, id] {
      if (s && !s->已经销毁 && s->唯一ID == id) s->销毁();
    }, false).Forget();
  }
  eng::Task<> w = Common::异步等待(self->攻击延迟);
  co_await w;
  if (!same()) co_return;
  if (eng::BoxCollider2D* c = self->collider.Get(self.Get())) c->set_enabled(true);
}

void 金箍棒棒击打子弹::自己更新() {
  const eng::GameObject* parent = gameObject()->parent();
  const eng::RectTransform* r = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
  if (!r) return;
  // Corners 0 and 3 are the two ends of the bottom edge, so half their sum is its middle: (-2, 1)
  // and (4, 1) give (1, 1).
  const auto c = Common::Get四角坐标(*r);
  transform().set_position((c[0] + c[3]) * 0.5f);
  transform().set_localRotation(0);
}
