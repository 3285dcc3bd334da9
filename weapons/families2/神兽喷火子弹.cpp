/*
 * Times a flame's life, stretches its attack animation over it and swings its rotation where
 * swaying is enabled. Init has to run before 朝向喷火目标, which reads 爷爷 to decide on the sway, and
 * 喷火时长 has to be set before 开始喷火.
 */
#include "weapons/families2/神兽喷火子弹.h"

#include <algorithm>

#include "battle/dragon/小怪列车.h"
#include "weapons/families2/神兽2代.h"
#include "weapons/families2/神兽带人子弹.h"
#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

ENG_REGISTER_COMPONENT(神兽喷火子弹)

void 神兽喷火子弹::Awake() {
  子弹::Awake();
  cur攻击间隔 = 攻击间隔;
}

void 神兽喷火子弹::Init() {
  子弹::Init();
  // Under the beast that the game fields the tuning is missing: factor 1.
  爷爷 = 专属武器<神兽2代>();
  // Scales from the value saved in Awake, so a repeated Init does not compound the factor: 0.5
  // with a factor of 0.8 gives 0.4 each time, not 0.32 on the second.
  攻击间隔 = (爷爷 ? 爷爷->伤害频率 : 1.f) * cur攻击间隔;
  开始浮动 = false;
  cur冷却 = 0;
}

void 神兽喷火子弹::开始喷火() {
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  if (!sk) return;
  sk->ClearState();
  // With 动画相当于时间 at 0.5, a flame of 2 seconds plays at a quarter speed.
  if (eng::AnimationState* st = sk->AnimationState()) st->set_timeScale(喷火时长 > 0 ? 动画相当于时间 / 喷火时长 : 1);
  Common::骨骼动画(*sk, "attack", 0, false);
}

void 神兽喷火子弹::朝向喷火目标(小怪列车* t) {
  喷火目标 = eng::Ref<小怪列车>(t);
  curangel = 0;
  transform().set_localRotation(0);
  // The sway is the second design's; its lower bound mirrors the upper one.
  开始浮动 = 爷爷 && 爷爷->喷火浮动;
  min = -转角Max;
  max = 转角Max;
}

void 神兽喷火子弹::子弹运行() {
  Common::冷却触发事件(喷火时长, cur冷却, [this] { 销毁(); }, true);
  if (已经销毁 || !浮动 || !开始浮动) return;
  const float step = 转角速度 * eng::Context::Current().time().deltaTime();
  if (方向 > 0) {
    curangel = std::min(max, curangel + step);
    if (curangel >= max) 方向 = -1;
  } else {
    curangel = std::max(min, curangel - step);
    if (curangel <= min) 方向 = 1;
  }
  transform().set_localRotation(curangel);
}

void 神兽喷火子弹::销毁() {
  if (已经销毁) return;
  子弹::销毁();
  if (神兽带人子弹* u = 哥哥.Get()) u->重新找目标();
  哥哥 = {};
}
