/*
 * Plays the entry at a stored index and moves the index on, so repeated calls walk the list. The
 * variants clear the skeleton first, update it by zero time afterwards, or do both around the same
 * step.
 */
#include "battle_ui/battle_popups/切换武器的动画.h"

#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(切换武器的动画)

切换武器的动画::切换武器的动画(const 切换武器的动画& o)
    : eng::Component(o),
      动画2d(场景引用<eng::SkeletonGraphic>::ForCopy(o.动画2d, o)),
      all动作(o.all动作),
      curIndex(o.curIndex) {}

void 切换武器的动画::执行() {
  eng::SkeletonGraphic* sk = 动画2d.Get(this);
  if (all动作.empty()) return;
  // The index is a serialized field, so it may not fit the list; it then restarts at the first
  // entry.
  if (curIndex < 0 || curIndex >= static_cast<int>(all动作.size())) curIndex = 0;
  const auto& step = all动作[static_cast<size_t>(curIndex)];
  if (sk) Common::骨骼动画(*sk, step.t1, 0, step.t2);
  // With 3 entries the index runs 0, 1, 2, 0, and it advances even without a skeleton.
  curIndex = (curIndex + 1) % static_cast<int>(all动作.size());
}

void 切换武器的动画::清除执行() {
  if (eng::SkeletonGraphic* sk = 动画2d.Get(this)) sk->ClearState();
  执行();
}

void 切换武器的动画::Update0执行() {
  执行();
  if (eng::SkeletonGraphic* sk = 动画2d.Get(this)) sk->Update(0);
}

void 切换武器的动画::清除Update0执行() {
  if (eng::SkeletonGraphic* sk = 动画2d.Get(this)) sk->ClearState();
  Update0执行();
}

void 切换武器的动画::社执行() {
  if (eng::SkeletonGraphic* sk = 动画2d.Get(this))
    if (eng::AnimationState* st = sk->AnimationState()) st->SetEmptyAnimation(0, 0);
}
