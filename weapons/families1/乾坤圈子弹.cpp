/*
 * Flies a ring out and back and applies its hits. Init fixes the turning distance and the starting
 * angle from the weapon and the hero; 子弹运行 then holds that angle until the distance flown reaches
 * the limit, and after that steers at the hero's current position. A hit may add the vulnerability
 * buff, runs the base hit, and then starts or renews the burn.
 */
#include "weapons/families1/乾坤圈子弹.h"

#include <cmath>
#include <memory>

#include "battle/buff/概率易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/乾坤圈.h"

ENG_REGISTER_COMPONENT(乾坤圈子弹)

乾坤圈子弹::乾坤圈子弹(const 乾坤圈子弹& o) : 子弹(o), 射程返回(o.射程返回), 最终射程返回(o.最终射程返回), 火焰特效(o.火焰特效) {}

void 乾坤圈子弹::Init() {
  子弹::Init();
  专属 = dynamic_cast<乾坤圈*>(我的武器);
  // A range of 7 with a factor of 1.2 turns back at 8.4. Later changes to the weapon's factor do
  // not reach a ring already in flight.
  最终射程返回 = 射程返回 * (专属 ? 专属->攻击范围百分比 : 1.f);
  初始角度 = 专属 && 专属->主人 ? 专属->主人->transform().localRotation() : 0.f;
}

void 乾坤圈子弹::子弹运行() {
  子弹::子弹运行();
  // The base run comes first and may have destroyed the ring, so steering stops here in that case.
  if (!专属 || 已经销毁) return;
  if (累计射程 < 最终射程返回) {
    transform().set_localRotation(初始角度);
    return;
  }
  Player* hero = 专属->主人;
  if (!hero) return;
  const eng::Vec2 to = hero->transform().position(), at = transform().position();
  const eng::Vec2 d = to - at;
  if (std::sqrt(d.x * d.x + d.y * d.y) <= 0.2f) {
    销毁();
    return;
  }
  transform().set_localRotation(Common::朝向目标的角度(to, at));
}

void 乾坤圈子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (!专属 || !车) return;
  // Added before the base hit, so the buff is already on the carriage when this hit lands.
  if (专属->概率5倍伤害)
    车->AddBuff(BaseBuff::新<概率易伤Buff>(专属->概率伤害加成, 专属->概率伤害加成概率, "乾坤圈概率增伤"));
  // The base hit may end this ring, so the Ref is tested before any member is read again.
  eng::Ref<乾坤圈子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || 车->死亡() || !专属->会灼烧()) return;
  int 克制 = 0;
  const int damage = 检查属性克制(专属->火焰伤害 * static_cast<float>(攻击), 车, 克制);
  if (damage <= 0) return;
  const float life = 专属->火焰时长, period = 专属->火焰间隔;
  // A carriage carries one burn under this name. A further hit sets its duration, damage and
  // period anew and does not add a second.
  if (!车->收到的Buff.有Buff("乾坤圈火焰伤害")) {
    auto burn = BaseBuff::新<火焰Buff>("乾坤圈火焰伤害");
    burn->SetUp(life, damage, period, 车->check特效s("乾坤圈火焰伤害") ? nullptr : 火焰特效.Get(this));
    burn->Set克制(克制);
    车->AddBuff(burn);
    return;
  }
  车->重置Buff<火焰Buff>("乾坤圈火焰伤害", [&](火焰Buff& e) {
    e.Set克制(克制);
    e.SetUp(life, damage, period, nullptr);
  });
}
