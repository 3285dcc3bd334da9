/*
 * Keeps a poison pool in place until 冷却 has run out, or until its weapon no longer passes 武器在场,
 * which is tested on every step and hit.
 */
#include "weapons/families1/毒液池.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/场地守护.h"

ENG_REGISTER_COMPONENT(毒液池)

void 毒液池::Init() {
  子弹::Init();
  穿透 = 99999;
  cur冷却 = 0;
}

void 毒液池::子弹运行() {
  if (已经销毁) return;
  if (!场地守护::武器在场(我的武器)) {
    销毁();
    return;
  }
  Common::冷却触发事件(冷却, cur冷却, [this] { 销毁(); }, true);
}

void 毒液池::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (!场地守护::武器在场(我的武器)) {
    销毁();
    return;
  }
  子弹::子弹打中我(怪, 车);
}
