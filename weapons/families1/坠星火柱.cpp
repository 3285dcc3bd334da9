/*
 * Counts down a standing damage column only after 出生动画 has supplied its duration, and destroys it
 * early, on an update or a hit, once its weapon has left.
 */
#include "weapons/families1/坠星火柱.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "weapons/families1/武器离场.h"

ENG_REGISTER_COMPONENT(坠星火柱)

void 坠星火柱::Init() {
  子弹::Init();
  穿透 = 99999;
  开始 = false;
  cur火柱 = 0;
}

void 坠星火柱::出生动画(float 专属产生火柱时间) {
  火柱时间 = 专属产生火柱时间;
  开始 = true;
}

void 坠星火柱::子弹运行() {
  if (已经销毁) return;
  if (武器离场::已离场(*this)) {
    销毁();
    return;
  }
  if (开始) Common::冷却触发事件(火柱时间, cur火柱, [this] { 销毁(); }, true);
}

void 坠星火柱::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (武器离场::已离场(*this)) {
    销毁();
    return;
  }
  子弹::子弹打中我(怪, 车);
}
