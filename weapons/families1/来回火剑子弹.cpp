/*
 * Flies a sword to one point and then to a second, turning and advancing each step, and adds the
 * weapon's fire and wound effects to its hits. 阶段 picks the point being steered for, 目标1 at 0 and
 * 目标2 otherwise. Init leaves both points alone, so Set目标 has to supply them.
 */
#include "weapons/families1/来回火剑子弹.h"

#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/来回伸缩剑子弹.h"
#include "weapons/families1/来回火剑.h"

ENG_REGISTER_COMPONENT(来回火剑子弹)

namespace {
constexpr float k到达 = 0.2f;  // world units
}  // namespace

来回火剑子弹::来回火剑子弹(const 来回火剑子弹& o)
    : 子弹(o), 携带火焰特效(场景引用<eng::GameObject>::ForCopy(o.携带火焰特效, o)), 转弯速度(o.转弯速度) {}

void 来回火剑子弹::Init() {
  子弹::Init();
  阶段 = 0;
  穿透 = 9999;
}

void 来回火剑子弹::Rotate() {
  // Mode 2: the shorter way round (0 and 1 turn one way only).
  Common::简单旋转找目标换方向(阶段 == 0 ? 目标1 : 目标2, transform(), 转弯速度, 2);
}

void 来回火剑子弹::子弹运行() {
  Rotate();
  子弹::子弹运行();
  if (已经销毁) return;
  const eng::Vec2 p = transform().position();
  if (阶段 == 0) {
    if ((p - 目标1).Length() <= k到达) 阶段 = 1;
  } else if ((p - 目标2).Length() <= k到达) {
    子弹前进();
    销毁();
  }
}

void 来回火剑子弹::子弹打中我(小怪列车* 小怪, 车厢* 车) {
  auto* w = dynamic_cast<来回火剑*>(我的武器);
  if (!w) return;
  // The base hit may destroy this sword, so the Ref is tested before the fire effects use it.
  eng::Ref<来回火剑子弹> self(this);
  子弹::子弹打中我(小怪, 车);
  if (!self) return;
  来回伸缩剑子弹::火剑命中(*this, 车,
                           {w->攻击带火焰, w->火焰伤害百分比, w->火焰伤害持续时间, w->火焰伤害间隔, w->攻击带重伤,
                            w->重伤幅度, w->重伤时间, w->重伤层数},
                           来回伸缩剑子弹::火焰模型(*this, 携带火焰特效));
}
