#include "weapons/families1/无双剑子弹.h"

#include <algorithm>
#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families1/无双剑.h"
#include "weapons/families1/无双剑气.h"

ENG_REGISTER_COMPONENT(无双剑子弹)

无双剑子弹::无双剑子弹(const 无双剑子弹& o)
    : 子弹(o),
      攻击速度(o.攻击速度),
      碰撞器(o.碰撞器),
      发射剑气间隔(o.发射剑气间隔),
      剑气出发离主角距离(o.剑气出发离主角距离),
      目标角度偏移(o.目标角度偏移) {}

void 无双剑子弹::Init() {
  子弹::Init();
  开始回见 = false;
  剑同意销毁 = false;
  气同意销毁 = false;
  从左往右 = true;
  穿透 = 9999;
  cur剑气Count = 0;
  已挥剑 = 0;
  ++挥剑代_;
}

void 无双剑子弹::set目标(小怪列车* target) {
  const float a = target ? Common::朝向目标的角度(target->transform().position(), transform().position()) : 0.f;
  目标角度 = a;
  角度1 = a + 90;
  角度2 = a - 90;
}

void 无双剑子弹::异步攻击(bool 红色, int n) {
  红色剑气 = 红色;
  const int k = std::max(1, 攻击次数);
  碰撞冷却.清空();
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  开始回见 = true;
  剑同意销毁 = true;
  发射剑气Count = n / k;
  第一次发射剑气Count = n / k + n % k;
  cur间隔 = 发射剑气间隔;
}

void 无双剑子弹::子弹运行() {
  if (!开始回见 || 已经销毁) return;
  if (cur剑气Count > 0) {
    Common::冷却触发事件(发射剑气间隔, cur间隔, [this] { Show剑气(); }, true);
    return;
  }
  if (cur间隔 < 发射剑气间隔) {
    cur间隔 += eng::Context::Current().time().deltaTime();
  } else if (剑同意销毁 && 攻击次数 > 0) {
    开始挥剑();
  }
}

void 无双剑子弹::设置角度(float z) {
  if (eng::GameObject* pivot = 碰撞器.Get(this)) pivot->transform().set_localRotation(z);
}

void 无双剑子弹::开始挥剑() {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("无双剑发射");
  剑同意销毁 = false;
  cur间隔 = 发射剑气间隔;
  cur剑气Count = 已挥剑 == 0 ? 第一次发射剑气Count : 发射剑气Count;
  ++已挥剑;
  设置角度(角度1);
  const bool forth = 从左往右;
  if (eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this))
    if (eng::AnimationState* st = sk->AnimationState()) st->SetAnimation(0, forth ? "animation2" : "animation3", false);
  const float from = forth ? 角度1 : 角度2, to = forth ? 角度2 : 角度1;
  eng::Ref<无双剑子弹> self(this);
  const uint32_t flight = 挥剑代_;
  Common::异步动画by时间(
      攻击速度,
      [self, flight, from, to](float p) {
        if (!self || self->挥剑代_ != flight) return;
        self->设置角度(from + std::clamp(p, 0.f, 1.f) * (to - from));
      },
      [self, flight] {
        if (!self || self->挥剑代_ != flight || self->已经销毁) return;
        self->剑同意销毁 = true;
        --self->攻击次数;
        self->从左往右 = !self->从左往右;
        if (self->攻击次数 <= 0 && self->气同意销毁) self->销毁();
      })
      .BindOwner(gameObject())
      .Forget();
}

void 无双剑子弹::Show剑气() {
  auto* w = 专属武器<无双剑>();
  Player* hero = w ? w->主人 : nullptr;
  无双剑气* qi = w ? w->产生剑气(红色剑气, 从左往右) : nullptr;
  if (qi) {
    float angle = 目标角度;
    if (目标角度偏移 > 0) angle += eng::Context::Current().random().Range(-目标角度偏移, 目标角度偏移);
    战场管理* field = 战场管理::GetInstance();
    if (field && field->Type == 战场类型::环形 && hero) angle = hero->transform().localRotation();
    qi->transform().set_localRotation(angle);
    const float a = qi->transform().rotation() * static_cast<float>(M_PI) / 180.f;
    qi->transform().set_position(qi->transform().position() + eng::Vec2{-std::sin(a), std::cos(a)} * 剑气出发离主角距离);
    qi->gameObject()->SetActive(true);
    qi->开始发射 = true;
  }
  if (--cur剑气Count <= 0) {
    cur剑气Count = 0;
    气同意销毁 = true;
    if (剑同意销毁 && 攻击次数 <= 0) 销毁();
  }
}

void 无双剑子弹::销毁() {
  if (已经销毁) return;
  ++挥剑代_;
  子弹::销毁();
  if (auto* w = 专属武器<无双剑>()) w->同意再次发射 = true;
}
