/*
 * Carries an ice sword from the held fan to its shatter. 开始发射 is the gate: without it the sword
 * neither moves nor can be ended through 销毁. A hit runs the base damage first, then the split,
 * then the roll for a freeze and last the one for a slow. Two flags, reset in Init, limit these
 * effects to one success per flight, and small swords start with both already set.
 */
#include "weapons/families1/寒冰剑子弹.h"

#include <memory>

#include "battle/buff/紧固Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/Random.h"
#include "weapons/families1/寒冰剑.h"

ENG_REGISTER_COMPONENT(寒冰剑子弹)

寒冰剑子弹::寒冰剑子弹(const 寒冰剑子弹& o)
    : 子弹(o), 寒冰剑角度间隔(o.寒冰剑角度间隔), 触发范围(o.触发范围), 子弹偏移Y(o.子弹偏移Y) {}

void 寒冰剑子弹::Init() {
  子弹::Init();
  ++飞行代_;
  分裂数量 = 3;
  开始发射 = false;
  触发寒冰之力 = false;
  触发了冻结之力 = false;
  开关触发范围(false);
  寒冰时间 = 1;
  寒冰减速 = 0.1f;
}

void 寒冰剑子弹::开关触发范围(bool on) {
  if (eng::BoxCollider2D* box = 触发范围.Get(this)) box->set_enabled(on);
}

void 寒冰剑子弹::子弹运行() {
  if (开始发射) 子弹::子弹运行();
}

void 寒冰剑子弹::销毁() {
  // Also turns away a second call while the shatter plays, because the flag is cleared right
  // below.
  if (!开始发射) return;
  开始发射 = false;
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  eng::AnimationState* st = sk ? sk->AnimationState() : nullptr;
  if (!st) {
    子弹::销毁();
    return;
  }
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("寒冰剑爆裂");
  eng::TrackEntryPtr e = st->SetAnimation(0, "shouji", false);
  if (!e) {
    子弹::销毁();
    return;
  }
  // Back to the pool when the shatter has played through; a later flight of
  // this pooled sword is not ended by an old shatter.
  eng::Ref<寒冰剑子弹> self(this);
  const uint32_t flight = 飞行代_;
  e->Complete += [self, flight](eng::TrackEntry*) {
    if (self && self->飞行代_ == flight && !self->已经销毁) self->直接销毁();
  };
}

void 寒冰剑子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<寒冰剑子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // Both the base hit and the split may end the sword, so the reference is tested after each.
  if (!self) return;
  子弹触发分裂<寒冰剑子弹>(寒冰剑::Get小子弹路(), 怪, 车, 0);
  if (!self) return;
  bool froze = false;
  if (触发冻结 && !触发了冻结之力) froze = 概率触发冻结(车);
  // A slow is tried only when nothing froze. A failed roll sets no flag, so the next hit may try
  // again.
  if ((!触发冻结 || !froze) && !触发寒冰之力 && !触发了冻结之力) 寒冰之力触发(车);
}

bool 寒冰剑子弹::概率触发冻结(车厢* 车) {
  if (!车 || 冻结概率 <= 0 || 冻结时间 <= 0 || 车->收到的Buff.有Buff("寒冰剑子弹冻结之力")) return false;
  // A 冻结概率 of 10 passes on rolls below 10.
  if (eng::Context::Current().random().Range(0, 100) >= 冻结概率) return false;
  触发了冻结之力 = true;
  auto freeze = BaseBuff::新<紧固Buff>("寒冰剑子弹冻结之力");
  freeze->击退时间 = 冻结时间;
  车->AddBuff(freeze);
  return true;
}

void 寒冰剑子弹::寒冰之力触发(车厢* 车) {
  if (!车 || 寒冰概率 <= 0 || 寒冰时间 <= 0) return;
  if (eng::Context::Current().random().Range(0, 100) >= 寒冰概率) return;
  触发寒冰之力 = true;
  if (龙头* head = 车->龙头老大) head->set几秒后恢复加速("寒冰剑子弹寒冰之力", 寒冰减速, 寒冰时间);
}

子弹* 寒冰剑子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  auto* s = dynamic_cast<寒冰剑子弹*>(b);
  // A bullet of another type goes back just as the base class made it.
  if (!s) return b;
  if (auto* w = 专属武器<寒冰剑>()) s->攻击 = w->Get剑气攻击力();
  s->开关触发范围(true);
  s->触发冻结 = false;
  s->穿透 = 999999;
  // No further splits, and the two flags below count as used up, so a small sword neither freezes
  // nor slows.
  s->分裂数量 = 0;
  s->开始发射 = true;
  s->触发寒冰之力 = true;
  s->触发了冻结之力 = true;
  if (eng::SkeletonGraphic* sk = s->骨骼动画2D.Get(s))
    if (eng::AnimationState* st = sk->AnimationState()) st->SetAnimation(0, "attack", true);
  return b;
}
