/*
 * Lets a formation rise, look for a target and throw fireballs until its stay ends. Init starts
 * the rise, whose completion sets 开始发射; from then on 子弹运行 finds or drops the target, times the
 * shots and counts the stay. A shot is the coroutine 一次发射: it winds up, asks the weapon for a ball
 * and sends it along an arc, at whose end the ball's own 展示 takes over. Because formations and
 * balls are pooled, code that resumes later compares 唯一ID with the value it saved.
 */
#include "weapons/families1/火蛇阵子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/场地守护.h"
#include "weapons/families1/火蛇火球子弹.h"
#include "weapons/families1/火蛇阵.h"

ENG_REGISTER_COMPONENT(火蛇阵子弹)

火蛇阵子弹::火蛇阵子弹(const 火蛇阵子弹& o)
    : 子弹(o),
      出现Rect(场景引用<eng::RectTransform>::ForCopy(o.出现Rect, o)),
      攻击范围(场景引用<eng::RectTransform>::ForCopy(o.攻击范围, o)),
      火蛇阵升起时间(o.火蛇阵升起时间),
      火蛇火球发射间隔(o.火蛇火球发射间隔),
      火蛇阵发射动画(场景引用<eng::SkeletonAnimation>::ForCopy(o.火蛇阵发射动画, o)),
      延迟发射火球(o.延迟发射火球) {}

// Half the width of 攻击范围 times the weapon's factor: a width of 400 and a factor of 1.2 give 240.
float 火蛇阵子弹::射程范围() const { return 攻击范围大小 * (专属 ? 专属->攻击范围 : 1.f); }

void 火蛇阵子弹::Init() {
  子弹::Init();
  专属 = 专属武器<火蛇阵>();
  eng::RectTransform* range = 攻击范围.Get(this);
  攻击范围大小 = range ? range->sizeDelta().x * 0.5f : 0.f;
  开始发射 = false;
  // A rise left from an earlier use would go on resizing the same rectangle.
  if (升起_) 升起_.Kill();
  升起_ = eng::Tween();
  if (eng::RectTransform* rise = 出现Rect.Get(this)) {
    const eng::Vec2 size = rise->sizeDelta();
    // A rise cut short must not leave the next one shorter: the full
    // height is the template's.
    if (满高_ < 0) 满高_ = size.y;
    rise->set_sizeDelta({size.x, 0});
    eng::Ref<火蛇阵子弹> self(this);
    升起_ = eng::DOSizeDelta(*rise, {size.x, 满高_}, 火蛇阵升起时间).SetEase(eng::Ease::Linear).OnComplete([self] {
      if (self && !self->已经销毁) self->开始发射 = true;
    });
  } else {
    // With nothing to raise, firing is open at once.
    开始发射 = true;
  }
  目标 = eng::Ref<小怪列车>();
  if (range) {
    const float k = 专属 ? 专属->攻击范围 : 1.f;
    range->set_localScale({k, k});
  }
  发射火球中 = false;
}

void 火蛇阵子弹::子弹运行() {
  if (已经销毁) return;
  if (!场地守护::武器在场(我的武器)) {
    // Back early: the next formation from the pool starts a full stay.
    cur冷却 = 0;
    cur发射火球 = 0;
    销毁();
    return;
  }
  // The stay isn't counted during the rise either, so 呆多久 is all firing time.
  if (!开始发射) return;
  战场管理* field = 战场管理::GetInstance();
  const float reach = 射程范围();
  小怪列车* t = 目标.Get();
  // A search runs only without a usable target; a segment that is no longer active counts as none.
  if ((!t || !t->gameObject()->activeInHierarchy()) && field) {
    目标 = eng::Ref<小怪列车>(field->找目标本地坐标(reach, &transform()));
    t = 目标.Get();
  }
  if (t && t->gameObject()->activeInHierarchy()) {
    // The same canvas-scaled range as the search, so a target that leaves
    // it is dropped here.
    if (field && !field->检测是否还在范围内本地坐标(t->transform().position(), transform().position(), reach)) {
      目标 = eng::Ref<小怪列车>();
      if (eng::SkeletonAnimation* sk = 火蛇阵发射动画.Get(this)) Common::骨骼动画(*sk, "idle", 0, true);
    } else if (!发射火球中) {
      Common::冷却触发事件(火蛇火球发射间隔, cur发射火球, [this] { 发射火球子弹().Forget(); }, true);
    }
  }
  if (已经销毁) return;
  Common::冷却触发事件(呆多久, cur冷却, [this] { 销毁(); }, true);
}

eng::Task<> 火蛇阵子弹::发射火球子弹() { return 一次发射(eng::Ref<火蛇阵子弹>(this)); }

eng::Task<> 火蛇阵子弹::一次发射(eng::Ref<火蛇阵子弹> self) {
  if (!self) co_return;
  小怪列车* t = self->目标.Get();
  if (!t) co_return;
  const eng::Vec2 自己 = self->transform().position();
  // Both ends of the arc are fixed before the wind-up, so the ball lands where the target stood
  // when the attack began.
  const eng::Vec2 target = t->transform().position();
  战场管理* field = 战场管理::GetInstance();
  // Checked again here, since the coroutine doesn't rely on its caller's test.
  if (!field || !field->检测是否还在范围内本地坐标(target, 自己, self->射程范围())) {
    self->目标 = eng::Ref<小怪列车>();
    co_return;
  }
  self->发射火球中 = true;
  if (eng::SkeletonAnimation* sk = self->火蛇阵发射动画.Get(self.Get())) Common::骨骼动画(*sk, "attack", 0, false);
  const std::string flight = self->唯一ID;
  eng::Task<> wait = Common::异步等待(self->延迟发射火球);
  co_await wait;
  // If the formation was reused meanwhile, 发射火球中 belongs to the new flight and must not be
  // cleared.
  if (!self || self->唯一ID != flight) co_return;
  self->发射火球中 = false;
  // A formation back in the pool no longer knows whether its weapon lives.
  if (self->已经销毁) co_return;
  auto* w = self->专属武器<火蛇阵>();
  if (!w || !场地守护::武器在场(w)) co_return;
  火蛇火球子弹* ball = w->发射火蛇火球();
  if (!ball) co_return;
  // Recorded before the arc starts to change the scale; 落地 restores it.
  ball->落地大小 = ball->transform().localScale();
  ball->transform().set_position(自己);
  Common::抛物 arc;
  arc.SetUp(自己, target);
  const std::string ballFlight = ball->唯一ID;
  eng::Ref<火蛇火球子弹> b(ball);
  Common::抛物效果2(
      arc, ball->transform(),
      [b, ballFlight](eng::GameObject*) {
        // The arc may finish after the ball was destroyed or reused, and only the same flight may
        // land.
        if (b && !b->已经销毁 && b->唯一ID == ballFlight) b->展示().Forget();
      },
      ball->最高点偏移, self->速度);
}
