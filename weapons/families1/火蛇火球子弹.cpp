/*
 * Runs a fireball from its harmless flight to its burst on the ground. Init switches the hit area
 * off, the formation that made the ball moves it along an arc, and 展示 at the end of that arc
 * starts 落地, which switches the area on for half a second. Hits then go through 子弹打中我, which adds
 * the burn and the vulnerability from the weapon's current values.
 */
#include "weapons/families1/火蛇火球子弹.h"

#include <cstdint>
#include <memory>

#include "battle/buff/易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "weapons/families1/场地守护.h"
#include "weapons/families1/火蛇阵.h"

ENG_REGISTER_COMPONENT(火蛇火球子弹)

namespace {
const std::string k火焰 = "火蛇火焰";
const std::string k重伤 = "火蛇重伤";
}  // namespace

火蛇火球子弹::火蛇火球子弹(const 火蛇火球子弹& o)
    : 子弹(o),
      最高点偏移(o.最高点偏移),
      携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)),
      范围(场景引用<eng::Collider2D>::ForCopy(o.范围, o)),
      形象(场景引用<eng::GameObject>::ForCopy(o.形象, o)) {}

void 火蛇火球子弹::Init() {
  子弹::Init();
  专属 = 专属武器<火蛇阵>();
  落地_ = false;
  if (eng::Collider2D* c = 范围.Get(this)) c->set_enabled(false);
  if (eng::GameObject* look = 形象.Get(this)) look->SetActive(true);
}

void 火蛇火球子弹::子弹运行() {
  if (已经销毁) return;
  // A ball whose weapon has left the field ends here, before the base run.
  if (!场地守护::武器在场(我的武器)) {
    销毁();
    return;
  }
  子弹::子弹运行();
}

eng::Task<> 火蛇火球子弹::展示() { return 落地(eng::Ref<火蛇火球子弹>(this)); }

eng::Task<> 火蛇火球子弹::落地(eng::Ref<火蛇火球子弹> self) {
  if (!self || self->已经销毁) co_return;
  // The arc shrinks the ball as it comes down; where it lands it hurts at
  // its full size.
  self->transform().set_localScale(self->落地大小);
  self->落地_ = true;
  if (eng::Collider2D* c = self->范围.Get(self.Get())) c->set_enabled(true);
  if (eng::GameObject* look = self->形象.Get(self.Get())) look->SetActive(true);
  const std::string flight = self->唯一ID;
  eng::Task<> wait = Common::异步等待(0.5f);
  co_await wait;
  // The ball may have been reused during the wait, so it is destroyed only if its 唯一ID is
  // unchanged.
  if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
}

void 火蛇火球子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // Taken before the base hit, which may remove this ball; members are read only after the check.
  eng::Ref<火蛇火球子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  const 火蛇阵* w = 专属武器<火蛇阵>();
  if (!w) return;
  if (w->火焰灼烧 && !车->死亡()) {
    // A share of the ball's own attack, cut to a whole number: 0.25 of 50 is 12.5 and burns for
    // 12.
    const auto damage = static_cast<std::int32_t>(w->火焰伤害 * static_cast<float>(攻击));
    if (!车->收到的Buff.有Buff(k火焰)) {
      auto burn = BaseBuff::新<火焰Buff>(k火焰);
      burn->SetUp(w->火焰时间, damage, w->火焰间隔, 车->check特效s(k火焰) ? nullptr : 携带火焰特效.Get(this));
      车->AddBuff(burn);
    } else {
      // A burn already running is refreshed in place with the current values and does not stack.
      车->重置Buff<火焰Buff>(k火焰, [&](火焰Buff& e) {
        e.持续几秒 = w->火焰时间;
        e.伤害 = damage;
        e.间隔伤害 = w->火焰间隔;
        e.冷却重置();
      });
    }
  }
  if (w->攻击重伤) {
    auto weak = BaseBuff::新<易伤Buff>(w->攻击重伤幅度, k重伤);
    weak->可叠加次数 = 0;
    weak->持续几秒 = w->攻击重伤时间;
    车->AddBuff(weak);
  }
}
