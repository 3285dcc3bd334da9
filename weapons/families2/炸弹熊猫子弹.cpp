/*
 * Takes a bomb panda from its place in the group to its blast. In state 0 it waits, in 1 it flies
 * to its train, in 2 it has arrived, in 3 it holds on and in 4 it explodes. 出发 starts the flight
 * and 开始爆破 the blast, while 子弹运行 makes the steps between. The 熊猫 weapon is told of the last turn
 * into place, the arrival and the end.
 */
#include "weapons/families2/炸弹熊猫子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "weapons/families2/熊猫.h"

ENG_REGISTER_COMPONENT(炸弹熊猫子弹)

炸弹熊猫子弹::炸弹熊猫子弹(const 炸弹熊猫子弹& o)
    : 子弹(o),
      归位时间(o.归位时间),
      四周偏移(o.四周偏移),
      以下放上间距(o.以下放上间距),
      出发范围(场景引用<eng::BoxCollider2D>::ForCopy(o.出发范围, o)),
      皮肤名字(o.皮肤名字) {}

void 炸弹熊猫子弹::Set目标(车厢* 车, 小怪列车* 列车, float f攻击) {
  攻击 = static_cast<int>(f攻击);
  target = 列车;
  state = 0;
  熊猫 = 专属武器<::熊猫>();
  if (车) {
    // The carriage's id is kept beside the train, so a train that later belongs to another
    // carriage no longer counts as the target.
    车厢Key = 车->唯一ID;
    // Stays off until 开始爆破, so the panda does not hit on the way.
    if (eng::BoxCollider2D* box = 出发范围.Get(this)) box->set_enabled(false);
  }
}

void 炸弹熊猫子弹::Set皮肤(int index) {
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  if (!sk) return;
  if (!皮肤名字.empty()) {
    // Any group size: the skins repeat.
    const size_t n = 皮肤名字.size();
    // With 3 skins, index 4 takes skin 1; index must not be negative.
    sk->SetSkin(皮肤名字[static_cast<size_t>(index) % n]);
  }
  if (eng::AnimationState* st = sk->AnimationState()) {
    st->ClearTracks();
    st->SetAnimation(0, "fei_pu", false);
  }
  for (int i = 0; i < 4; ++i) sk->Update(0);
  // Freezes the pose until 出发 or 开始爆破 sets the scale back to 1.
  sk->timeScale = 0;
}

void 炸弹熊猫子弹::set位移目标(eng::Vec2 newPosition, float angle, bool 最后) {
  eng::DOLocalMove(transform(), newPosition, 归位时间);
  eng::Tween turn = eng::DOLocalRotate(transform(), angle, 归位时间);
  if (最后) {
    ::熊猫* w = 熊猫;
    // The weapon may be gone before the turn ends, so its lifetime token is checked first. Without
    // a weapon the token is empty and counts as expired, so w is not used.
    std::weak_ptr<char> alive = w ? w->寿命() : std::weak_ptr<char>();
    turn.OnComplete([w, alive] {
      if (!alive.expired()) w->指挥出发();
    });
  }
}

void 炸弹熊猫子弹::出发() {
  state = 1;
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) {
    Common::骨骼动画(*sk, "fei_pu", 0, false);
    sk->timeScale = 1;
  }
}

bool 炸弹熊猫子弹::目标有效() const {
  const 小怪列车* t = target.Get();
  return t && t->车厢归属 && t->车厢归属->唯一ID == 车厢Key;
}

void 炸弹熊猫子弹::子弹运行() {
  if (已经销毁) return;
  eng::Ref<炸弹熊猫子弹> self(this);
  switch (state) {
    case 1: {
      // A lost target is replaced in flight; when the weapon offers none, the panda is destroyed.
      if (!目标有效()) {
        小怪列车* next = 熊猫 ? 熊猫->Find目标() : nullptr;
        if (!next || !next->车厢归属) {
          销毁();
          return;
        }
        target = next;
        车厢Key = next->车厢归属->唯一ID;
      }
      小怪列车* t = target.Get();
      const eng::Image* look = t->动画形象.Get(t);
      postarget = look ? look->transform().position() : t->transform().position();
      posself = transform().position();
      const float step = 速度 * eng::Context::Current().time().deltaTime() / 标准帧率;
      // Distances in the bullet layer's units, as the step is.
      const eng::GameObject* parent = gameObject()->parent();
      const eng::Vec2 localTarget = parent ? parent->transform().InverseTransformPoint(postarget) : postarget;
      // A panda no further away than one step is put on the target, so it cannot fly past it.
      if ((localTarget - transform().localPosition()).Length() > step) {
        angletarget = Common::朝向目标的角度(postarget, posself);
        transform().set_rotation(angletarget);
        子弹::子弹运行();
        // The base step may have ended this bullet, so nothing more is done with it then.
        if (!self || 已经销毁) return;
      } else {
        transform().set_position(postarget);
        state = 2;
      }
      break;
    }
    case 2:
      // Set before the notice: if that leads to 开始爆破 at once, its state 4 is not overwritten.
      state = 3;
      if (熊猫) 熊猫->通知到位();
      if (!self || 已经销毁) return;
      break;
    case 3: {
      const 小怪列车* t = target.Get();
      const eng::Image* look = t ? t->动画形象.Get(t) : nullptr;
      // While holding, a target that is lost or hidden ends the panda; no new one is looked for
      // here.
      if (!目标有效() || !look || !look->gameObject()->activeInHierarchy()) {
        销毁();
        return;
      }
      break;
    }
    default:
      break;
  }
  最长时间检查();
}

void 炸弹熊猫子弹::开始爆破() {
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) {
    sk->timeScale = 1;
    eng::Ref<炸弹熊猫子弹> self(this);
    // A reused panda has another id, so a late callback from an earlier blast cannot destroy it.
    const std::string id = 唯一ID;
    Common::骨骼动画完成回调2(*sk, 0, "bao_zha", [self, id] {
      if (self && !self->已经销毁 && self->唯一ID == id) self->销毁();
    }, false).Forget();
  }
  // Lets the blast hit: this box was switched off when the target was set.
  if (eng::BoxCollider2D* box = 出发范围.Get(this)) box->set_enabled(true);
  state = 4;
}

void 炸弹熊猫子弹::销毁() {
  // Keeps a repeated call from reporting 离开 to the weapon twice.
  if (已经销毁) return;
  // Stops the moves from set位移目标, which would otherwise go on shifting the object after its return
  // to the pool.
  eng::DOKill(transform());
  子弹::销毁();
  if (熊猫) 熊猫->离开(this);
}
