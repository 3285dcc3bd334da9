/*
 * Drives the spin around the hero. Each tick first checks the end of the spin, then runs the
 * timers for thrown staffs and pillars, and finally moves the staff back onto the hero. New
 * bullets are created through the weapon cached in 专属, without which the tick does nothing.
 */
#include "weapons/families2/金箍棒旋转子弹.h"

#include <cmath>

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
#include "engine/ui/RectTransform.h"
#include "weapons/families1/无双剑气.h"
#include "weapons/families2/金箍棒.h"

ENG_REGISTER_COMPONENT(金箍棒旋转子弹)

金箍棒旋转子弹::金箍棒旋转子弹(const 金箍棒旋转子弹& o)
    : 子弹(o),
      金箍棒发射时间(o.金箍棒发射时间),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)),
      模型(场景引用<eng::Image>::ForCopy(o.模型, o)),
      范围(场景引用<eng::CircleCollider2D>::ForCopy(o.范围, o)),
      画面转速(o.画面转速) {}

void 金箍棒旋转子弹::Init() {
  子弹::Init();
  cur旋转 = 0;
  cur准备发射金箍 = 0;
  cur发射剑气 = 0;
  穿透 = 99999;
  is发射金箍棒 = false;
  专属 = 专属武器<金箍棒>();
  // Each spin gets a fresh allowance of thrown staffs, used up by 发射金箍棒.
  发射剑气数量 = 专属 ? 专属->发射剑气数量 : 0;
}

void 金箍棒旋转子弹::播放动画(bool is带火焰) {
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) Common::骨骼动画(*sk, is带火焰 ? "attack" : "attack2", 0, true);
}

void 金箍棒旋转子弹::按比例放大(float f, bool& 记录过, eng::Vec2& 子弹模型, float& 模型初始高, float& 范围初始高,
                               float& 动画初始高, eng::Image* 模型, eng::CircleCollider2D* 范围,
                               eng::SkeletonGraphic* 骨骼) {
  eng::RectTransform* m = 模型 ? 模型->rectTransform() : nullptr;
  // Recorded once, so repeated calls do not compound: a height of 100 becomes 150 at 1.5, then 200
  // at 2, not 300.
  if (!记录过) {
    记录过 = true;
    if (m) 子弹模型 = m->sizeDelta();
    模型初始高 = 子弹模型.y;
    范围初始高 = 范围 ? 范围->radius : 0;
    动画初始高 = 骨骼 ? 骨骼->transform().localScale().x : 1;
  }
  // The picture grows in height alone; its width stays as recorded.
  if (m) m->set_sizeDelta({子弹模型.x, 模型初始高 * f});
  if (范围) 范围->radius = 范围初始高 * f;
  if (骨骼) 骨骼->transform().set_localScale({动画初始高 * f, 动画初始高 * f});
}

void 金箍棒旋转子弹::子弹放大(float f) {
  按比例放大(f, 记录过_, 子弹模型, 模型初始高, 范围初始高, 动画初始高, 模型.Get(this), 范围.Get(this),
             骨骼动画2D.Get(this));
}

void 金箍棒旋转子弹::发射金箍棒() {
  // The timer keeps firing for the whole spin; an empty allowance makes those calls do nothing.
  if (发射剑气数量 <= 0 || !专属) return;
  --发射剑气数量;
  专属->发射金箍棒();
}

void 金箍棒旋转子弹::产生定海神针() {
  if (专属) 专属->发射定海神针();
}

void 金箍棒旋转子弹::产生剑气(bool 红色, bool 从左往右) {
  (void)红色;
  if (!专属) return;
  if (无双剑气* s = 专属->发射剑气()) {
    s->Set进度(0);
    s->Set方向(从左往右);
    // Based on this staff's attack, replacing the value the wave was created with.
    s->攻击 = static_cast<int>(专属->剑气伤害百分比 * static_cast<float>(攻击));
  }
}

void 金箍棒旋转子弹::产生剑气() {
  if (!专属) return;
  无双剑气* s = 专属->发射剑气();
  if (!s) return;
  s->Set进度(0);
  s->Set方向(true);
  s->攻击 = static_cast<int>(专属->剑气伤害百分比 * static_cast<float>(攻击));
  const eng::Vec2 from = 专属->主人 ? 专属->主人->transform().position() : transform().position();
  // Stays 0, straight up, when there is no battlefield or target.
  float angle = 0;
  if (战场管理* field = 战场管理::GetInstance())
    if (小怪列车* t = field->找目标()) angle = Common::朝向目标的角度(t->transform().position(), from);
  s->Set进度(1);
  s->transform().set_position(from);
  s->transform().set_rotation(angle);
  const float a = angle * 3.14159265f / 180.f;
  // Starts the wave 2.5 units ahead of the hero: angle 0 gives an offset of (0, 2.5), angle 90
  // gives (-2.5, 0).
  s->transform().set_position(from + eng::Vec2{-std::sin(a), std::cos(a)} * 2.5f);
  s->gameObject()->SetActive(true);
  s->开始发射 = true;
}

void 金箍棒旋转子弹::子弹运行() {
  if (已经销毁 || !专属) return;
  // The callback below destroys the staff, so the Ref is tested before any field is used again.
  eng::Ref<金箍棒旋转子弹> self(this);
  Common::冷却触发事件(旋转时间, cur旋转, [this] {
    // The closing strike is launched while the staff still exists, before 销毁.
    if (专属->is最后棒打击) 专属->发射最后一棒();
    销毁();
  }, true);
  if (!self || 已经销毁) return;
  if (is发射剑气) Common::冷却触发事件(发射剑气间隔, cur发射剑气, [this] { 发射金箍棒(); }, true);
  // The pillar switch and interval are read from the weapon each tick, so this affix takes effect
  // during a running spin.
  if (专属->is定海神针) Common::冷却触发事件(专属->定海神针间隔, cur发射定海神针, [this] { 产生定海神针(); }, true);
  if (专属->主人) transform().set_position(专属->主人->transform().position());
  // The placeholder picture turns, so the spin reads on screen.
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this))
    sk->transform().set_localRotation(sk->transform().localRotation() -
                                      画面转速 * eng::Context::Current().time().deltaTime());
}

void 金箍棒旋转子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<金箍棒旋转子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // The base hit may have destroyed the staff, and the burn reads its attack.
  if (!self || !专属 || !车) return;
  专属->火焰命中(*this, 车, 携带火焰特效.Get(this));
}
