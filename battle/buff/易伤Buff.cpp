/*
 * Scales blows by 1 + 增伤, switches the carriage's markers on and off, and recycles itself when its
 * life runs out.
 */
#include "battle/buff/易伤Buff.h"

#include "battle/dragon/车厢.h"
#include "core/common/Common.h"

易伤Buff::易伤Buff(float 伤害v, std::string key) : BaseBuff(std::move(key)), 增伤(伤害v) { Type = 影响类型::易伤; }

// With 增伤 0.5 a blow of 100 becomes 150.
float 易伤Buff::处理属性(float 攻击力, 子弹*) { return (增伤 + 1) * 攻击力; }

void 易伤Buff::处理特效() {
  if (车) 车->处理易伤特效(true);
}

void 易伤Buff::解除特效() {
  if (车) 车->处理易伤特效(false);
}

void 易伤Buff::每帧执行() {
  if (持续几秒 <= 0) return;
  bool 到时 = false;
  Common::冷却触发事件(持续几秒, cur计时, [&到时] { 到时 = true; }, true);
  if (到时) 回收buff(true);
}
