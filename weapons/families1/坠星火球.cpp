/*
 * Counts a resting fireball's lifetime from Init, with no start call needed, and destroys it
 * early, on an update or a hit, once its weapon has left.
 */
#include "weapons/families1/坠星火球.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/families1/武器离场.h"

ENG_REGISTER_COMPONENT(坠星火球)

void 坠星火球::Init() {
  子弹::Init();
  穿透 = 99999;
  cur呆多久 = 0;
}

void 坠星火球::子弹运行() {
  if (已经销毁) return;
  if (武器离场::已离场(*this)) {
    销毁();
    return;
  }
  Common::冷却触发事件(呆多久, cur呆多久, [this] { 销毁(); }, true);
}

void 坠星火球::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (武器离场::已离场(*this)) {
    销毁();
    return;
  }
  子弹::子弹打中我(怪, 车);
}
