/*
 * Counts life in seconds: Set血量(6) fills the bar at 6, and deltaTime is taken off until 销毁 at
 * zero.
 */
#include "weapons/families2/带血条子弹.h"

#include "core/widgets/F进度条.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

ENG_REGISTER_COMPONENT(带血条子弹)

void 带血条子弹::Set血量(float f) {
  血量 = f;
  if (F进度条* bar = 血条.Get(this)) bar->Set进度(f, f);
}

void 带血条子弹::子弹运行() {
  血量 -= eng::Context::Current().time().deltaTime();
  if (血量 <= 0 && !已经销毁) 销毁();
  if (F进度条* bar = 血条.Get(this)) bar->动态更新进度(血量);
}
