/*
 * Registers the zone with the distance checker, pins it to the owner of its weapon, and turns each
 * reported overlap into carriage damage through 给我受伤.
 */
#include "weapons/families2/贴身武器子弹.h"

#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹距离判断管理.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(贴身武器子弹)

void 贴身武器子弹::Init() {
  子弹::Init();
  if (子弹距离判断管理* m = 子弹距离判断管理::GetInstance()) m->注册(this);
  穿透 = 9999999;
}

void 贴身武器子弹::子弹运行() {
  if (我的武器 && 我的武器->主人) transform().set_position(我的武器->主人->transform().position());
}

void 贴身武器子弹::距离触发命中(eng::RectTransform* 范围, 车厢* 车) {
  子弹::距离触发命中(范围, 车);
  给我受伤(车);
}

void 贴身武器子弹::给我受伤(车厢* 车) {
  if (!车) return;
  auto [damage, crit] = get最终伤害();
  车->受伤(this, damage, crit, true, false, 0);
  // Runs after the damage, with the carriage already hurt.
  if (处理攻击事件) 处理攻击事件(车);
}
