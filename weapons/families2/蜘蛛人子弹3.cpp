/*
 * Runs a spider unit through walking, appearing and attacking. 减速前往指定地点 starts the walk coroutine;
 * when the walk ends it may spawn a small spider and calls 出现, whose animation callback starts the
 * attack loop. 代_ ties these delayed steps to one use of the object, and 爷爷, set in Init, supplies
 * the area, growth and hit effects.
 */
#include "weapons/families2/蜘蛛人子弹3.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/widgets/F进度条.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/蜘蛛花3.h"

ENG_REGISTER_COMPONENT(蜘蛛人子弹3)

void 蜘蛛人子弹3::Init() {
  子弹::Init();
  爷爷 = 专属武器<蜘蛛花3>();
  打到敌人 = false;
  播放动画 = false;
  已经产生蛛之灵 = false;
  开始转圈 = false;
  transform().set_localRotation(0);
  // Invalidates walks and animation callbacks left from an earlier use: they compare their saved
  // number with 代_ and quit.
  ++代_;
}

void 蜘蛛人子弹3::子弹运行() {
  带血条子弹::子弹运行();
  if (已经销毁) return;
  if (产生蛛网 && 爷爷)
    Common::冷却触发事件(蛛网间隔, 蛛网冷却, [this] { 爷爷->产生蛛网子弹(transform().position()); }, true);
}

void 蜘蛛人子弹3::子弹打中我(小怪列车* 怪, 车厢* 车) {
  子弹::子弹打中我(怪, 车);
  if (爷爷) 爷爷->处理攻击事件(车);
}

eng::Task<> 蜘蛛人子弹3::减速前往指定地点() {
  eng::Task<> t = 行走(eng::Ref<蜘蛛人子弹3>(this));
  if (爷爷 && 爷爷->主人) t.BindOwner(爷爷->主人);
  return t;
}

eng::Task<> 蜘蛛人子弹3::行走(eng::Ref<蜘蛛人子弹3> self) {
  const uint32_t flight = self->代_;
  if (eng::SkeletonGraphic* sk = self->骨骼动画2D.Get(self.Get())) {
    sk->ClearState();
    Common::骨骼动画(*sk, "shui_qiu", 0, true);
  }
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("蜘蛛花发射");
  蜘蛛花3* w = self->爷爷;
  const eng::Vec2 dest = Common::获得范围内的随机坐标(w ? w->区域() : nullptr);
  const eng::Vec2 from = w && w->主人 ? w->主人->transform().position() : self->transform().position();
  self->transform().set_rotation(Common::朝向目标的角度(dest, from));
  float c = 1;
  float distance = (dest - self->transform().position()).Length();
  while (distance > self->最小位移) {
    co_await eng::NextFrame();
    // The object may be gone or reused after a suspension, so the reference is tested before
    // anything else is read.
    if (!self || self->代_ != flight || self->已经销毁 || !战场管理::GetInstance()) co_return;
    // The step follows the game's speed, so the walk halts while paused.
    const float scale = eng::Context::Current().time().timeScale();
    if (!self->打到敌人) {
      const eng::Vec2 at = self->transform().position();
      const eng::Vec2 d = dest - at;
      // Capped by the remaining distance to avoid overshooting: with 最小位移 0.1 and game speed 2 the
      // step is 0.2, but 0.15 when that is all that is left.
      const float step = std::min(self->最小位移 * scale, d.Length());
      if (d.Length() > 0) self->transform().set_position(at + d * (step / d.Length()));
      distance = (dest - self->transform().position()).Length();
    }
    if (!self->小蜘蛛 && w && w->持续变大 && w->最终大小 > c && scale > 0) {
      // Closes a tenth of the gap per frame at normal speed: towards 2 the scale goes 1, 1.1,
      // 1.19. Coming within 0.01 ends the walk, even short of the destination.
      c += (w->最终大小 - c) * 0.1f * scale;
      self->transform().set_localScale({c, c});
      if (std::fabs(c - w->最终大小) < 0.01f) break;
    }
  }
  self->产生蛛之灵(self->小蜘蛛);
  if (!self->播放动画) self->出现();
}

void 蜘蛛人子弹3::出现() {
  if (爷爷) 爷爷->排序子弹();
  transform().set_localRotation(0);
  F进度条* bar = 血条.Get(this);
  if (bar) bar->gameObject()->SetActive(false);
  播放动画 = true;
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  // Without a skeleton no completion callback would show the bar again, so it is restored here and
  // no attack loop starts.
  if (!sk) {
    if (bar) bar->gameObject()->SetActive(true);
    return;
  }
  eng::Ref<蜘蛛人子弹3> self(this);
  const uint32_t flight = 代_;
  Common::骨骼动画完成回调2(*sk, 0, "chu_xian", [self, flight] {
    if (!self || self->代_ != flight || self->已经销毁) return;
    if (F进度条* b = self->血条.Get(self.Get())) b->gameObject()->SetActive(true);
    self->循环播放攻击动画();
  }, false).Forget();
  if (eng::AnimationState* st = sk->AnimationState())
    if (auto e = st->GetCurrent(0)) e->set_trackTime(出现跳帧);
}

void 蜘蛛人子弹3::循环播放攻击动画() {
  if (已经销毁) return;
  eng::SkeletonGraphic* sk = 骨骼动画2D.Get(this);
  if (!sk) return;
  eng::Ref<蜘蛛人子弹3> self(this);
  const uint32_t flight = 代_;
  Common::骨骼动画完成回调2(*sk, 0, "attack", [self, flight] {
    if (!self || self->代_ != flight || self->已经销毁) return;
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("蜘蛛花攻击");
    self->循环播放攻击动画();
  }, false).Forget();
}

void 蜘蛛人子弹3::产生蛛之灵(bool small) {
  if (small || 已经产生蛛之灵) return;
  // Set before the weapon is asked, so there is one attempt per Init even if the affix is missing.
  已经产生蛛之灵 = true;
  if (!爷爷 || !爷爷->产生蛛之灵) return;
  蜘蛛人子弹3* s = 爷爷->新子弹3带人(true);
  if (!s) return;
  s->transform().set_localScale({爷爷->产生蛛之灵大小, 爷爷->产生蛛之灵大小});
  s->transform().set_position(transform().position());
  s->减速前往指定地点().Forget();
}
