/*
 * Times one strike: Init shuts the collider, restarts the animation and starts a wait that opens
 * the collider. The animation's end destroys the strike. Both compare the flight's ID first,
 * because the object and its skeleton are reused.
 */
#include "weapons/families2/雷霆之力子弹.h"

#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

ENG_REGISTER_COMPONENT(雷霆之力子弹)

雷霆之力子弹::雷霆之力子弹(const 雷霆之力子弹& o)
    : 子弹(o),
      触发范围(场景引用<eng::Collider2D>::ForCopy(o.触发范围, o)),
      落雷数量上限(o.落雷数量上限),
      动画延迟(o.动画延迟),
      n特效上限(o.n特效上限) {}

void 雷霆之力子弹::Init() {
  子弹::Init();
  if (eng::Collider2D* c = 触发范围.Get(this)) c->set_enabled(false);
  // The completion handler is built once and captures only self, so it reads the current flight
  // from this field rather than from a captured copy.
  动画航班_ = 唯一ID;
  eng::Ref<雷霆之力子弹> self(this);
  if (eng::SkeletonAnimation* sk = 骨骼动画.Get(this)) {
    if (eng::AnimationState* st = sk->AnimationState()) st->ClearTracks();
    Common::骨骼动画(*sk, "animation", 0, false);
    if (!动画完成_)
      动画完成_ = Common::TrackEntryDelegate([self](eng::TrackEntry* e) {
        if (!e || e->animationName() != "animation") return;
        if (self && !self->已经销毁 && self->唯一ID == self->动画航班_) self->销毁();
      });
    // Keyed by the handler: the last flight's goes, this one's takes its place.
    Common::骨骼动画完成回调(*sk, 动画完成_);
  }
  动画回调(self, 动画航班_).Forget();
}

eng::Task<> 雷霆之力子弹::动画回调(eng::Ref<雷霆之力子弹> self, std::string flight) {
  const float wait = self ? self->动画延迟 : 0.f;
  eng::Task<> w = Common::异步等待(wait);
  co_await w;
  // The strike may have ended, or been launched again, during the wait; opening the collider then
  // would arm the new flight too early.
  if (!self || self->已经销毁 || self->唯一ID != flight) co_return;
  if (eng::Collider2D* c = self->触发范围.Get(self.Get())) c->set_enabled(true);
}

void 雷霆之力子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  eng::Ref<雷霆之力子弹> self(this);
  子弹::子弹打中我(怪, 车);
  // The base hit may have destroyed the strike, and the spark needs a segment to sit on.
  if (!self || !怪) return;
  // Sparks are capped: a storm of strikes shows no more than a few at once.
  if (ResourceHelp::Instance()->流落在外上限("特效/Hit", n特效上限)) return;
  播放受击光效(怪, "特效/Hit", 0.5f).Forget();
}
