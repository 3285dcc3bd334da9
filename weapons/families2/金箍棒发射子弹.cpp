/*
 * Flies a thrown staff along a direction fixed in Init. The target is not followed afterwards:
 * each unpaused frame adds the same step and the same distance until the range is used up. Hits
 * add the weapon's burn after the normal damage.
 */
#include "weapons/families2/金箍棒发射子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "weapons/families2/金箍棒.h"
#include "weapons/families2/金箍棒旋转子弹.h"

ENG_REGISTER_COMPONENT(金箍棒发射子弹)

金箍棒发射子弹::金箍棒发射子弹(const 金箍棒发射子弹& o)
    : 子弹(o),
      模型(场景引用<eng::Image>::ForCopy(o.模型, o)),
      范围(场景引用<eng::CircleCollider2D>::ForCopy(o.范围, o)),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)) {}

void 金箍棒发射子弹::Init() {
  子弹::Init();
  战场管理* field = 战场管理::GetInstance();
  小怪列车* t = field ? field->找目标() : nullptr;
  目标 = t;
  const Player* hero = 我的武器 ? 我的武器->主人 : nullptr;
  // Flies in its layer's space, as the bullets' range counts.
  const eng::GameObject* parent = gameObject()->parent();
  auto local = [parent](eng::Vec2 w) { return parent ? parent->transform().InverseTransformPoint(w) : w; };
  // Aims from the hero instead of the staff's own place, because 发射金箍棒 moves it there once
  // creation has returned.
  const eng::Vec2 from = hero ? local(hero->transform().position()) : transform().localPosition();
  if (t) {
    const eng::Vec2 d = local(t->transform().position()) - from;
    const float len = d.Length();
    // Unit length, so 速度 alone sets the step: (3, 4) becomes (0.6, 0.8). A target on top of the
    // hero gives zero, which avoids dividing by zero.
    方向 = len <= 0.00001f ? eng::Vec2{} : d * (1 / len);
  } else {
    方向 = {0, 1};
  }
  // The picture points where it flies.
  if (方向.Length() > 0) transform().set_localRotation(Common::朝向目标的角度(from + 方向, from));
  累计射程 = 0;
  穿透 = 9999999;
}

void 金箍棒发射子弹::播放动画(bool is带火焰) {
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) Common::骨骼动画(*sk, is带火焰 ? "attack" : "attack2", 0, true);
}

void 金箍棒发射子弹::子弹放大(float f) {
  // The starting sizes live in this bullet and are recorded on the first call, so later calls
  // scale from them again.
  金箍棒旋转子弹::按比例放大(f, 记录过_, 子弹模型, 模型初始高, 范围初始高, 动画初始高, 模型.Get(this), 范围.Get(this),
                             骨骼动画2D.Get(this));
}

void 金箍棒发射子弹::子弹运行() {
  if (已经销毁) return;
  // The step ignores the frame time, so a pause has to be caught here.
  if (eng::Context::Current().time().timeScale() <= 0) return;
  // Per frame, not by the frame time: the family's own flight.
  transform().set_localPosition(transform().localPosition() + 方向 * 速度);
  累计射程 += 速度;
  // The range must be exceeded, not just reached: at speed 20 and range 600 the staff goes on step
  // 31.
  if (累计射程 > 射程()) 销毁();
}

void 金箍棒发射子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // The base hit may destroy the staff; the burn needs it alive.
  eng::Ref<金箍棒发射子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  if (auto* w = 专属武器<金箍棒>()) w->火焰命中(*this, 车, 携带火焰特效.Get(this));
}
