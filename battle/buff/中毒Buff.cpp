/*
 * Drives a poison from its life and tick timers, and borrows a pooled visual for the carriage that
 * goes back on recycling.
 */
#include "battle/buff/中毒Buff.h"

#include "battle/buff/Buff特效.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"

中毒Buff::中毒Buff(std::string name) : BaseBuff(std::move(name)) {
  Type = 影响类型::持续伤害;
  间隔伤害 = 0.5f;
}

void 中毒Buff::中毒执行() {
  // The lambdas only set flags, so each timer call has returned before the effect recycles or
  // strikes.
  bool 到时 = false, 该伤 = false;
  if (持续几秒 > 0) {
    Common::冷却触发事件(持续几秒, cur计时, [&到时] { 到时 = true; }, true);
    if (到时) 回收buff(true);
  }
  Common::冷却触发事件(间隔伤害, cur计时2, [&该伤] { 该伤 = true; }, true);
  if (该伤 && 车) {
    if (有人记录()) 记日志("ticked", {{"amount", 伤害}});
    车->受伤(nullptr, 伤害, false, true, false, 克制);
  }
}

void 中毒Buff::加载中毒特效(const eng::GameObject* 模型) { copy动画 = Buff特效::取(特效键, 模型); }

void 中毒Buff::处理特效() { Buff特效::挂到车厢(*this, copy动画, 特效键, false, 目标小怪); }

void 中毒Buff::回收buff(bool 并移除) {
  // An inactive effect stops here, before the visual is handed back.
  if (!激活) return;
  BaseBuff::回收buff(并移除);
  Buff特效::收回(*this, copy动画, 特效键, false, 目标小怪);
}

void 中毒Buff::冷却重置() {
  cur计时 = 0;
  cur计时2 = 0;
}
