/*
 * Copies the growth settings in Init, then derives size and 攻击 from the distance flown.
 */
#include "weapons/families2/玄武杵子弹.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/玄武杵.h"

ENG_REGISTER_COMPONENT(玄武杵子弹)

void 玄武杵子弹::Init() {
  子弹::Init();
  穿透 = 9999999;
  专属 = 专属武器<玄武杵>();
  if (专属) {
    递增大小 = 专属->递增大小;
    递增伤害 = 专属->递增伤害;
    累计运动 = 专属->累计运动;
  }
}

void 玄武杵子弹::子弹运行() {
  子弹::子弹运行();
  if (已经销毁 || !专属 || !专属->触发伤害递增 || 累计运动 <= 0 || 累计射程 > 累计运动) return;
  // Halfway t is 0.5, so 递增伤害 1 turns 100 into 150. Starting from 初始攻击力 keeps the growth from
  // compounding.
  const float t = std::clamp(累计射程 / 累计运动, 0.f, 1.f);
  const float s = 1 + t * 递增大小;
  transform().set_localScale({s, s});
  攻击 = static_cast<int>(static_cast<float>(初始攻击力) * (1 + t * 递增伤害));
}
