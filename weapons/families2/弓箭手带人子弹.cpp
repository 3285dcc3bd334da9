/*
 * Runs one archer unit: its life drains from the start, and once 发射子弹 is set it fires on its own
 * cooldown. A shot plays the attack, waits 发射延迟 and asks the weapon for the arrow.
 */
#include "weapons/families2/弓箭手带人子弹.h"

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/families2/弓箭手.h"

ENG_REGISTER_COMPONENT(弓箭手带人子弹)

void 弓箭手带人子弹::Init() {
  子弹::Init();
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this))
    if (eng::AnimationState* st = sk->AnimationState()) st->set_timeScale(弓箭手动画攻速);
  专属 = 专属武器<弓箭手>();
  const 武器Data* row = 专属 ? 专属->MyData() : nullptr;
  // 参数1 = 150 gives a shot every 1.5 seconds; without a row it is 1.
  弓箭手冷却 = row ? static_cast<float>(row->参数1) / 100.f : 1.f;
}

void 弓箭手带人子弹::子弹运行() {
  带血条子弹::子弹运行();
  // If the life ran out in the call above, 销毁 has cleared this flag, so a dead unit starts no new
  // shot.
  if (!发射子弹) return;
  Common::冷却触发事件(弓箭手冷却, cur冷却, [this] {
    eng::Task<> shot = 开局2把剑(1);
    if (专属 && 专属->主人) shot.BindOwner(专属->主人);
    shot.Forget();
  }, true);
}

eng::Task<> 弓箭手带人子弹::开局2把剑(int) {
  eng::Ref<弓箭手带人子弹> self(this);
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this)) {
    sk->ClearState();
    Common::骨骼动画(*sk, "attack", 0, false);
  }
  // Weapon, owner and position are copied before the wait because the unit may be gone after it.
  弓箭手* w = 专属;
  Player* owner = w ? w->主人 : nullptr;
  eng::Vec2 at = transform().position();
  co_await eng::WaitSeconds(发射延迟);
  // A unit that ended meanwhile still looses its arrow, from where it was.
  if (self) at = self->transform().position();
  if (!战场管理::GetInstance() || !owner || !w || !w->武器状态) co_return;
  w->发射一把剑(at);
}

void 弓箭手带人子弹::销毁() {
  子弹::销毁();
  发射子弹 = false;
}
