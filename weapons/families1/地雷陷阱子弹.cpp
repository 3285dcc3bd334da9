/*
 * Carries a mine from its throw to its end, whether by a hit, the end of its rest or the safety
 * timer. Set陷阱 builds the throw as a tween sequence that finishes in 销毁, and 子弹打中我 adds the
 * weapon's effects on contact. 产生爆炸2 and 打出雷霆之力 are cleared in Init and keep those effects to one
 * per flight, and 唯一ID tells flights of a pooled mine apart.
 */
#include "weapons/families1/地雷陷阱子弹.h"

#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/地雷爆炸.h"
#include "weapons/families1/地雷陷阱.h"
#include "weapons/families1/地雷陷阱分类子弹.h"

ENG_REGISTER_COMPONENT(地雷陷阱子弹)

地雷陷阱子弹::地雷陷阱子弹(const 地雷陷阱子弹& o)
    : 子弹(o),
      地雷攻击间隔(o.地雷攻击间隔),
      副本子弹(o.副本子弹),
      触发范围(场景引用<eng::Collider2D>::ForCopy(o.触发范围, o)),
      大量分裂延迟(o.大量分裂延迟) {}

void 地雷陷阱子弹::停止投掷() {
  if (ani) ani.Kill();
  ani = eng::Sequence();
}

void 地雷陷阱子弹::Init() {
  子弹::Init();
  停止投掷();
  打出雷霆之力 = false;
  产生爆炸2 = false;
  爆炸中_ = false;
  专属 = dynamic_cast<地雷陷阱*>(我的武器);
  if (副本子弹)
    if (eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this)) Common::骨骼动画(*sg, "shou_lei", 0, true);
  if (eng::Collider2D* c = 触发范围.Get(this)) c->set_enabled(true);
}

void 地雷陷阱子弹::Set陷阱(eng::Vec2 target) {
  停止投掷();
  const eng::Vec2 from = 我的武器 && 我的武器->主人 ? 我的武器->主人->transform().position() : transform().position();
  transform().set_rotation(Common::朝向目标的角度(target, from));
  // The throw ends this flight only: a later flight of the pooled mine has
  // another id.
  const std::string flight = 唯一ID;
  eng::Ref<地雷陷阱子弹> self(this);
  ani = eng::Tweens::Sequence();
  ani.Append(eng::DOMove(transform(), target, 速度));
  if (呆多久 > 0) ani.AppendInterval(呆多久);
  ani.AppendCallback([self, flight] {
    if (self && !self->已经销毁 && self->唯一ID == flight) self->销毁();
  });
}

void 地雷陷阱子弹::子弹运行() {
  cur最长销毁时间 += eng::Context::Current().time().deltaTime();
  if (cur最长销毁时间 >= 呆多久 + 0.5f) {
    停止投掷();
    // Calls the base directly, so a timed-out mine skips the big explosion and the dungeon
    // animation, and 爆炸中_ cannot hold it back.
    子弹::销毁();
  }
}

void 地雷陷阱子弹::销毁() {
  // 爆炸中_ stops a second call from restarting the dungeon animation before it has finished.
  if (已经销毁 || 爆炸中_) return;
  if (!副本子弹) {
    子弹::销毁();
    停止投掷();
    if (专属 && 专属->地雷爆炸 && !产生爆炸2) {
      产生爆炸2 = true;
      大爆炸(专属, transform().position());
    }
    return;
  }
  // The dungeon mine plays its own explosion first.
  爆炸中_ = true;
  if (eng::Collider2D* c = 触发范围.Get(this)) c->set_enabled(false);
  停止投掷();
  eng::SkeletonGraphic* sg = 骨骼动画2D.Get(this);
  // With no skeleton there is no animation whose completion could end the mine, so it ends at
  // once.
  if (!sg) {
    爆炸中_ = false;
    子弹::销毁();
    return;
  }
  const std::string flight = 唯一ID;
  eng::Ref<地雷陷阱子弹> self(this);
  Common::骨骼动画完成回调2(*sg, 0, "bao_zha", [self, flight] {
    if (!self || self->唯一ID != flight) return;
    self->爆炸中_ = false;
    // The base version, since this class's own 销毁 would start the explosion again.
    self->子弹::销毁();
  }, false).Forget();
}

void 地雷陷阱子弹::子弹打中我(小怪列车* 小怪, 车厢* 车) {
  eng::Ref<地雷陷阱子弹> self(this);
  子弹::子弹打中我(小怪, 车);
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("天雷阵爆炸");
  if (!self || !专属) return;
  // The base hit may already have ended the mine and, through 销毁, made the big explosion; 产生爆炸2
  // then blocks another.
  if (专属->地雷爆炸 && !产生爆炸2 && !副本子弹) {
    产生爆炸2 = true;
    大爆炸(专属, transform().position());
  }
  if (专属->地雷雷电 && !打出雷霆之力) {
    打出雷霆之力 = true;
    随机打出雷霆之力(专属, std::weak_ptr<char>(), 专属->雷霆数量, 地雷陷阱::Get地雷雷电子弹路径(), eng::Ref<车厢>(车))
        .Forget();
  }
  子弹触发分裂<地雷陷阱分类子弹>(专属->Get反射子弹路径(), 小怪, 车, 专属->大量分裂 ? 大量分裂延迟 : 0);
}

子弹* 地雷陷阱子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  if (auto* w = 专属武器<地雷陷阱>()) {
    // Split bullets take the thunder damage, bounces and speed from the weapon rather than what
    // the base gave them.
    b->攻击 = w->Get雷霆之力攻击();
    b->反弹次数 = w->弹射次数;
    b->速度 = w->雷电速度;
  }
  return b;
}

void 地雷陷阱子弹::大爆炸(地雷陷阱* w, eng::Vec2 at) {
  if (!w) return;
  auto* boom = w->创建并初始化子弹<地雷爆炸>(地雷陷阱::Get雷霆巨力子弹路径());
  if (!boom) return;
  boom->攻击 = w->Get地雷爆炸攻击();
  boom->transform().set_position(at);
}

// Static, with its arguments copied into the coroutine, so the strikes can go on after the mine
// that started them has ended.
eng::Task<> 地雷陷阱子弹::随机打出雷霆之力(地雷陷阱* w, std::weak_ptr<char>, int c, std::string path, eng::Ref<车厢> 车) {
  if (!w || !车) co_return;
  // The weapon is held by its hero: stop when the hero is gone.
  eng::Ref<Player> hero(w->主人);
  std::vector<eng::RectTransform*> rects;
  for (小怪列车* s : 车->All小怪)
    if (s)
      if (eng::Image* look = s->动画形象.Get(s))
        if (look->rectTransform()) rects.push_back(look->rectTransform());
  if (rects.empty()) co_return;
  for (int i = 0; i < c; ++i) {
    const eng::Vec2 at = Common::获得范围内的随机坐标(rects);
    if (auto* b = w->创建并初始化子弹<地雷爆炸>(path)) {
      b->攻击 = w->Get雷霆之力攻击();
      b->transform().set_position(at);
    }
    eng::Task<> wait = Common::异步等待(0.1f);
    co_await wait;
    // The hero is tested first: w is read only while its holder still exists.
    if (!hero || !w->武器状态) co_return;
  }
}
