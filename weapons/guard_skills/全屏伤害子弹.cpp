/*
 * Runs the palm strike in two phases. The coroutine 过程 pauses time, records the carriages and
 * waits; 子弹运行 then works through that queue. Two events can come in either order, the end of the
 * animation (允许销毁) and the emptying of the queue, and whichever is last destroys the bullet.
 */
#include "weapons/guard_skills/全屏伤害子弹.h"

#include <functional>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/misc_tables/保安技能配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/guard_skills/全屏伤害.h"

ENG_REGISTER_COMPONENT(全屏伤害子弹)

void 全屏伤害子弹::Init() {
  子弹::Init();
  技能 = 专属武器<全屏伤害>();
  cur间隔 = 0;
  开始伤害 = false;
  允许销毁 = false;
  all车厢.clear();
  // Each use gets a new number, so a coroutine or callback left from an earlier use sees the
  // mismatch and stops.
  ++代_;
}

eng::Task<> 全屏伤害子弹::执行即销毁() { return 过程(eng::Ref<全屏伤害子弹>(this), 代_); }

eng::Task<> 全屏伤害子弹::过程(eng::Ref<全屏伤害子弹> self, uint32_t 代) {
  self->transform().set_rotation(0);
  if (M0::Boot* boot = M0::Boot::Instance()) {
    boot->SetTime0(k暂停键, 0);
    self->暂停中_ = true;
  }
  self->all车厢.clear();
  if (战场管理* b = 战场管理::GetInstance())
    for (龙头* h : b->all龙头)
      for (车厢* c : h->龙龙车厢)
        if (c) self->all车厢.push_back({eng::Ref<车厢>(c), c->唯一ID});
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", "全屏伤害"}, {"carriages", static_cast<int>(self->all车厢.size())}});
  auto done = [self, 代] {
    if (!self || self->代_ != 代 || self->已经销毁) return;
    self->允许销毁 = true;
    if (self->all车厢.empty()) self->销毁();
  };
  if (eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get())) {
    Common::骨骼动画完成回调2(*sk, 0, "shou_zhang", done, false).Forget();
  } else {
    // With no skeleton there is no animation end to wait for; without this call the bullet would
    // never be allowed to go.
    done();
  }
  // Real time is needed because this strike has stopped game time, and a scaled wait would not
  // advance.
  co_await eng::WaitSecondsRealtime(self->伤害延迟);
  // Recycled (or reused) meanwhile: the recycle has let time run again.
  if (!self || self->代_ != 代 || self->已经销毁) co_return;
  // Time must run again before the hits, whose interval is counted in 子弹运行.
  self->释放暂停();
  self->开始伤害 = true;
  const float p = self->技能 && self->技能->技能Data ? self->技能->技能Data->参数 : 0.f;
  self->攻击 = static_cast<int>(p);
  if (self->all车厢.empty() && self->允许销毁) self->销毁();
}

void 全屏伤害子弹::释放暂停() {
  // 销毁, OnDisable and OnDestroy all come here, and the flag lets only the first of them restore
  // the speed.
  if (!暂停中_) return;
  暂停中_ = false;
  战场管理* b = 战场管理::GetInstance();
  if (M0::Boot* boot = M0::Boot::Instance()) boot->SetTime0(k暂停键, b ? b->游戏倍数 : 1.f);
}

void 全屏伤害子弹::打下一个() {
  while (!all车厢.empty()) {
    排队车厢 next = all车厢.front();
    all车厢.erase(all车厢.begin());
    车厢* c = next.车.Get();
    // A carriage that is gone or carries another id is passed over within the same call, so it
    // costs no 发射间隔.
    if (!c || c->唯一ID != next.唯一ID) continue;
    c->受伤(this, 攻击, false, true, false, 0);
    return;
  }
}

void 全屏伤害子弹::子弹运行() {
  if (!开始伤害) return;
  Common::冷却触发事件(发射间隔, cur间隔, [this] { 打下一个(); }, true);
  if (all车厢.empty() && 允许销毁 && !已经销毁) 销毁();
}

void 全屏伤害子弹::销毁() {
  释放暂停();
  子弹::销毁();
}

void 全屏伤害子弹::OnDisable() {
  释放暂停();
  子弹::OnDisable();
}

void 全屏伤害子弹::OnDestroy() {
  释放暂停();
  子弹::OnDestroy();
}
