/*
 * Flies one axe and turns its hits into lightning, a ball and a pause. 子弹打中我 decides by flags
 * which of these a hit sets off: lightning whenever its cooldown is over, the ball and the pause
 * once a flight. 子弹运行 counts the pause and the cooldown down and skips the base flight while the
 * axe is held. The created bullets belong to the weapon, which also gives their attack values.
 */
#include "weapons/families2/雷霆战斧子弹.h"

#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/雷霆之力子弹.h"
#include "weapons/families2/雷霆巨力子弹.h"
#include "weapons/families2/雷霆战斧.h"

ENG_REGISTER_COMPONENT(雷霆战斧子弹)

雷霆战斧子弹::雷霆战斧子弹(const 雷霆战斧子弹& o)
    : 子弹(o),
      无特效(场景引用<eng::GameObject>::ForCopy(o.无特效, o)),
      携带中毒特效(场景引用<eng::Animator>::ForCopy(o.携带中毒特效, o)),
      限制特效帧率(o.限制特效帧率),
      雷电冷却时间(o.雷电冷却时间) {}

void 雷霆战斧子弹::Init() {
  子弹::Init();
  // These flags limit effects to once a flight, so a reused axe must start with them cleared.
  打出雷霆巨力 = false;
  触发停留 = false;
  雷电冷却 = false;
  cur雷电冷却时间 = 0;
  停留时长 = 0;
  穿透 = 999999;
}

void 雷霆战斧子弹::子弹运行() {
  auto& time = eng::Context::Current().time();
  // Only the flight is held back by the pause; the lightning cooldown and the picture below still
  // run.
  if (停留时长 > 0) {
    停留时长 -= time.deltaTime();
  } else {
    子弹::子弹运行();
    // The base flight may have destroyed the axe, and the rest must not touch it then.
    if (已经销毁) return;
  }
  if (雷电冷却) Common::冷却触发事件(雷电冷却时间, cur雷电冷却时间, [this] { 雷电冷却 = false; }, true);
  // A slow frame rate shows the plain picture in place of the animation.
  const bool slow = 限制特效帧率 > 0 && time.unscaledDeltaTime() > 1.f / 限制特效帧率;
  if (eng::GameObject* plain = 无特效.Get(this); plain && plain->activeSelf() != slow) plain->SetActive(slow);
  eng::Component* look = 骨骼动画2D.Get(this);
  if (!look) look = 骨骼动画.Get(this);
  if (look && look->gameObject()->activeSelf() == slow) look->gameObject()->SetActive(!slow);
}

void 雷霆战斧子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<雷霆战斧子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self) return;
  auto* w = 专属武器<雷霆战斧>();
  if (!w) return;
  // The cooldown is set before the strikes start, so further hits in the same moment add no second
  // series.
  if (!雷电冷却) {
    雷电冷却 = true;
    cur雷电冷却时间 = 0;
    随机打出雷霆之力(w->雷霆数量, 雷霆战斧::Get雷霆子弹路径(), 车).Forget();
  }
  if (w->留下毒池 && !打出雷霆巨力) {
    打出雷霆巨力 = true;
    随机打出雷霆巨力(雷霆战斧::Get雷霆巨力子弹路径());
  }
  if (w->击中小怪停留 && !触发停留) {
    触发停留 = true;
    停留时长 = w->击中小怪停留时间;
  }
}

eng::Task<> 雷霆战斧子弹::随机打出雷霆之力(int c, std::string path, 车厢* 车) {
  return 落雷(eng::Ref<雷霆战斧子弹>(this), c, std::move(path), eng::Ref<车厢>(车));
}

eng::Task<> 雷霆战斧子弹::落雷(eng::Ref<雷霆战斧子弹> self, int c, std::string path, eng::Ref<车厢> 车) {
  if (!战场管理::GetInstance() || !车 || 车->All小怪.empty()) co_return;
  // The axe's weapon, kept for the series: the axe may go back to the pool
  // between strikes, its last place stays the strikes' place.
  Base武器* weapon = self ? self->我的武器 : nullptr;
  eng::Vec2 at = self ? self->transform().position() : eng::Vec2{};
  for (int i = 0; i < c; ++i) {
    // Ends the series if the axe object is gone or now belongs to another weapon.
    if (!self || !weapon || self->我的武器 != weapon) co_return;
    if (!self->已经销毁) at = self->transform().position();
    auto* axe = dynamic_cast<雷霆战斧*>(weapon);
    auto* s = weapon->创建并初始化子弹<雷霆之力子弹>(path, false);
    if (s && !s->已经销毁) {
      // Replaces the attack set at creation with the lightning's own value.
      if (axe) s->攻击 = axe->Get雷霆之力攻击();
      s->transform().set_position(at);
      s->transform().set_rotation(0);
    }
    // Strikes come 0.1 seconds apart, so a count of 3 falls at about 0, 0.1 and 0.2 seconds.
    eng::Task<> w = Common::异步等待(0.1f);
    co_await w;
  }
}

void 雷霆战斧子弹::随机打出雷霆巨力(const std::string& path) {
  auto* w = 专属武器<雷霆战斧>();
  if (!w) return;
  // A limit of 0 lets the first ball through, and that ball brings the real one. With the default
  // 7, the eighth is refused, even if earlier balls have ended, as the count is not lowered.
  if (w->雷霆巨力子弹上限 != 0 && w->cur雷霆巨力子弹 >= w->雷霆巨力子弹上限) return;
  auto* ball = w->创建并初始化子弹<雷霆巨力子弹>(path, false);
  if (!ball) return;
  ++w->cur雷霆巨力子弹;
  ball->冷却时间 = w->雷霆巨力持续时间;
  ball->攻击 = w->Get雷霆巨力攻击();
  ball->transform().set_position(transform().position());
  ball->transform().set_rotation(0);
  w->雷霆巨力子弹上限 = ball->子弹上限;
}

void 雷霆战斧子弹::set目标(eng::Transform* t) { 目标 = eng::Ref<eng::GameObject>(t ? t->gameObject() : nullptr); }

void 雷霆战斧子弹::Rotate() {
  // Turns the axe toward the target's current place; without a target the rotation stays as it is.
  if (!目标) return;
  transform().set_localRotation(Common::朝向目标的角度(目标->transform().position(), transform().position()));
}
