/*
 * Holds the spear back for 本体延迟, then shows it through 出枪 and lets the base run it until 呆多久 has
 * passed. Init clears both timers, since a pooled spear is set up again for each flight.
 */
#include "weapons/families1/火尖枪子弹.h"

#include "core/common/Common.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(火尖枪子弹)

火尖枪子弹::火尖枪子弹(const 火尖枪子弹& o)
    : 子弹(o),
      本体延迟(o.本体延迟),
      长枪延迟(o.长枪延迟),
      横扫延迟(o.横扫延迟),
      动画(场景引用<eng::Animator>::ForCopy(o.动画, o)) {}

void 火尖枪子弹::出枪() {
  延迟等待 = false;
  if (eng::Animator* a = 动画.Get(this)) {
    a->gameObject()->SetActive(true);
    a->Play("火尖枪攻击");
  }
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->gameObject()->SetActive(true);
}

void 火尖枪子弹::Init() {
  子弹::Init();
  cur冷却 = 0;
  cur延迟 = 0;
  if (本体延迟 <= 0) {
    出枪();
  } else {
    延迟等待 = true;
    // The skeleton stays hidden until 出枪 shows it.
    if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->gameObject()->SetActive(false);
  }
}

void 火尖枪子弹::子弹运行() {
  if (本体延迟 >= 0) Common::冷却触发事件(本体延迟, cur延迟, [this] { 出枪(); }, true);
  // Neither the base run nor the stay counts during the wait.
  if (延迟等待) return;
  子弹::子弹运行();
  // The base run may have ended the spear; going on could destroy it twice.
  if (已经销毁) return;
  Common::冷却触发事件(呆多久, cur冷却, [this] { 销毁(); }, true);
}

void 火尖枪子弹::销毁() {
  if (eng::Animator* a = 动画.Get(this)) a->Play("idle");
  子弹::销毁();
  if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) sg->gameObject()->SetActive(false);
}
