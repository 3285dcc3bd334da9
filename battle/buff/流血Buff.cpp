/*
 * Runs a bleed as a countdown of blows. SetUp arms it, and each frame advances the tick timer; a
 * due tick fixes this blow's damage, grows the next one, plays the visual and strikes the
 * carriage. The pooled visual goes back on recycling, or at once when there is no living carriage
 * to hang it on.
 */
#include "battle/buff/流血Buff.h"

#include <cmath>

#include "battle/buff/Buff特效.h"
#include "battle/dragon/车厢.h"
#include "core/common/Common.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

流血Buff::流血Buff(std::string name) : BaseBuff(std::move(name)) { Type = 影响类型::持续伤害; }

void 流血Buff::SetUp(float 持续, std::int32_t 伤害v, std::int32_t 伤害几次v, float 伤害间隔,
                     const eng::GameObject* 火焰特效) {
  持续几秒 = 持续;
  伤害 = 伤害v;
  伤害几次 = 伤害几次v;
  间隔伤害 = 伤害间隔;
  // This call arms the effect as well, so the test of the blow count has to come after it.
  if (火焰特效) 加载中毒特效(火焰特效, Buff特效::特效键(buff名));
  // Ticks do not wait for a visual: an applier that finds one already shown
  // passes none, and its bleed must still bleed.
  开始中毒 = 伤害几次 > 0;
  cur计时 = 0;
  cur计时2 = 0;
}

void 流血Buff::加载中毒特效(const eng::GameObject* 模型, const std::string& name) {
  特效名字_ = &Buff特效::常驻(name);
  copy动画 = Buff特效::取(name, 模型);
  if (copy动画) copy动画->SetActive(false);
  开始中毒 = true;
}

void 流血Buff::中毒执行() {
  if (!开始中毒) return;
  bool 该伤 = false;
  Common::冷却触发事件(间隔伤害, cur计时2, [&该伤] { 该伤 = true; }, true);
  if (!该伤) return;
  // The blow uses the damage from before the growth: 100 with 叠加幅度 0.5 strikes 100 now and 150
  // next.
  const std::int32_t d = 伤害;
  if (叠加伤害 && (叠加上限 == -1 || cur叠加上限 < 叠加上限)) {
    伤害 = static_cast<std::int32_t>(std::trunc((叠加幅度 + 1) * static_cast<float>(伤害)));
    ++cur叠加上限;
  }
  if (copy动画) {
    copy动画->SetActive(true);
    if (auto* a = copy动画->GetComponent<eng::Animator>()) a->Play("doit");
  }
  // Counted down before the strike, so the logged "left" excludes this blow.
  if (--伤害几次 <= 0) 开始中毒 = false;
  if (车) {
    if (有人记录()) 记日志("ticked", {{"amount", d}, {"left", 伤害几次}});
    车->受伤(nullptr, d, false, true, false, 克制);
  }
}

void 流血Buff::处理特效() {
  if (!车 || 车->死亡()) {
    目标小怪 = nullptr;
    if (copy动画) Buff特效::还(特效名字(), copy动画.Get(), true);
    copy动画 = nullptr;
    return;
  }
  Buff特效::挂到车厢(*this, copy动画, 特效名字(), true, 目标小怪);
}

void 流血Buff::回收buff(bool 并移除) {
  if (!激活) return;
  BaseBuff::回收buff(并移除);
  Buff特效::收回(*this, copy动画, 特效名字(), true, 目标小怪);
}

void 流血Buff::冷却重置() {
  cur计时 = 0;
  cur计时2 = 0;
}
